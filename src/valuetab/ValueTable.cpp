#include "ValueTable.h"

#include <QHeaderView>

#include <limits>
#include <string>

#include "MetricTexts.h"

namespace ventaro {
namespace {

// "NPV at 8 %, end-of-year (M USD)"; the rate left out while there is none.
QStringList RowHeaders(const QString& basis, const QString& timing)
{
    const QString at = basis.isEmpty() ? QString() : " at " + basis;
    const QString by = timing.isEmpty() ? QString() : ", " + timing;
    return {"NPV" + at + " (M USD)",
            "Payback" + by + " (years)",
            "Discounted payback" + at + " (years)",
            "Profitability index" + at,
            "Levelised cost" + at + ", pre-tax (USD/kWh)",
            "Break-even price" + at + " (USD/kWh)"};
}

QTableWidgetItem* Cell(const std::string& text)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

ValueTable::ValueTable(QWidget* parent) : QTableWidget(RowCount, 2, parent)
{
    setEditTriggers(NoEditTriggers);
    // One stop of the Tab chain: the arrow keys move within it.
    setTabKeyNavigation(false);
    setSelectionMode(SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    clearFigures();
}

void ValueTable::setColumns(bool withSchedule)
{
    setColumnCount(withSchedule ? 3 : 2);
    if (withSchedule)
        setHorizontalHeaderLabels({"Uniform campaign,\nwithout new exploration", "Uniform campaign,\nwith one exploration",
                                   "Steam-field schedule,\nwithout new exploration"});
    else
        setHorizontalHeaderLabels({"Without new exploration", "With one exploration"});
    // Every row in view without scrolling, under headers of one line or two.
    setFixedHeight(horizontalHeader()->sizeHint().height() + RowCount * verticalHeader()->defaultSectionSize() +
                   2 * frameWidth());
}

void ValueTable::showFigures(const ValueMetrics& metrics, bool withSchedule)
{
    clearContents();
    setColumns(withSchedule);
    setVerticalHeaderLabels(RowHeaders(QString::fromStdString(DiscountBasisText(metrics)),
                                       QString::fromUtf8(DiscountingWords(metrics.discounting))));
    const FlowValue* flows[] = {&metrics.project, &metrics.exploration};
    for (int column : {Project, Exploration}) {
        const FlowValue& flow = *flows[column];
        setItem(Npv, column, Cell(MoneyText(flow.npvMUSD)));
        setItem(Payback, column, Cell(YearsText(flow.paybackYears)));
        setItem(DiscountedPayback, column, Cell(YearsText(flow.discountedPaybackYears)));
        setItem(ProfitabilityIndex, column, Cell(IndexText(flow.profitabilityIndex)));
    }
    setItem(LevelisedCost, Project, Cell(PriceText(metrics.lcoeUSDPerKWh)));
    setItem(BreakEvenPrice, Project, Cell(PriceText(metrics.breakEvenPriceUSDPerKWh)));
    if (!withSchedule) return;
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    const ScheduleValue schedule = metrics.schedule.value_or(ScheduleValue{kNone, kNone, {kNone, kNone, kNone, kNone}});
    setItem(Npv, Schedule, Cell(MoneyText(schedule.project.npvMUSD)));
    setItem(Payback, Schedule, Cell(YearsText(schedule.project.paybackYears)));
    setItem(DiscountedPayback, Schedule, Cell(YearsText(schedule.project.discountedPaybackYears)));
    setItem(ProfitabilityIndex, Schedule, Cell(IndexText(schedule.project.profitabilityIndex)));
    setItem(LevelisedCost, Schedule, Cell(PriceText(schedule.lcoeUSDPerKWh)));
    setItem(BreakEvenPrice, Schedule, Cell(PriceText(schedule.breakEvenPriceUSDPerKWh)));
}

void ValueTable::clearFigures()
{
    clearContents();
    setColumns(false);
    setVerticalHeaderLabels(RowHeaders(QString(), QString()));
}

}  // namespace ventaro
