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

#include <algorithm>
#include <utility>

#include "ErrorReport.h"
#include "FinanceExport.h"
#include "TableWidth.h"
#include "files/FileDialogs.h"
#include "files/ResultsOut.h"
#include "keyboard/CloseKeys.h"

namespace ventaro {
namespace {

// The words of each column of the pro forma, with its unit, for the table's header; the file and
// the clipboard keep the columns' own names.
QString ColumnTitle(const QString& column)
{
    static const std::pair<const char*, const char*> titles[] = {
        {"year", "Year"},
        {"investmentMUSD", "Investment"},
        {"revenueMUSD", "Revenue"},
        {"omMUSD", "O&M"},
        {"makeUpMUSD", "Make-up"},
        {"depreciationMUSD", "Depreciation"},
        {"interestMUSD", "Interest"},
        {"taxableIncomeMUSD", "Taxable income"},
        {"lossCarriedMUSD", "Loss carried"},
        {"taxMUSD", "Tax"},
        {"creditsMUSD", "Credits"},
        {"cfadsMUSD", "CFADS"},
        {"drawMUSD", "Draw"},
        {"constructionInterestMUSD", "Construction interest"},
        {"debtServiceMUSD", "Debt service"},
        {"balanceMUSD", "Debt balance"},
        {"dscr", "DSCR"},
        {"projectFlowMUSD", "Project flow"},
        {"equityFlowMUSD", "Equity flow"},
    };
    for (const auto& [name, title] : titles)
        if (column == QLatin1String(name))
            return column.endsWith(QLatin1String("MUSD")) ? QObject::tr("%1 (nominal M USD)").arg(QObject::tr(title))
                                                          : QObject::tr(title);
    return column;
}

}  // namespace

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
    table_->setTabKeyNavigation(false);  // one stop of the Tab chain; the arrows move within it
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
    CloseOnEscapeAndCtrlW(*this);
    // Within the screen it opens on, so every part stays reachable at 1024 x 600.
    const QSize designed(900, 520);
    const QScreen* screen = this->screen();
    resize(screen ? designed.boundedTo(screen->availableGeometry().size() - QSize(0, 60)) : designed);
}

void ProFormaWindow::showYears(const std::vector<ProFormaYear>& years, const QString& conventions)
{
    years_ = years;
    conventions_->setText(conventions);
    // The cells are the clipboard's, rounded for reading; Copy and Export keep every digit.
    const QList<QByteArray> lines = ProFormaTable(years, '\t').split('\n');
    const QList<QByteArray> header = lines.front().split('\t');
    table_->clear();
    table_->setColumnCount(static_cast<int>(header.size()));
    table_->setRowCount(static_cast<int>(years.size()));
    for (int column = 0; column < header.size(); ++column) {
        const QString name = QString::fromUtf8(header[column]);
        auto* title = new QTableWidgetItem(ColumnTitle(name));
        title->setToolTip(tr("\"%1\" in the copy and the CSV file").arg(name));
        table_->setHorizontalHeaderItem(column, title);
    }
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QList<QByteArray> cells = lines[row + 1].split('\t');
        for (int column = 0; column < cells.size(); ++column) {
            // An empty cell (a year without debt service has no DSCR) stays empty.
            const QByteArray& cell = cells[column];
            auto* item = new QTableWidgetItem(cell.isEmpty() ? QString()
                                                             : QString::number(cell.toDouble(), 'f', column == 0 ? 0 : 2));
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
    if (!fitted_) fitColumns();
    QDialog::show();
    raise();
}

// As wide as its columns need on first showing, within the screen: more of the year's figures side
// by side where there is room; the user's size is kept after.
void ProFormaWindow::fitColumns()
{
    fitted_ = true;
    const int width = WidthForAllColumns(*table_, *this);
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen) return;
    resize(std::max(this->width(), std::min(width, screen->availableGeometry().width())), height());
}

void ProFormaWindow::copy() { QApplication::clipboard()->setText(QString::fromUtf8(ProFormaTable(years_, '\t'))); }

void ProFormaWindow::exportCsv()
{
    const QString path = ChooseFile(
        *this, FileQuestion::ToSave(tr("Export the Pro Forma"), "pro-forma.csv", tr("CSV files (*.csv)"), "csv"));
    if (path.isEmpty()) return;
    WriteOrReport(path, ProFormaTable(years_));
}

}  // namespace ventaro
