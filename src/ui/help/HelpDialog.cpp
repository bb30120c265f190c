/*
 * Shows the user guide in a window with a scrolling page and a Close button. The constructor
 * builds the widgets and loads the page once from pageText, which returns the whole guide as a
 * single piece of translatable HTML. The guide is fixed text: it reads nothing from the project or
 * the other windows, so what it says about captions, keys and rules has to be kept in step with
 * them by hand.
 */
#include "HelpDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ventaro {

// The widgets made here belong to the dialog through their parent, so nothing has to be deleted by
// hand. Nothing here shows the dialog; that is left to the caller.
HelpDialog::HelpDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("HelpDialog");
    setWindowTitle(tr("Ventaro Help"));
    auto* page = new QTextBrowser(this);
    // Object names are not shown to the user; they let code find a widget with findChild, so
    // renaming one breaks such a lookup without a compile error.
    page->setObjectName("HelpPage");
    // The page has no caption beside it that a screen reader could use as its name, so it is given
    // one.
    page->setAccessibleName(tr("Help page"));
    // Keeps the browser from following a link by itself, which would replace the guide with the
    // link's target. The text has no links now, so this matters only once one is added.
    page->setOpenLinks(false);
    // Loaded once, while the dialog is built: a translator installed later does not change the
    // page of a dialog that already exists.
    page->setHtml(pageText());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button box emits rejected and not accepted. Escape also
    // ends in QDialog::reject, so the key and the button close the window the same way. Reject
    // hides the dialog but does not delete it, unless it was set to delete on close.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Passing the dialog to the layout installs it there, so no setLayout call is needed. The page
    // comes first and takes the spare height when the window grows, while the button row below
    // keeps its own.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    layout->addWidget(buttons);
    // Only a starting size: the user can change it, lines wrap to the new width, and the page
    // scrolls when the text is longer than the window.
    resize(560, 520);
}

// The adjacent literals are joined into one string before tr sees them, so the whole guide is a
// single translation entry: changing one word anywhere makes an existing translation stop
// matching, and the page then appears untranslated. Since the pieces are joined with nothing
// between them, each one that breaks inside a sentence ends with its own space; without it two
// words would run together. The text is HTML, so a literal "<" or "&" has to be written as an
// entity, and a quotation mark needs a backslash for C++.
QString HelpDialog::pageText()
{
    // Figures in the text repeat rules kept in code, so they change together. Construction of 6, 7
    // or 8 years matches kAlwaysCounted and the eight sliders in YearShares.cpp. A slider moves in
    // tenths of its range: with Min 2 and Max 4, three tenths of the way gives 2.6. The two
    // discountings differ by one year: at a rate of 0.08, a flow of 100 in year 2 counts as 100 /
    // 1.08^2 = 85.73 at end-of-year, and as 100 / 1.08 = 92.59 with the first year undiscounted.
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
        "or its discounted sums, with each payback marked. The levelised cost and the break-even "
        "price are the plant's own: the exploration's cells read —, and their tooltip says why.</p>"
        "<h3>Steam Field page</h3>"
        "<p>A screening of the wells that keep the plant supplied: how each production well declines "
        "(<b>Decline</b>: exponential, harmonic or hyperbolic, with an optional plateau), how make-up "
        "wells hold the plant's demand (<b>Make-up policy</b>), how often a well succeeds, the "
        "injection wells that go with each, and what a well costs (<b>Well cost</b>: the Project "
        "page's make-up well cost, or by depth). The chart shows demand, the field's deliverability "
        "with and without make-up wells and the wells drilled each year; the totals below it give "
        "the wells, the make-up capital and two uniform campaigns in the project's own terms (\"3 "
        "wells every 4 years\"): the one closest to the schedule, with any years it leaves short, and "
        "the one with the fewest wells that is never short. Years are counted as on the Project page, "
        "from the start of construction. <b>Apply to Project</b> writes the campaign you choose and "
        "the cost of one well into the Project page "
        "(Ctrl+Z puts the old values back); <b>Yearly Table…</b> opens the schedule year by year, "
        "to copy or export as CSV. With <b>Use the yearly schedule</b> the Value page also shows the "
        "project's investor figures on the schedule's yearly make-up cost and energy, in a column of "
        "their own; the Project page's cash flow stays as it is.</p>"
        "<h3>Risk window</h3>"
        "<p><b>Risk…</b> in the menu (Ctrl+R). Each <b>Run</b> draws the ticked inputs between "
        "their limits (triangular with its peak at the value in use, or uniform) by Latin hypercube "
        "sampling and calculates every draw as the main window would. The table gives the base, "
        "mean, P10, P50 and P90 of the metric chosen under <b>Show</b> (a rate of return, an NPV or "
        "the break-even price) and the chance of reaching the hurdle; the tornado shows each input "
        "alone at its low and high end, widest swing first; the distribution the drawn figures with "
        "their cumulative share. The same seed repeats a run exactly. <b>Export draws…</b> "
        "writes one CSV row a draw. The window never changes the project; once the project changes, "
        "the results on show are greyed until the next run.</p>"
        "<h3>Sweep window</h3>"
        "<p><b>Sweep…</b> in the menu (Ctrl+Shift+W) calculates the project over a grid: a "
        "<b>First input</b> and, if you like, a <b>Second input</b>, each from a value to another in "
        "a number of steps, and the <b>Metric</b> to draw. One input gives a line, two a heat map "
        "with the project's point marked and, for a rate of return, the line where it meets the "
        "discount rate. Pointing at a cell shows its inputs and value; the arrow keys walk the grid, "
        "and a double-click or Return opens a cell as the project. A small grid follows the project "
        "by itself; a large one runs on <b>Run</b>, with a progress bar and <b>Cancel</b>. "
        "<b>Export CSV…</b> writes the cells, <b>Save picture…</b> the chart.</p>"
        "<h3>Pinned scenarios and Compare</h3>"
        "<p><b>Pin scenario…</b> (Ctrl+D) keeps the current inputs under a name, in the project "
        "file. <b>Compare…</b> (Ctrl+M) shows the pins side by side: every input (the "
        "construction years as each year's share of the investment, in percent), those that differ "
        "from the first pin in bold, every investor figure with its discounting, and the pins' "
        "cumulative cash flows in one chart. Select a pin's column to open it as the project, "
        "rename it or remove it.</p>"
        "<h3>Report</h3>"
        "<p><b>Export report…</b> (Ctrl+Shift+E) writes a PDF of the project to send to someone without "
        "Ventaro: its inputs, the investor figures as a table, both cash-flow charts and the "
        "cumulative one, the steam field's schedule when the project uses it, the risk summary of "
        "the last run, and the pinned scenarios compared on the following pages.</p>"
        "<h3>Reading the results</h3>"
        "<p>A rate of return shown as <b>n/a</b> means the cash flow has none: it never changes sign, "
        "for example when the project never pays back or every year is zero. If a calculation stops "
        "on an input that is not a number, the message names the field and the field gets the focus; "
        "the charts keep the last results that were worked out, as the status bar says.</p>"
        "<h3>Keys</h3>"
        "<p>Tab and Shift+Tab move between controls, Ctrl+Tab and Ctrl+Shift+Tab between pages, arrow "
        "and Page keys move a slider, Return calculates, F10 opens the menu, F1 opens this page and "
        "Escape closes it. On the Steam Field and Value pages and in the other windows, Alt and a "
        "caption's underlined letter go to its control; Escape or Ctrl+W closes the risk, sweep and "
        "Compare windows.</p>");
}

}  // namespace ventaro
