/*
 * Gives a window two shortcuts that close it, both owned by the window and so deleted with it.
 */
#include "keyboard/CloseKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace ventaro {

void CloseOnEscapeAndCtrlW(QWidget& window)
{
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        new QShortcut(keys, &window, &window, &QWidget::close);
}

}  // namespace ventaro
