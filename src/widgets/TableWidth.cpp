/*
 * Adds up the widths as they stand at the call, so the columns must have their final sizes by
 * then.
 */
#include "TableWidth.h"

#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <QTableView>

namespace ventaro {

int WidthForAllColumns(const QTableView& table, const QWidget& window)
{
    const QHeaderView& rows = *table.verticalHeader();
    const QMargins margins = window.layout() ? window.layout()->contentsMargins() : QMargins();
    // The scroll bar's hinted width counts even while the bar is hidden.
    return table.horizontalHeader()->length() + (rows.isHidden() ? 0 : rows.width()) + 2 * table.frameWidth() +
           table.verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
}

}  // namespace ventaro
