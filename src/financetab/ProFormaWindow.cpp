#include "ProFormaWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

#include "AtomicFileWriter.h"
#include "ErrorReport.h"
#include "ProFormaText.h"
#include "files/FileDialogs.h"

namespace ventaro {

ProFormaWindow::ProFormaWindow(QWidget* parent)
    : QDialog(parent), conventions_(new QLabel(this)), table_(new QTableWidget(this))
{
    setObjectName("ProFormaWindow");
    setWindowTitle(tr("Finance: Pro Forma"));
    conventions_->setObjectName("ProFormaConventions");
    conventions_->setWordWrap(true);
    table_->setObjectName("ProFormaTable");
    table_->setAccessibleName(tr("Pro forma, a row a year"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->setVisible(false);
    table_->setWordWrap(true);
    table_->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName("CopyProForma");
    copy->setToolTip(tr("Every cell with every digit, tab-separated, for a spreadsheet"));
    QPushButton* save = buttons->addButton(tr("&Export CSV…"), QDialogButtonBox::ActionRole);
    save->setObjectName("ExportProForma");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(conventions_);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(copy, &QPushButton::clicked, this, &ProFormaWindow::copy);
    connect(save, &QPushButton::clicked, this, &ProFormaWindow::exportCsv);
    // Within the screen it opens on, so every part stays reachable at 1024 x 600.
    const QSize designed(900, 520);
    const QScreen* screen = this->screen();
    resize(screen ? designed.boundedTo(screen->availableGeometry().size() - QSize(0, 60)) : designed);
}

void ProFormaWindow::showYears(const std::vector<ProFormaYear>& years, const QString& conventions)
{
    years_ = years;
    conventions_->setText(conventions);
    const QStringList header = ProFormaHeader();
    table_->clear();
    table_->setColumnCount(static_cast<int>(header.size()));
    table_->setRowCount(static_cast<int>(years.size()));
    table_->setHorizontalHeaderLabels(header);
    for (int row = 0; row < table_->rowCount(); ++row) {
        const std::vector<double> cells = ProFormaCells(years[static_cast<std::size_t>(row)]);
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            const double value = cells[static_cast<std::size_t>(column)];
            const int decimals = column == 0 ? 0 : 2;
            // A year without debt service has no DSCR: its cell stays empty.
            auto* item = new QTableWidgetItem(std::isnan(value) ? QString() : QString::number(value, 'f', decimals));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, column, item);
        }
    }
    // Narrow columns with their names wrapped, so many of them are seen side by side.
    table_->horizontalHeader()->setDefaultSectionSize(fontMetrics().horizontalAdvance(QStringLiteral("Depreciation")) + 16);
    // The header view does not grow for wrapped names by itself: four lines hold the longest.
    table_->horizontalHeader()->setFixedHeight(4 * fontMetrics().lineSpacing() + 8);
    table_->setColumnWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("Year")) + 24);
    table_->resizeRowsToContents();
    QDialog::show();
    raise();
}

void ProFormaWindow::copy() { QApplication::clipboard()->setText(QString::fromUtf8(ProFormaTable(years_, '\t'))); }

void ProFormaWindow::exportCsv()
{
    const QString path = ChooseFile(
        *this, FileQuestion::ToSave(tr("Export the Pro Forma"), "pro-forma.csv", tr("CSV files (*.csv)"), "csv"));
    if (path.isEmpty()) return;
    if (const auto reason = WriteFileAtomically(path, ProFormaTable(years_)))
        ReportError((path + ": cannot be saved (" + *reason + ")").toStdString());
}

}  // namespace ventaro
