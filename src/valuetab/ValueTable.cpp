#include "ValueTable.h"

#include <QHeaderView>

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
    setHorizontalHeaderLabels({"Without new exploration", "With one exploration"});
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Every row in view without scrolling.
    setFixedHeight(horizontalHeader()->sizeHint().height() +
                   RowCount * verticalHeader()->defaultSectionSize() + 2 * frameWidth());
    clearFigures();
}

void ValueTable::showFigures(const ValueMetrics& metrics)
{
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
}

void ValueTable::clearFigures()
{
    clearContents();
    setVerticalHeaderLabels(RowHeaders(QString(), QString()));
}

}  // namespace ventaro
