/*
 * Fills the table of the investor's figures with items made from the texts that FigureRows and
 * FigureLabels return. The constructor and clearFigures leave two columns of empty cells;
 * showFigures empties the cells, sets the columns and then writes a new item into each one. Rows
 * are matched to the Row enumeration by position alone, so the order of the texts and of the
 * enumeration must agree. setColumns also fixes the height, which lets the table do without scroll
 * bars.
 */
#include "ValueTable.h"

#include <QHeaderView>

#include <string>

#include "MetricTexts.h"

namespace ventaro {
namespace {

QStringList Labels(const std::vector<std::string>& labels)
{
    QStringList shown;
    for (const std::string& label : labels) shown << QString::fromStdString(label);
    return shown;
}

// The item belongs to no table until setItem takes it over.
QTableWidgetItem* Cell(const std::string& text)
{
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// A figure the flow has none of by its nature, rather than one that came out as none ("n/a").
QTableWidgetItem* NotApplicable(const char* why)
{
    const QString reason = QString::fromUtf8(why);
    QTableWidgetItem* item = Cell(kNotApplicable);
    item->setToolTip(reason);
    // Given to a screen reader in place of the displayed dash, which says little when spoken.
    item->setData(Qt::AccessibleTextRole, QStringLiteral("does not apply"));
    item->setData(Qt::AccessibleDescriptionRole, reason);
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
    // Must be set before clearFigures, whose call of setColumns multiplies it by RowCount: with a
    // font 16 pixels high a row takes 22, and the six rows take 132.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    clearFigures();
}

void ValueTable::setColumns(bool withSchedule)
{
    // The labels below go in before the height is set, because the header's size hint grows with
    // their second line.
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
    const std::vector<FigureRow> rows = FigureRows(metrics);
    QStringList labels;
    // FigureRows must return at least RowCount rows, as the index into them is not checked.
    for (int row = 0; row < RowCount; ++row) {
        const FigureRow& figures = rows[static_cast<std::size_t>(row)];
        labels << QString::fromStdString(figures.label);
        for (int column = 0; column < columnCount(); ++column) {
            // The schedule's column is n/a throughout when the steam field refused an input.
            const std::string text = column < static_cast<int>(figures.texts.size())
                                         ? figures.texts[static_cast<std::size_t>(column)]
                                         : std::string("n/a");
            // Any row but LevelisedCost gets the break-even reason, so another figure with the
            // dash in this column would need a reason of its own.
            if (column == Exploration && text == kNotApplicable)
                setItem(row, column, NotApplicable(row == LevelisedCost ? kLevelisedCostOfThePlant : kBreakEvenOfThePlant));
            else
                setItem(row, column, Cell(text));
        }
    }
    setVerticalHeaderLabels(labels);
}

void ValueTable::clearFigures()
{
    clearContents();
    setColumns(false);
    // clearContents leaves the headers alone; without new labels they would go on naming the rate
    // of the last figures.
    setVerticalHeaderLabels(Labels(FigureLabels({}, {})));
}

}  // namespace ventaro
