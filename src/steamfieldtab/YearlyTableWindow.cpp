/*
 * Shows a schedule as a read-only grid and hands the same table on as text. SteamFieldTable is the
 * one source: show splits its tab-separated form into cells and rounds them, while copy and
 * exportCsv call it again on the stored schedule and so skip the rounding.
 */
#include "YearlyTableWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>

#include "ErrorReport.h"
#include "SteamFieldExport.h"
#include "files/FileDialogs.h"

namespace ventaro {

YearlyTableWindow::YearlyTableWindow(QWidget* parent) : QDialog(parent), table_(new QTableWidget(this))
{
    setObjectName("SteamFieldYearlyTable");
    setWindowTitle(tr("Steam Field: Yearly Table"));
    resize(820, 480);
    table_->setObjectName("YearlyTable");
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->setVisible(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName("CopyTable");
    QPushButton* save = buttons->addButton(tr("&Export CSV…"), QDialogButtonBox::ActionRole);
    save->setObjectName("ExportTable");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    // Close has the reject role in a QDialogButtonBox, so it arrives as rejected; the two action
    // buttons need their own connections.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(copy, &QPushButton::clicked, this, &YearlyTableWindow::copy);
    connect(save, &QPushButton::clicked, this, &YearlyTableWindow::exportCsv);
}

void YearlyTableWindow::show(const SteamFieldSchedule& schedule)
{
    // A copy, so Copy and Export still match the grid after the caller's schedule has changed or
    // gone.
    schedule_ = schedule;
    // The cells are the clipboard's columns rounded for reading; Copy and Export keep every digit.
    const int decimals[] = {0, 3, 3, 3, 0, 2, 2, 3, 0};
    const QList<QByteArray> lines = SteamFieldTable(schedule, '\t').split('\n');
    const QList<QByteArray> header = lines.front().split('\t');
    table_->clear();
    table_->setColumnCount(static_cast<int>(header.size()));
    // Rows are counted from the years, not from the lines, so an empty piece after a final newline
    // adds none. The text must hold a header and then at least one line for each year.
    table_->setRowCount(static_cast<int>(schedule.years.size()));
    for (int column = 0; column < header.size(); ++column)
        table_->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromUtf8(header[column])));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QList<QByteArray> cells = lines[row + 1].split('\t');
        for (int column = 0; column < cells.size(); ++column) {
            const QString cell = QString::fromUtf8(cells[column]);
            // Columns past the end of decimals are kept as text and stay left-aligned.
            const bool number = column < static_cast<int>(std::size(decimals));
            // "12.3456" in the second column becomes "12.346".
            auto* item = new QTableWidgetItem(number ? QString::number(cell.toDouble(), 'f', decimals[column]) : cell);
            if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, column, item);
        }
    }
    table_->resizeColumnsToContents();
    // Qualified, because this class's own show hides the inherited one that takes no argument.
    QDialog::show();
    raise();
}

void YearlyTableWindow::copy() { QApplication::clipboard()->setText(QString::fromUtf8(SteamFieldTable(schedule_, '\t'))); }

void YearlyTableWindow::exportCsv()
{
    const QString path = ChooseFile(*this, FileQuestion::ToSave(tr("Export the Yearly Table"), "steam-field.csv",
                                                                tr("CSV files (*.csv)"), "csv"));
    if (path.isEmpty()) return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // export leaves an existing file as it was.
    QSaveFile file(path);
    const QByteArray text = SteamFieldTable(schedule_);
    // A short write counts as a failure too, and commit is reached only after a full one.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        ReportError((path + ": cannot be saved (" + file.errorString() + ")").toStdString());
}

}  // namespace ventaro
