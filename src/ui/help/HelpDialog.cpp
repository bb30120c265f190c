#include "HelpDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ventaro {

HelpDialog::HelpDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("HelpDialog");
    setWindowTitle(tr("Ventaro Help"));
    auto* page = new QTextBrowser(this);
    page->setObjectName("HelpPage");
    page->setAccessibleName(tr("Help page"));
    page->setOpenLinks(false);
    page->setHtml(pageText());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(buttons);
    resize(560, 520);
}

QString HelpDialog::pageText()
{
    return tr(
        "<h2>Ventaro</h2>"
        "<p>Ventaro works out the yearly cash flow of a geothermal power project, after tax, and its "
        "internal rate of return. A second calculation pays for new exploration out of the profitable "
        "years and shows what is left. Money is in millions of US dollars (M USD); years count from "
        "the first year of construction.</p>"
        "<h3>Project page</h3>"
        "<p><b>Invest, OM cost, Elec Price, Mk Up</b>: the investment per MW of capacity (M USD), the "
        "operation and maintenance cost and the electricity price (USD per kWh), and the cost of one "
        "make-up well (M USD). Each is chosen by its slider between the figure in its <b>Min</b> field "
        "(slider at the left end) and the one in its <b>Max</b> field (right end), in tenths of the "
        "way; the bold figure beside the caption is the value the calculation uses. Type new limits to "
        "move the range: the bold figure follows when you leave the field.</p>"
        "<p><b>wells every ... years</b>: how many make-up wells are drilled in each campaign, and the "
        "years between campaigns. <b>Capacity, MW</b>: the plant's capacity. <b>Capacity Factor</b>: "
        "the fraction of the year the plant runs at full output (0.95 is 95 percent). <b>Tax</b>: the "
        "tax rate on each profitable year, as a fraction. <b>Commercial Period</b>: the years of "
        "operation after construction. Price escalation and inflation are fixed and take no part.</p>"
        "<p><b>Project duration</b>: construction takes 6, 7 or 8 years. The sliders under "
        "<b>Cost distribution by year</b> spread the investment over those years: the higher a "
        "slider (towards <b>Max</b>), the larger that year's share. The shares always add up to the "
        "whole investment.</p>"
        "<p>Press <b>Calculate</b> (or Return in any field) to draw the project cash flow: blue bars "
        "for years that earn, red for years that cost. The title gives the internal rate of return, "
        "the line below the chart the total investment. Calculate is grey when nothing has changed "
        "since the last calculation.</p>"
        "<h3>Exploration page</h3>"
        "<p>From the first year on, the <b>Portion of profit for exp.</b> (a fraction: 0.1 is 10 "
        "percent) of every profitable year's cash flow is set aside for exploration, until the "
        "<b>Max exp cost</b> (M USD) has been collected; the year that reaches it is collected in full. "
        "The chart shows the cash flow left to the project, its title the rate of return that remains, "
        "and the line below it the exploration cycle: the years of operation it took to collect the "
        "money. The listing on the right has one line per year: the year, the project cash flow and "
        "the cash flow left after exploration funding.</p>"
        "<p>The exploration Calculate uses the project cash flow of the last project calculation.</p>"
        "<h3>Value page</h3>"
        "<p>The figures an investor reads first, for both cash flows, at the <b>Discount rate</b> (a "
        "fraction per year: 0.08 is 8 percent) and the <b>Discounting</b> named beside each of them. "
        "Year 1 is the first construction year. <b>end-of-year</b> counts each year's flow at its "
        "end, so year 1 is discounted once, (1 + r)<sup>-t</sup>, as a spreadsheet's NPV does; "
        "<b>first year undiscounted</b> puts year 1 at time zero, (1 + r)<sup>-(t-1)</sup>, as most "
        "financial libraries do. <b>NPV</b> is the sum of the discounted flows (M USD). "
        "<b>Payback</b> is the time until the cumulative cash flow turns non-negative for good, "
        "interpolated within the year, counted from the start of construction (end-of-year) or "
        "from year 1 (first year undiscounted); the <b>discounted payback</b> does the same on the "
        "discounted flows. The <b>profitability index</b> is the present value of the commercial "
        "years over that of the construction outlays. The <b>levelised cost</b> (USD/kWh, before "
        "tax) is the present value of investment, operation and make-up wells over that of the "
        "energy sold; the <b>break-even price</b> is the electricity price at which the project's "
        "NPV is zero. Return in the rate field calculates; the chart shows the cumulative cash flow, "
        "or its discounted sums, with each payback marked.</p>"
        "<h3>Finance page</h3>"
        "<p>A second view of the same project, for a lender's and an owner's questions: the project's "
        "yearly investment, O&amp;M, make-up wells and energy with inflation, tax depreciation, tax credits "
        "and debt. It never changes the project's own cash flow, rates or charts. <b>Preset</b> fills every "
        "field: <b>Neutral</b> (the defaults, under which the finance flows equal the project's cash flow) or "
        "a current US case, whose assumptions and their date are shown under it. The fields are in four "
        "groups; a field the chosen depreciation, credit or debt does not use is grey. A project uses the "
        "finance view (and its file keeps the fields) once a field is changed or a preset chosen.</p>"
        "<p><b>Money</b>: every amount of the project is money of construction year 1 (real). With the "
        "<b>inflation rate</b> i a cost of year t is that amount times (1 + i)<sup>t-1</sup> (nominal: money of "
        "its own year), and the electricity price rises by the <b>price escalation</b>. Figures are discounted "
        "at the nominal rate (1 + r)(1 + i) - 1, r the Value page's discount rate, with its discounting; a "
        "real rate is (1 + nominal) / (1 + i) - 1. <b>Tax</b>: taxable income is revenue less O&amp;M, "
        "make-up (when expensed), depreciation and interest, in commercial years; a loss is lost, carried "
        "forward or used at once. Depreciation is straight line with the half-year convention or the MACRS "
        "half-year tables as published. <b>Credits</b>: an investment credit on the spend in the first "
        "commercial year, or a production credit per kWh; cash at the credit price, not taxed. "
        "<b>Debt</b>: a share of each construction year's spend, or sculpted so that the cash flow available "
        "for debt service covers the service by the target DSCR every year; repaid from the first commercial "
        "year over the tenor.</p>"
        "<p>The table gives the project's rate of return (after tax and credits, without debt) and the "
        "equity's (after debt service), nominal and real, the NPVs at the nominal rate, the levelised cost "
        "at the break-even price (the year-1 price at which the equity's NPV is zero), the equity payback, "
        "the credits, the debt at the start of operation with its share of the spend, the construction "
        "interest and the minimum and average DSCR. The chart is the bridge: the project's own real rate, "
        "then the real rate after each step in turn (money, tax, credits, debt), each bar labelled, ending "
        "at the equity's real rate. <b>Pro forma…</b> opens the yearly rows every figure is read from, "
        "with <b>Copy</b> (tab-separated, every digit) and <b>Export CSV…</b>. A finance field that is "
        "refused is named above the table and marked, and has the focus; the project's figures stay as "
        "they are. The page follows each calculation, and the finance fields and the discounting at "
        "once.</p>"
        "<h3>Reading the results</h3>"
        "<p>A rate of return shown as <b>n/a</b> means the cash flow has none: it never changes sign, "
        "for example when the project never pays back or every year is zero. If a calculation stops "
        "on an input that is not a number, the message names the field and the field gets the focus; "
        "the charts keep the last results that were worked out, as the status bar says.</p>"
        "<h3>Keys</h3>"
        "<p>Tab and Shift+Tab move between controls, Ctrl+Tab and Ctrl+Shift+Tab between pages, arrow "
        "and Page keys move a slider, Return calculates, F10 opens the menu, F1 opens this page and "
        "Escape closes it.</p>");
}

}  // namespace ventaro
