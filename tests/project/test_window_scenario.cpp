// A scenario run against the real window: the same inputs give the same bars, captions, axes and
// listing, and a failing calculation the same message.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CashFlowChart.h"
#include "ErrorReport.h"
#include "ProjectFile.h"
#include "GuiTestSupport.h"
#include "ResultTexts.h"
#include "ResultsExport.h"
#include "Scenario.h"
#include "TestRows.h"
#include "Unit1.h"
#include "numtext.h"

namespace ventaro {
namespace {

// Drives a real TForm1 through its widgets and holds the outcome against the same calculation run
// without a window. A case changes the controls, Calculate is clicked, and the document read back
// from the form goes to RunScenario, so both sides start from the same inputs. Successful runs
// compare bars, captions, axes and listing; failing runs compare the reported message. The last
// suite compares documents only: settings applied by SetProjectKeys against the form's own
// handlers.
void ExpectBars(const CashFlowChart& chart, const DArray& flow, int32_t years)
{
    const auto bars = chart.bars()->data();
    // Stops here on a wrong count, since the loop below reads a bar for every year. A failed
    // ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(bars->size(), years);
    for (int32_t year = 1; year <= years; ++year) {
        EXPECT_EQ(bars->at(year - 1)->key, year);
        // Years count from 1 and bars from 0, so year 1 is bar 0. The flow entry passes through
        // StoreDouble first, so the bar is compared exactly with the stored double.
        EXPECT_EQ(bars->at(year - 1)->value, StoreDouble(flow.at(year))) << "year " << year;
    }
}

struct WindowCase {
    std::string name;
    std::function<void(TForm1&)> change;  // what the user does before pressing Calculate
};

// Gives every case its own form, so nothing a case types or clicks carries over to the next.
class ScenarioAgainstWindow : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override
    {
        form_ = std::make_unique<TForm1>();
        // Called by hand before a case touches the controls, so that each change is made on top of
        // the start-up state.
        form_->FormCreate();
    }
    template <typename Widget>
    Widget* find(const char* name) const
    {
        // The lookup needs both the object name and a matching widget type; otherwise it gives a
        // null pointer, which the callers use without a check.
        return form_->findChild<Widget*>(name);
    }
    // The listing as the user reads it, on the Exploration page: a hidden listing is filled when shown.
    QString listing()
    {
        find<QTabWidget>("PageControl1")->setCurrentIndex(2);
        form_->show();
        return find<QPlainTextEdit>("Memo1")->toPlainText();
    }
    std::unique_ptr<TForm1> form_;
};

TEST_P(ScenarioAgainstWindow, GivesTheWindowsFigures)
{
    GetParam().change(*form_);
    RunGuarded([&] { form_->Button1Click(); });
    // Runs after the click on the document the form then holds, so the case's changes are read
    // from the controls and not repeated here.
    const ScenarioResult result = RunScenario(form_->CurrentDocument());
    ASSERT_TRUE(result.ok()) << result.error;

    const ProjectState& state = result.state;
    const auto* chart1 = find<CashFlowChart>("Chart1");
    const auto* chart2 = find<CashFlowChart>("Chart2");
    ExpectBars(*chart1, state.CashFlow, state.TotalYears);
    ExpectBars(*chart2, result.exploration.ExpFlow, state.TotalYears);
    EXPECT_EQ(chart1->title()->text().toStdString(), ProjectTitleText(state.ProjectIRR));
    EXPECT_EQ(chart1->foot()->text().toStdString(), ProjectFootText(state.TotalInvestment));
    EXPECT_EQ(chart2->title()->text().toStdString(), ExplorationTitleText(result.exploration.ExpIRR));
    EXPECT_EQ(chart2->foot()->text().toStdString(), ExplorationFootText(result.exploration.ExpCycle));
    // The expected ranges are worked out from the calculated flow, not read from the chart, and
    // the bottom axis has to start at 0.
    const AxisRanges ranges = CashFlowAxisRanges(state.CashFlow, state.TotalYears);
    EXPECT_EQ(chart1->leftAxis()->range(), QCPRange(ranges.leftMin, ranges.leftMax));
    EXPECT_EQ(chart1->bottomAxis()->range(), QCPRange(0, ranges.bottomMax));
    EXPECT_EQ(listing().toStdString(),
              ListingText(state.CashFlow, result.exploration.ExpFlow, state.TotalYears));

    // The command line's text output reads as the window, then gives the investor's figures.
    const QString shown = chart1->title()->text() + '\n' + chart1->foot()->text() + '\n' +
                          chart2->title()->text() + '\n' + chart2->foot()->text() + "\n\n" + listing() + '\n';
    // The text must begin with what the window shows, then an empty line; what follows is left
    // open because the investor's figures come after it.
    EXPECT_TRUE(QString::fromUtf8(ResultsText(result)).startsWith(shown + '\n'));
}

INSTANTIATE_TEST_SUITE_P(
    Scenario, ScenarioAgainstWindow,
    ::testing::Values(
        WindowCase{"StartUp", [](TForm1&) {}},
        WindowCase{"EightYearsChanged",
                   [](TForm1& form) {
                       form.findChild<QRadioButton*>("RadioButton3")->click();
                       // All eight positions differ, so two sliders read in the wrong order would
                       // change the result. None is 17, the position at which a year carries no
                       // weight.
                       const int positions[] = {2, 5, 9, 1, 0, 12, 7, 4};
                       for (int i = 0; i < 8; ++i)
                           form.findChild<QSlider*>(QString("TrackBar%1").arg(i + 1))->setValue(positions[i]);
                       // The limit is in its field before the scroll bar moves, so the move takes
                       // place with the new limit already there.
                       form.findChild<QLineEdit*>("Edit2")->setText("6.25");
                       form.findChild<QScrollBar*>("ScrollBar1")->setValue(7);
                       form.findChild<QScrollBar*>("ScrollBar3")->setValue(4);
                       const std::pair<const char*, const char*> texts[] = {
                           {"Edit9", "80"}, {"Edit10", "0.9"}, {"Edit11", "27"}, {"Edit12", "0.2"},
                           {"Edit13", "4"}, {"Edit14", "0.3"}, {"Edit15", "3"},  {"Edit16", "60"}};
                       for (const auto& [name, text] : texts) form.findChild<QLineEdit*>(name)->setText(text);
                   }}),
    test::RowName<WindowCase>);

// SettingAgainstWindow relies on this: its settings start from DefaultProject and its user from a
// fresh form, so the two must be equal before either is changed.
TEST(ScenarioAgainstWindowStartUp, ReadsAsTheDefaultProject)
{
    TForm1 form;
    form.FormCreate();
    EXPECT_TRUE(form.CurrentDocument() == DefaultProject());
}

// Adds nothing to the fixture; a separate name lets the failing cases have their own test body and
// their own rows.
class ScenarioFailureAgainstWindow : public ScenarioAgainstWindow {};

TEST_P(ScenarioFailureAgainstWindow, EndsWithTheWindowsMessage)
{
    GetParam().change(*form_);
    // Has to exist before the click, because it collects the messages reported while the
    // calculation runs.
    testing::ErrorRecorder reports;
    RunGuarded([&] { form_->Button1Click(); });
    // Exactly one message is expected, and the check must stop the test, since first() may not be
    // called on an empty list.
    ASSERT_EQ(reports.texts().size(), 1);
    EXPECT_EQ(RunScenario(form_->CurrentDocument()).error, reports.texts().first().toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Scenario, ScenarioFailureAgainstWindow,
    ::testing::Values(
        WindowCase{"CapacityNotANumber",
                   [](TForm1& form) { form.findChild<QLineEdit*>("Edit9")->setText("5 5"); }},
        WindowCase{"YearBeyondTheDoubleRange",
                   [](TForm1& form) {
                       // Both limits of a row get the same text, so the row's value is that limit
                       // wherever its slider stands: 3e305 for O&M, 0 for the price, 1e308 for a
                       // well.
                       const std::pair<const char*, const char*> texts[] = {
                           {"Edit3", "3e305"}, {"Edit4", "3e305"}, {"Edit5", "0"},   {"Edit6", "0"},
                           {"Edit7", "1e308"}, {"Edit8", "1e308"}, {"Edit15", "1.5"}};
                       for (const auto& [name, text] : texts) form.findChild<QLineEdit*>(name)->setText(text);
                       // Typing the limits by setText runs no leaving handler, so the sliders are
                       // moved to make the rows take them up. setValue signals only a real change,
                       // so 10 must differ from the start-up position.
                       for (int row = 2; row <= 4; ++row)
                           form.findChild<QScrollBar*>(QString("ScrollBar%1").arg(row))->setValue(10);
                   }},
        WindowCase{"ShareBeyondTheDoubleRange",
                   [](TForm1& form) { form.findChild<QLineEdit*>("Edit12")->setText("1e308"); }}),
    test::RowName<WindowCase>);

// --set of a row's position and limits against the user moving the slider and typing the limits
// in the window: the same document, to the value text.
struct SliderCase {
    std::string name;
    QStringList settings;
    // Makes the same change as the settings, but through the widgets and their handlers.
    std::function<void(TForm1&)> user;
};

class SettingAgainstWindow : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SettingAgainstWindow, GivesTheDocumentOfTheWindowsHandlers)
{
    TForm1 form;
    form.FormCreate();
    GetParam().user(form);
    const ProjectReadResult set = SetProjectKeys(GetParam().settings, DefaultProject());
    // The document is missing when a setting is refused; stopping here shows the reason and keeps
    // the lines below from reading an empty result.
    ASSERT_TRUE(set.document) << set.error.message.toStdString();
    const ProjectDocument shown = form.CurrentDocument();
    EXPECT_TRUE(*set.document == shown) << set.document->omCost.value << " / " << shown.omCost.value;
}

// A limit typed and left: the field's text, then the handler its leaving runs.
void TypeLimit(TForm1& form, const char* field, const char* text, void (TForm1::*leave)())
{
    // setText does not move the focus, so the handler for leaving the field is called directly
    // after it.
    form.findChild<QLineEdit*>(field)->setText(text);
    (form.*leave)();
}

INSTANTIATE_TEST_SUITE_P(
    Scenario, SettingAgainstWindow,
    ::testing::Values(
        SliderCase{"Position",
                   {"investmentMUSDPerMW.position=10"},
                   [](TForm1& form) { form.findChild<QScrollBar*>("ScrollBar1")->setValue(10); }},
        SliderCase{"LimitsAndPosition",
                   {"omCostUSDPerKWh.position=7", "omCostUSDPerKWh.min=0.0071", "omCostUSDPerKWh.max=0.0133"},
                   [](TForm1& form) {
                       // The slider moves first and the limits change afterwards, so each leaving
                       // handler has to bring the value up to date at an unchanged position.
                       form.findChild<QScrollBar*>("ScrollBar2")->setValue(7);
                       TypeLimit(form, "Edit3", "0.0071", &TForm1::Edit3Exit);
                       TypeLimit(form, "Edit4", "0.0133", &TForm1::Edit4Exit);
                   }},
        SliderCase{"LowLimitAboveHigh",
                   {"makeUpCostMUSDPerWell.max=2.2", "makeUpCostMUSDPerWell.position=3"},
                   [](TForm1& form) {
                       // The other way round from the case above: the limit changes first and the
                       // slider moves within it.
                       TypeLimit(form, "Edit8", "2.2", &TForm1::Edit8Exit);
                       form.findChild<QScrollBar*>("ScrollBar4")->setValue(3);
                   }},
        SliderCase{"TwoRows",
                   {"electricityPriceUSDPerKWh.position=9", "investmentMUSDPerMW.min=1e-3"},
                   [](TForm1& form) {
                       // Changes two different rows, a position in one and a limit in the other,
                       // to show that they do not disturb each other.
                       form.findChild<QScrollBar*>("ScrollBar3")->setValue(9);
                       TypeLimit(form, "Edit1", "1e-3", &TForm1::Edit1Exit);
                   }}),
    test::RowName<SliderCase>);

}  // namespace
}  // namespace ventaro
