/*
 * Lays the finance figures out in a grid of fixed size, a row per figure, with a nominal and a
 * real column. The Row values serve as row numbers for the spans, the headers and the cells, so
 * the enum, the header labels and the cells filled must change together. Showing and clearing both
 * empty the cells first and then write the row headers anew, because those name the basis and
 * timing of the figures on display.
 */
#include "FinanceFiguresTable.h"

#include <QHeaderView>

#include <string>

#include "FinanceTexts.h"
#include "MetricTexts.h"

namespace ventaro {
namespace {

// Makes a cell that can be selected but not edited. The item has no owner until setItem hands it
// to the table.
QTableWidgetItem* Cell(const std::string& text)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The rows whose figure is neither nominal nor real alone, or is nominal money only.
constexpr FinanceFiguresTable::Row kAcross[] = {
    FinanceFiguresTable::ProjectNpv,      FinanceFiguresTable::EquityNpv, FinanceFiguresTable::BreakEvenPrice,
    FinanceFiguresTable::EquityPayback,   FinanceFiguresTable::Credits,   FinanceFiguresTable::DebtAtOperation,
    FinanceFiguresTable::ConstructionInterest, FinanceFiguresTable::Dscr};

}  // namespace

FinanceFiguresTable::FinanceFiguresTable(QWidget* parent) : QTableWidget(RowCount, 2, parent)
{
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);  // one stop of the Tab chain; the arrows move within it
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    setHorizontalHeaderLabels({tr("Nominal"), tr("Real")});
    // The header items exist only once the labels above are set; before that horizontalHeaderItem
    // returns null.
    horizontalHeaderItem(Nominal)->setToolTip(tr("Money of each year, rates as they are paid"));
    // For example, 8 % nominal at 2 % inflation is 1.08 / 1.02 - 1, about 5.88 % real.
    horizontalHeaderItem(Real)->setToolTip(tr("Money of construction year 1: (1 + nominal) / (1 + inflation) - 1"));
    // The two columns share the width of the view, so there is nothing to scroll sideways to.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Taken from the font once, at construction; a later change of font does not alter the row
    // height.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // The spans are set once, here; showFigures fills just the Nominal cell of these rows and
    // relies on them.
    for (const Row row : kAcross) setSpan(row, Nominal, 1, 2);
    clearFigures();
}

// Writes the row headers with the basis and timing worked in; an empty one drops out together with
// its " at " or comma, leaving "Project NPV (M USD)".
void FinanceFiguresTable::setRowHeaders(const QString& basis, const QString& timing)
{
    const QString at = basis.isEmpty() ? QString() : tr(" at ") + basis;
    const QString by = timing.isEmpty() ? QString() : ", " + timing;
    // Labels are matched to rows by position, so they must stand in the order of the Row enum, one
    // for each row before RowCount.
    setVerticalHeaderLabels({
        tr("Project IRR, after tax and credits"),
        tr("Equity IRR, after debt service"),
        tr("Levelised cost at break-even (USD/kWh)"),
        tr("Project NPV") + at + tr(" (M USD)"),
        tr("Equity NPV") + at + tr(" (M USD)"),
        tr("Break-even price, year 1 (USD/kWh)"),
        tr("Equity payback") + by + tr(" (years)"),
        tr("Credits (M USD)"),
        tr("Debt at operation (M USD, share)"),
        tr("Construction interest (M USD)"),
        tr("DSCR, minimum (year) and average"),
    });
    // The tool tips follow the labels because the first call creates the header items by setting
    // those. They are addressed by Row value, so their own order is free.
    verticalHeaderItem(ProjectIrr)->setToolTip(
        tr("Internal rate of return of the project's flow without debt, after tax and credits, per year"));
    verticalHeaderItem(EquityIrr)->setToolTip(
        tr("Internal rate of return of the equity's flow: its share of the spend, then what is left after "
           "tax and debt service, per year"));
    verticalHeaderItem(DebtAtOperation)->setToolTip(
        tr("The debt's balance at the end of construction, construction interest included, in money of that "
           "year, and the share of the spend drawn as debt"));
    verticalHeaderItem(Dscr)->setToolTip(
        tr("Cash flow available for debt service over the service of each year of the tenor: the lowest, "
           "with its project year, and the average"));
    verticalHeaderItem(Lcoe)->setToolTip(
        tr("Sum of the break-even price times the energy, discounted, over the energy discounted: nominal at "
           "the nominal rate, real over the energy discounted at the project's real rate"));
    verticalHeaderItem(BreakEvenPrice)->setToolTip(
        tr("The electricity price of year 1, escalating as set, at which the equity NPV is zero"));
}

void FinanceFiguresTable::showFigures(const FinanceFigures& f)
{
    // Deletes the old cells but keeps the headers and the table's size.
    clearContents();
    setRowHeaders(QString::fromStdString(NominalBasisText(f)), QString::fromUtf8(DiscountingWords(f.discounting)));
    setItem(ProjectIrr, Nominal, Cell(PercentText(f.projectIRR.nominal)));
    setItem(ProjectIrr, Real, Cell(PercentText(f.projectIRR.real)));
    setItem(EquityIrr, Nominal, Cell(PercentText(f.equityIRR.nominal)));
    setItem(EquityIrr, Real, Cell(PercentText(f.equityIRR.real)));
    setItem(Lcoe, Nominal, Cell(PriceText(f.lcoeUSDPerKWh.nominal)));
    setItem(Lcoe, Real, Cell(PriceText(f.lcoeUSDPerKWh.real)));
    // From here on the figures go into the Nominal column alone, whose cell reaches across both.
    setItem(ProjectNpv, Nominal, Cell(MoneyText(f.projectNPVMUSD)));
    setItem(EquityNpv, Nominal, Cell(MoneyText(f.equityNPVMUSD)));
    setItem(BreakEvenPrice, Nominal, Cell(PriceText(f.breakEvenPriceUSDPerKWh)));
    setItem(EquityPayback, Nominal, Cell(YearsText(f.equityPaybackYears)));
    setItem(Credits, Nominal, Cell(MoneyText(f.creditsMUSD)));
    // Two figures in one cell: the balance, then the share of the spend drawn as debt in brackets.
    setItem(DebtAtOperation, Nominal,
            Cell(MoneyText(f.debt.atOperationMUSD) + " (" + PercentText(f.debt.share) + ")"));
    setItem(ConstructionInterest, Nominal, Cell(MoneyText(f.debt.constructionInterestMUSD)));
    // The minimum's text is formed from the whole debt result, as its header promises the year
    // beside the ratio; the average needs just its own number.
    setItem(Dscr, Nominal, Cell(MinimumDscrText(f.debt) + ", average " + DscrText(f.debt.averageDSCR)));
}

void FinanceFiguresTable::clearFigures()
{
    clearContents();
    // Emptying the cells leaves the headers alone, so without this they would still name the basis
    // and timing of the figures just removed.
    setRowHeaders(QString(), QString());
}

}  // namespace ventaro
