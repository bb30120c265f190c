/*
 * Shows a schedule's years in a table window and hands the same schedule out as text to the
 * clipboard or a CSV file. The window gives each new schedule to its model, which keeps a copy and
 * works out a cell only when the view asks for it. Copy and export go back to the model's schedule
 * rather than to the cells, so the rounding on screen does not reach them.
 */
#include "YearlyTableWindow.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include <iterator>

#include "ErrorReport.h"
#include "SteamFieldExport.h"
#include "TableWidth.h"
#include "files/FileDialogs.h"
#include "files/ResultsOut.h"
#include "numtext.h"

namespace ventaro {

class YearlyTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The copy keeps the table valid when the tab drops or replaces its own schedule. The reset
    // around it makes the view forget its old rows, whose number may have changed.
    void setSchedule(const SteamFieldSchedule& schedule)
    {
        beginResetModel();
        schedule_ = schedule;
        endResetModel();
    }
    const SteamFieldSchedule& schedule() const { return schedule_; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A valid parent is a cell, and cells have no children in a flat table.
        return parent.isValid() ? 0 : static_cast<int>(schedule_.years.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= columns_.size()) return {};
        // The unit on a line of its own keeps the columns narrow.
        return QString::fromUtf8(columns_[section]).replace(" (", "\n(");
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const SteamFieldYear& year = schedule_.years[static_cast<std::size_t>(index.row())];
        const auto figures = SteamFieldRow(year);
        // The figures fill the first columns; the column after them has no figure and says yes or
        // no for the shortfall.
        const bool number = index.column() < static_cast<int>(figures.size());
        if (role == Qt::TextAlignmentRole)
            return number ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        if (role != Qt::DisplayRole) return {};
        if (!number) return year.shortOfDemand ? tr("yes") : tr("no");
        // The cells are the clipboard's columns rounded for reading; Copy and Export keep every digit.
        const int decimals[] = {0, 0, 3, 3, 3, 0, 2, 2, 3, 0};
        return QString::number(StoreDouble(figures[static_cast<std::size_t>(index.column())]), 'f',
                               decimals[index.column()]);
    }

private:
    SteamFieldSchedule schedule_;
    QList<QByteArray> columns_ = SteamFieldColumns();
};

YearlyTableWindow::YearlyTableWindow(QWidget* parent)
    : QDialog(parent), table_(new QTableView(this)), model_(new YearlyTableModel(this))
{
    setObjectName("SteamFieldYearlyTable");
    setWindowTitle(tr("Steam Field: Yearly Table"));
    table_->setObjectName("YearlyTable");
    table_->setAccessibleName(tr("Yearly table"));
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->setVisible(false);
    // Columns sized on the rows in view and a sample: every row would take seconds at 10,000 years.
    table_->horizontalHeader()->setResizeContentsPrecision(200);
    // Close arrives as rejected. The two ActionRole buttons leave the window open.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName("CopyTable");
    QPushButton* save = buttons->addButton(tr("&Export CSV…"), QDialogButtonBox::ActionRole);
    save->setObjectName("ExportTable");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(copy, &QPushButton::clicked, this, &YearlyTableWindow::copy);
    connect(save, &QPushButton::clicked, this, &YearlyTableWindow::exportCsv);
}

// Hides QDialog::show, which is therefore called by its full name below. The columns are sized
// after the new rows are in and before the window is fitted to them.
void YearlyTableWindow::show(const SteamFieldSchedule& schedule)
{
    model_->setSchedule(schedule);
    table_->resizeColumnsToContents();
    if (!fitted_) fitColumns();
    QDialog::show();
    // An open window may lie behind others, and showing it again would not bring it forward.
    raise();
}

// Wide enough for every column, the shortfall's last among them, within the screen.
void YearlyTableWindow::fitColumns()
{
    fitted_ = true;
    const int width = WidthForAllColumns(*table_, *this);
    // The window has not been shown yet, so the parent tells which screen it will open on.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen();
    const QRect room = screen->availableGeometry();
    // A table 1100 wide on a screen with 1920 by 1040 free opens at 1100 by 480; a wider one stops
    // at the screen's width and scrolls.
    resize(std::min(width, room.width()), std::min(480, room.height()));
}

void YearlyTableWindow::copy()
{
    QApplication::clipboard()->setText(QString::fromUtf8(SteamFieldTable(model_->schedule(), '\t')));
}

void YearlyTableWindow::exportCsv()
{
    const QString path = ChooseFile(*this, FileQuestion::ToSave(tr("Export the Yearly Table"), "steam-field.csv",
                                                                tr("CSV files (*.csv)"), "csv"));
    // The path is empty when the user cancels.
    if (path.isEmpty()) return;
    // Through the one writer of every file: whole or not at all, never over a device or a folder,
    // and a failure told with the system's reason.
    WriteOrReport(path, SteamFieldTable(model_->schedule()));
}

}  // namespace ventaro
