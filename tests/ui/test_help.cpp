// The help page and the About box: F1 and the window's actions open them beside the window,
// Escape closes them, and they say what they must.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <qcustomplot.h>

#include "GuiTestSupport.h"
#include "Unit1.h"
#include "help/AboutDialog.h"
#include "help/HelpDialog.h"

namespace ventaro {
namespace {

class Help : public ::testing::Test {
protected:
    void SetUp() override
    {
        form_.FormCreate();
        // Key presses and focus need an active window, so the form is shown and activated before
        // each test.
        testing::ShowActive(form_);
    }

    // Null both for a dialog that was never made and for one that is hidden, so the same call
    // checks opening and closing. The search covers the form's children, so a dialog without the
    // form as an ancestor would not be found.
    QDialog* shown(const char* name) const
    {
        auto* dialog = form_.findChild<QDialog*>(name);
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }

    TForm1 form_;
};

TEST_F(Help, FOneOpensThePageBesideTheWindowAndEscapeClosesIt)
{
    auto* field = form_.findChild<QLineEdit*>("Edit9");
    field->setFocus(Qt::OtherFocusReason);
    // Sent to an input field, as F1 is most likely pressed while typing, and the field must let it
    // through to the window.
    QTest::keyClick(field, Qt::Key_F1);
    QDialog* help = shown("HelpDialog");
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->isModal());
    testing::ShowActive(*help);  // offscreen, no window manager hands it the keyboard
    // Goes to whichever widget has the focus, as a real key does, so it also shows that the page's
    // own contents don't swallow Escape.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(shown("HelpDialog"), nullptr);

    QTest::keyClick(field, Qt::Key_F1);
    // Compares pointers: closing hides the page, and the next F1 shows that same dialog instead of
    // making another.
    EXPECT_EQ(shown("HelpDialog"), help);  // the same page again
}

TEST_F(Help, AboutOpensFromItsActionAndEscapeClosesIt)
{
    auto* about = form_.findChild<QAction*>("AboutAction");
    ASSERT_NE(about, nullptr);
    // trigger() returns only when its handlers have, so the box must open without waiting to be
    // closed; otherwise the Escape below would never be sent.
    about->trigger();
    QDialog* box = shown("AboutDialog");
    ASSERT_NE(box, nullptr);
    testing::ShowActive(*box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(shown("AboutDialog"), nullptr);
}

TEST(HelpPage, ExplainsInputsLimitsYearSlidersExplorationValueAndNotAvailable)
{
    QTextDocument page;
    // Searched as rendered text, because in the HTML a tag, an entity or a line break could split
    // a phrase. A break between "break-even" and "price" in the source, for example, renders as a
    // space and still matches.
    page.setHtml(HelpDialog::pageText());
    const QString text = page.toPlainText();
    // The search minds upper and lower case, so "discounted payback" does not stand in for
    // "Payback".
    for (const char* words : {"Invest", "OM cost", "Elec Price", "Mk Up", "Min", "Max", "wells every",
                              "Capacity, MW", "Capacity Factor", "Tax", "Commercial Period",
                              "Project duration", "Cost distribution by year", "larger that year's share",
                              "Portion of profit for exp.", "Max exp cost", "exploration cycle", "n/a",
                              "Discount rate", "end-of-year", "first year undiscounted", "NPV", "Payback",
                              "discounted payback", "profitability index", "levelised cost",
                              "break-even price"})
        EXPECT_TRUE(text.contains(words)) << words;
}

// Each page and window beyond the Project and Exploration pages has its own part, by its controls.
TEST(HelpPage, CoversTheNewPagesAndWindowsByTheirControls)
{
    QTextDocument page;
    page.setHtml(HelpDialog::pageText());
    const QString text = page.toPlainText();
    // The phrases repeat captions and shortcuts of the controls, so renaming one means changing
    // the page and this list together. The dots in "Compare…" are one character, not three full
    // stops.
    for (const char* words : {"Steam Field page", "Make-up policy", "Apply to Project", "Yearly Table…",
                              "Use the yearly schedule", "Risk window", "Ctrl+R", "Show", "Export draws…",
                              "Sweep window", "Ctrl+Shift+W", "First input", "Second input", "Metric",
                              "Pinned scenarios and Compare", "Pin scenario…", "Ctrl+D", "Compare…", "Ctrl+M",
                              "Report", "Export report…", "Ctrl+Shift+E"})
        EXPECT_TRUE(text.contains(words)) << words;
}

TEST(HelpPage, ExplainsTheFinancePageAndItsConventions)
{
    QTextDocument page;
    page.setHtml(HelpDialog::pageText());
    const QString text = page.toPlainText();
    // The formula must match sign for sign: a typographic minus in the page would fail. With r =
    // 0.05 and i = 0.02 it gives 1.05 × 1.02 - 1 = 0.071.
    for (const char* words : {"Finance page", "Preset", "Neutral", "never changes the project's own", "nominal",
                              "real", "(1 + r)(1 + i) - 1", "MACRS", "DSCR", "bridge", "Pro forma…",
                              "Export CSV…", "is refused"})
        EXPECT_TRUE(text.contains(words)) << words;
}

TEST(AboutText, NamesVersionLicenceAndLibraryVersions)
{
    QTextDocument about;
    about.setHtml(AboutDialog::aboutText());
    const QString text = about.toPlainText();
    // Just the leading "0." of the program's own version is fixed, so 0.x releases pass and 1.0
    // needs a change here. qVersion() gives the Qt that is running, while QCustomPlot's version
    // comes from the header compiled in.
    for (const QString& words :
         {QStringLiteral("Ventaro 0."), QStringLiteral("Licence: MIT"), QStringLiteral("Qt ") + qVersion(),
          QStringLiteral("QCustomPlot " QCUSTOMPLOT_VERSION_STR)})
        EXPECT_TRUE(text.contains(words)) << words.toStdString() << " in " << text.toStdString();
}

}  // namespace
}  // namespace ventaro
