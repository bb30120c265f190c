#pragma once
// The width a window needs to show every column of its table side by side: the columns, the
// row header where it is shown, the table's frame and vertical scroll bar, and the margins of the
// window's layout around it.
class QTableView;
class QWidget;

namespace ventaro {

int WidthForAllColumns(const QTableView& table, const QWidget& window);

}  // namespace ventaro
