// The whole program as a user drives it: the real window after start-up, Qt Test's mouse and key
// events on its controls, and what the charts, captions, listing and buttons show afterwards.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "CashFlowChart.h"
#include "GuiTestSupport.h"
#include "Unit1.h"

namespace ventaro {
namespace {

// The leading space belongs to the title, and the tests compare the whole text. The failure tests
// use both titles again to show that the old results are still there.
constexpr const char* kDefaultProjectTitle = " Internal Rate of Return 8.63 percent, without new exploration";
constexpr const char* kDefaultExplorationTitle =
    " Internal Rate of Return 7.86 percent, with one exploration";

// Builds, starts and activates a new window for each test, and wraps the controls so that tests
// act through mouse and keys.
class Behaviour : public ::testing::Test {
protected:
    void SetUp() override
    {
        form_ = std::make_unique<TForm1>();
        form_->FormCreate();
        testing::ShowActive(*form_);
    }

    template <typename Widget>
    Widget* find(const char* name) const
    {
        auto* widget = form_->findChild<Widget*>(name);
        if (!widget) ADD_FAILURE() << "no control " << name;
        return widget;
    }
    QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
    QString labelText(const char* name) const { return find<QLabel>(name)->text(); }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    CashFlowChart* chart(const char* name) const { return find<CashFlowChart>(name); }
    // The listing as the user reads it, on the Exploration page: a hidden listing is filled when shown.
    QStringList listing()
    {
        // Leaves the window on that page, so a test that still needs another page or the focus
        // reads the listing last.
        showTab(2);
        const QString text = find<QPlainTextEdit>("Memo1")->toPlainText();
        // Splitting an empty text would give a list of one empty line; an empty listing must count
        // as no lines.
        return text.isEmpty() ? QStringList() : text.split('\n');
    }

    void showTab(int index)
    {
        auto* tabs = find<QTabWidget>("PageControl1");
        // A real click on the middle of the tab, not setCurrentIndex, so that the focus moves as
        // it does for a user.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
        // A failed ASSERT returns from this helper only; the calling test goes on with its failure
        // noted.
        ASSERT_EQ(tabs->currentIndex(), index);
    }

    // Clicks into the field, replaces its text by typing, and leaves the focus in it.
    void typeInto(const char* name, const QString& text)
    {
        QLineEdit* field = edit(name);
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_TRUE(field->hasFocus()) << name;
        // Selects the old text, so that the first key typed replaces it instead of adding to it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }

    // Sent to whichever control has the focus, so the field typed into before is the one that is
    // left.
    void pressTab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    std::unique_ptr<TForm1> form_;
};

TEST_F(Behaviour, StartUpShowsDefaultsAndBothResults)
{
    EXPECT_EQ(find<QTabWidget>("PageControl1")->currentWidget()->objectName(), "TabSheet2");
    const QString status = find<QStatusBar>("StatusBar1")->currentMessage();
    // Finds where the second sentence starts: the first ". " gives the full stop, the next blank
    // is behind it, and the text goes on one further. That rest is checked by its length, not by
    // its wording.
    const int notice = status.indexOf(' ', status.indexOf(". ")) + 1;
    EXPECT_EQ(status.size() - notice, 53) << status.toStdString();

    const char* limits[][2] = {{"Edit1", "4"},     {"Edit2", "5.5"},   {"Edit3", "0.008"}, {"Edit4", "0.01"},
                               {"Edit5", "0.09"},  {"Edit6", "0.1"},   {"Edit7", "7"},     {"Edit8", "9"},
                               {"Edit9", "55"},    {"Edit10", "0.95"}, {"Edit11", "30"},   {"Edit12", "0.1"},
                               {"Edit13", "5"},    {"Edit14", "0.34"}, {"Edit15", "2"},    {"Edit16", "35"},
                               {"Edit17", "0.00"}, {"Edit18", "0.00"}};
    for (const auto& [name, text] : limits) EXPECT_EQ(edit(name)->text(), text) << name;
    // With the sliders at 0 each label shows its row's minimum.
    EXPECT_EQ(labelText("Label1"), "4");
    EXPECT_EQ(labelText("Label2"), "0.008");
    EXPECT_EQ(labelText("Label3"), "0.09");
    EXPECT_EQ(labelText("Label4"), "7");
    for (const char* name : {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4"}) {
        EXPECT_EQ(find<QScrollBar>(name)->value(), 0) << name;
        EXPECT_EQ(find<QScrollBar>(name)->maximum(), 10) << name;
    }

    EXPECT_TRUE(find<QRadioButton>("RadioButton1")->isChecked());
    EXPECT_EQ(find<QRadioButton>("RadioButton2")->text(), "7 years");
    // isHidden tells whether the control itself was hidden; visibility would also be false for a
    // control on a page that is not in front.
    for (const char* name : {"TrackBar7", "TrackBar8", "Label6", "Label7"})
        EXPECT_TRUE(find<QWidget>(name)->isHidden()) << name;
    // A year's weight is 17 - position, so years 1 to 6 weigh 1, 3, 3, 14, 17 and 14. The two
    // hidden years wait at 16, the lightest weight.
    const int positions[] = {16, 14, 14, 3, 0, 3, 16, 16};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(find<QSlider>(qPrintable(QString("TrackBar%1").arg(i + 1)))->value(), positions[i]);

    // Start-up has already calculated, so there is nothing new for the project's button; the
    // exploration's button does not wait for a change.
    EXPECT_FALSE(button("Button1")->isEnabled());
    EXPECT_TRUE(button("Button3")->isEnabled());
    // Six years of construction and the 30 from Edit11.
    EXPECT_EQ(chart("Chart1")->bars()->data()->size(), 36);
    EXPECT_EQ(chart("Chart1")->title()->text(), kDefaultProjectTitle);
    EXPECT_EQ(chart("Chart1")->foot()->text(), "Total investment 220 M USD");
    EXPECT_EQ(chart("Chart2")->bars()->data()->size(), 36);
    EXPECT_EQ(chart("Chart2")->title()->text(), kDefaultExplorationTitle);
    EXPECT_EQ(chart("Chart2")->foot()->text(), "Exploration cycle 16 years");
    for (const char* name : {"Chart1", "Chart2"}) {
        // Both charts share one range, wide enough for the worst year, -71.92, and the best,
        // 24.79.
        EXPECT_EQ(chart(name)->leftAxis()->range(), QCPRange(-80, 30)) << name;
        EXPECT_EQ(chart(name)->bottomAxis()->range(), QCPRange(0, 40)) << name;
    }
    const QStringList lines = listing();
    // Asserted because the lines below index into the list.
    ASSERT_EQ(lines.size(), 36);
    // Year, project cash flow, cash flow with exploration. Year 1 is 220/52 = 4.23 spent in both;
    // in year 7 exploration takes the portion 0.1 of 24.79, which leaves 22.31.
    EXPECT_EQ(lines.first(), "1  -4.23  -4.23");
    EXPECT_EQ(lines[6], "7  24.79  22.31");
    EXPECT_EQ(lines.last(), "36  24.79  24.79");
}

TEST_F(Behaviour, ListingLinesDoNotWrap)
{
    showTab(2);
    const QTextDocument* listing = find<QPlainTextEdit>("Memo1")->document();
    // Makes sure that the listing is filled: over an empty document the loop would prove nothing.
    ASSERT_EQ(listing->blockCount(), 36);
    // Lets pending resize and layout events of the page just shown run, so that the lines are
    // measured at their final width.
    QApplication::processEvents();
    for (QTextBlock line = listing->begin(); line.isValid(); line = line.next()) {
        listing->documentLayout()->blockBoundingRect(line);  // lays the line out
        EXPECT_EQ(line.layout()->lineCount(), 1) << line.text().toStdString();
    }
}

struct SliderCase {
    const char* name;
    // Also the number of key presses, as each slider starts at 0 and Right moves it by one.
    int position;
    // The labels expected for ScrollBar1 to ScrollBar4, in that order.
    const char* labels[4];
};

class SliderPosition : public Behaviour, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderPosition, ShowsInterpolatedValueAndEnablesCalculate)
{
    for (int row = 0; row < 4; ++row) {
        auto* slider = find<QScrollBar>(qPrintable(QString("ScrollBar%1").arg(row + 1)));
        slider->setFocus(Qt::TabFocusReason);
        for (int step = 0; step < GetParam().position; ++step) QTest::keyClick(slider, Qt::Key_Right);
        EXPECT_EQ(slider->value(), GetParam().position);
        EXPECT_EQ(labelText(qPrintable(QString("Label%1").arg(row + 1))), GetParam().labels[row]);
    }
    EXPECT_TRUE(button("Button1")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(DefaultLimits, SliderPosition,
                         ::testing::Values(SliderCase{"One", 1, {"4.15", "0.0082", "0.091", "7.2"}},
                                           SliderCase{"Five", 5, {"4.75", "0.009", "0.095", "8"}},
                                           SliderCase{"Ten", 10, {"5.5", "0.01", "0.1", "9"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Behaviour, TypedLimitEnablesCalculateAndShowsWhenFieldIsLeft)
{
    typeInto("Edit1", "5");
    // Typing alone enables the button, but the label waits until the field is left, as a
    // half-typed number is no limit yet.
    EXPECT_EQ(labelText("Label1"), "4");
    EXPECT_TRUE(button("Button1")->isEnabled());
    pressTab();
    EXPECT_EQ(labelText("Label1"), "5");
}

TEST_F(Behaviour, NewLimitTypedThenCalculateUsesIt)
{
    auto* slider = find<QScrollBar>("ScrollBar1");
    slider->setFocus(Qt::TabFocusReason);
    // At the end of its range the slider stands for the maximum, so a new maximum must show in the
    // label at once.
    QTest::keyClick(slider, Qt::Key_End);
    ASSERT_EQ(labelText("Label1"), "5.5");
    typeInto("Edit2", "6");
    // No Tab before the click: leaving the field has to take effect before the calculation reads
    // the figures. With the old maximum the investment would be 55 x 5.5 = 302.5.
    click("Button1");
    EXPECT_EQ(labelText("Label1"), "6");
    EXPECT_EQ(chart("Chart1")->foot()->text(), "Total investment 330 M USD");  // 55 MW at 6 M USD/MW
    EXPECT_FALSE(button("Button1")->isEnabled());
}

TEST_F(Behaviour, TypedFigureThenCalculateLeavesFieldFirstAndFocusComesBack)
{
    typeInto("Edit9", "60");
    click("Button1");
    EXPECT_EQ(chart("Chart1")->foot()->text(), "Total investment 240 M USD");  // 60 MW at 4 M USD/MW
    EXPECT_FALSE(button("Button1")->isEnabled());
    // The click takes the focus to the button; after a calculation that succeeds it goes back to
    // the control used before, here the field and further down the slider.
    EXPECT_EQ(QApplication::focusWidget(), edit("Edit9"));

    auto* slider = find<QScrollBar>("ScrollBar1");
    slider->setFocus(Qt::TabFocusReason);
    QTest::keyClick(slider, Qt::Key_End);
    click("Button1");
    EXPECT_EQ(chart("Chart1")->foot()->text(), "Total investment 330 M USD");  // 60 MW at 5.5
    EXPECT_EQ(QApplication::focusWidget(), slider);
}

TEST_F(Behaviour, ReturnInFieldCalculatesWithWhatWasTyped)
{
    auto* slider = find<QScrollBar>("ScrollBar1");
    slider->setFocus(Qt::TabFocusReason);
    QTest::keyClick(slider, Qt::Key_End);
    // Calculates with 5.5 first, which disables the button. What follows therefore shows that
    // typing enables it again and that Return then uses the new limit.
    click("Button1");
    typeInto("Edit2", "6");
    QTest::keyClick(edit("Edit2"), Qt::Key_Return);
    EXPECT_EQ(labelText("Label1"), "6");
    EXPECT_EQ(chart("Chart1")->foot()->text(), "Total investment 330 M USD");  // 55 MW at 6 M USD/MW
    EXPECT_FALSE(button("Button1")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), edit("Edit2"));
}

TEST_F(Behaviour, LimitThatIsNoNumberIsReportedAndChangesNothing)
{
    testing::ErrorRecorder errors;
    typeInto("Edit1", "4,5");
    pressTab();
    // The whole list is compared, so a second report would fail as well. A comma is not taken as
    // the decimal point.
    EXPECT_EQ(errors.texts(), QStringList{"'4,5' is not a valid floating point value."});
    EXPECT_EQ(labelText("Label1"), "4");
}

TEST_F(Behaviour, TypingOrLeavingProjectFieldEnablesCalculateExplorationFieldsDoNot)
{
    showTab(2);
    // Edit16 and Edit12 belong to the exploration, which has a button of its own, so they leave
    // the project's button alone.
    typeInto("Edit16", "40");
    typeInto("Edit12", "0.2");
    pressTab();
    EXPECT_FALSE(button("Button1")->isEnabled());

    showTab(1);
    typeInto("Edit9", "60");
    EXPECT_TRUE(button("Button1")->isEnabled());

    click("Button1");
    // Back to disabled, so that the last check can only be met by passing through the field.
    ASSERT_FALSE(button("Button1")->isEnabled());
    QTest::mouseClick(edit("Edit14"), Qt::LeftButton);
    pressTab();  // passed through unchanged
    EXPECT_TRUE(button("Button1")->isEnabled());
}

TEST_F(Behaviour, ExplorationCalculateUsesPreviousProjectCashFlowAndNewExplorationInputs)
{
    // Typed and left but not calculated with: the exploration must go on using the cash flow of
    // the last project calculation.
    typeInto("Edit9", "80");
    pressTab();
    showTab(2);
    // A maximum cost that is never reached, so that it does not end the collecting early.
    typeInto("Edit16", "1000");
    click("Button3");
    // Still the default project: collecting every profitable year gives a cycle of 36 - 6 years.
    EXPECT_EQ(chart("Chart2")->foot()->text(), "Exploration cycle 30 years");
    EXPECT_EQ(chart("Chart2")->title()->text(),
              " Internal Rate of Return 7.64 percent, with one exploration");
    // With 80 MW the first year would be 320/52 = 6.15 M USD instead.
    EXPECT_EQ(listing().first(), "1  -4.23  -4.23");
    EXPECT_EQ(chart("Chart1")->foot()->text(), "Total investment 220 M USD");
}

TEST_F(Behaviour, ExplorationAloneChangesNoAxis)
{
    showTab(2);
    // A portion of -1 collects the losses of years 1 to 4 twice over: year 4 falls to about -118.5.
    typeInto("Edit12", "-1");
    click("Button3");
    // Year 4 weighs 14: 220 x 14/52 = 59.23 M USD, and twice that is the 118.46 that falls out of
    // the chart.
    const auto bars = chart("Chart2")->bars()->data();
    // First shows that a bar really lies below the axis. Without that, unchanged ranges would say
    // nothing.
    EXPECT_LT(std::min_element(bars->constBegin(), bars->constEnd(),
                               [](const auto& a, const auto& b) { return a.value < b.value; })
                  ->value,
              -80);
    for (const char* name : {"Chart1", "Chart2"}) {
        EXPECT_EQ(chart(name)->leftAxis()->range(), QCPRange(-80, 30)) << name;
        EXPECT_EQ(chart(name)->bottomAxis()->range(), QCPRange(0, 40)) << name;
    }
}

TEST_F(Behaviour, ProjectWithoutCashFlowHasNoRateOfReturn)
{
    // No capacity and no make-up wells: every year of both flows is 0.
    typeInto("Edit9", "0");
    // The wells need their own zero, as they cost money even at no capacity. With every year at 0
    // no rate can be worked out, and the titles say n/a instead of a number.
    typeInto("Edit15", "0");
    pressTab();
    click("Button1");
    EXPECT_EQ(chart("Chart1")->title()->text(),
              " Internal Rate of Return n/a percent, without new exploration");
    EXPECT_EQ(chart("Chart2")->title()->text(), " Internal Rate of Return n/a percent, with one exploration");
}

TEST_F(Behaviour, DurationButtonsShowYearSlidersAndLengthenCashFlow)
{
    QTest::mouseClick(find<QRadioButton>("RadioButton2"), Qt::LeftButton);
    EXPECT_FALSE(find<QSlider>("TrackBar7")->isHidden());
    EXPECT_TRUE(find<QSlider>("TrackBar8")->isHidden());
    EXPECT_FALSE(find<QLabel>("Label6")->isHidden());
    EXPECT_TRUE(button("Button1")->isEnabled());
    click("Button1");
    // 7 years of construction and 30 of operation; with 8 years it is 38, and the year axis then
    // reaches to 45.
    EXPECT_EQ(chart("Chart1")->bars()->data()->size(), 37);

    QTest::mouseClick(find<QRadioButton>("RadioButton3"), Qt::LeftButton);
    EXPECT_FALSE(find<QSlider>("TrackBar8")->isHidden());
    EXPECT_EQ(find<QSlider>("TrackBar8")->value(), 16);
    click("Button1");
    EXPECT_EQ(chart("Chart1")->bars()->data()->size(), 38);
    EXPECT_EQ(chart("Chart1")->bottomAxis()->range(), QCPRange(0, 45));
    EXPECT_EQ(chart("Chart2")->bars()->data()->size(), 38);

    // The selected button clicked again runs nothing: Calculate stays disabled.
    QTest::mouseClick(find<QRadioButton>("RadioButton3"), Qt::LeftButton);
    // The calculation above disabled the button, so it would be enabled now if the click had
    // counted as a change.
    EXPECT_FALSE(button("Button1")->isEnabled());
}

TEST_F(Behaviour, YearSliderKeyedToBottomRestsAtSixteen)
{
    auto* slider = find<QSlider>("TrackBar1");
    slider->setFocus(Qt::TabFocusReason);
    // The slider already starts at 16, so Down tries to go past it and End to jump past it. At 16
    // the year still weighs 17 - 16 = 1.
    QTest::keyClick(slider, Qt::Key_Down);
    EXPECT_EQ(slider->value(), 16);
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(slider->value(), 16);
    // Enabled although the slider ends where it began.
    EXPECT_TRUE(button("Button1")->isEnabled());
}

TEST_F(Behaviour, YearSliderDraggedToBottomRestsAtSixteen)
{
    auto* slider = find<QSlider>("TrackBar5");
    ASSERT_EQ(slider->value(), 0);
    // The option is filled by hand because QSlider's own initStyleOption is protected. It must
    // match the slider's state, or the handle's rectangle below would be in the wrong place.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.upsideDown = !slider->invertedAppearance();  // as QSlider has it for a vertical slider
    option.tickPosition = slider->tickPosition();
    const QRect handle =
        slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    // The press has to hit the handle: one on the groove would step the slider instead of dragging
    // it.
    QTest::mousePress(slider, Qt::LeftButton, {}, handle.center());
    QTest::mouseMove(slider, QPoint(handle.center().x(), slider->height() / 2));
    // Goes 40 pixels beyond the lower edge, so that the drag asks for more than the lowest
    // position.
    QTest::mouseMove(slider, QPoint(handle.center().x(), slider->height() + 40));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(handle.center().x(), slider->height() + 40));
    EXPECT_EQ(slider->value(), 16);
}

struct FailureCase {
    const char* name;
    const char* field;
    const char* text;
    const char* message;
    const char* informative;
    // True where the text cannot be read as a number, so one field is to blame. False where the
    // figures read well and the calculation itself fails.
    bool fieldGetsFocus;
};

class ProjectFailure : public Behaviour, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ProjectFailure, IsReportedAndLeavesResultsAsTheyWere)
{
    testing::ErrorRecorder errors;
    typeInto(GetParam().field, GetParam().text);
    pressTab();
    click("Button1");
    // One message in all, although the field is left with Tab before the button is clicked: these
    // fields are checked by the calculation, not on leaving.
    EXPECT_EQ(errors.texts(), QStringList{GetParam().message});
    EXPECT_EQ(errors.informatives(), QStringList{GetParam().informative});
    // The inputs still differ from the results shown, so the user can correct them and calculate
    // again.
    EXPECT_TRUE(button("Button1")->isEnabled());
    EXPECT_EQ(chart("Chart1")->title()->text(), kDefaultProjectTitle);
    EXPECT_EQ(chart("Chart1")->bars()->data()->size(), 36);
    EXPECT_EQ(chart("Chart2")->title()->text(), kDefaultExplorationTitle);
    if (GetParam().fieldGetsFocus) {
        EXPECT_EQ(QApplication::focusWidget(), edit(GetParam().field));
        // The rejected text is selected, so that typing replaces it.
        EXPECT_EQ(edit(GetParam().field)->selectedText(), GetParam().text);
    } else {
        EXPECT_EQ(QApplication::focusWidget(), button("Button1"));
    }
    EXPECT_EQ(listing().size(), 36);  // last: it turns to the Exploration page
}

// The first two rows fail while reading a field. The others are well-formed numbers that fail
// later: 0 is a whole number but ends up as a divisor, and 1e306 x 1000 is 1e309, where a double
// ends near 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Fields, ProjectFailure,
    ::testing::Values(
        FailureCase{"LettersAsCapacity", "Edit9", "MW", "'MW' is not a valid floating point value.",
                    "Capacity, MW: a number such as 55", true},
        FailureCase{"FractionAsInterval", "Edit13", "5.5", "'5.5' is not a valid integer value.",
                    "Years between make-up campaigns: a whole number such as 5", true},
        FailureCase{"ZeroInterval", "Edit13", "0", "Floating point division by zero.",
                    "This happened while working out the cost shares and make-up campaigns.", false},
        // 1e306 MW is beyond a double once in kW
        FailureCase{"CapacityBeyondRange", "Edit9", "1e306", "Floating point overflow.",
                    "This happened while building the project cash flow.", false},
        // Refused from its year count, before anything is allocated.
        FailureCase{"AbsurdPeriod", "Edit11", "2000000000", "Out of memory.",
                    "This happened while working out the cost shares and make-up campaigns.", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Behaviour, StatusBarSaysResultsAreOldUntilACalculationSucceeds)
{
    auto* status = find<QStatusBar>("StatusBar1");
    const QString startText = status->currentMessage();
    {
        // Lives in this block only, so a report from the second calculation would fail the test.
        testing::ErrorRecorder errors;
        typeInto("Edit9", "MW");
        click("Button1");
    }
    EXPECT_EQ(status->currentMessage(),
              "The last calculation stopped on an error: the charts still show the last calculation that "
              "succeeded.");
    // The start-up figure again, so the status text must come back exactly as it was.
    typeInto("Edit9", "55");
    click("Button1");
    EXPECT_EQ(status->currentMessage(), startText);
}

struct WarningCase {
    const char* name;
    const char* field;
    const char* text;
    const char* status;
};

class InputWarning : public Behaviour, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(InputWarning, IsOneLineInStatusBarAfterCalculation)
{
    // Edit12 is the one row on the Exploration page, so it needs that page in front and that
    // page's button.
    const bool exploration = QString(GetParam().field) == "Edit12";
    if (exploration) showTab(2);
    typeInto(GetParam().field, GetParam().text);
    click(exploration ? "Button3" : "Button1");
    // No recorder here: an odd but usable figure has to calculate without an error report, which
    // would fail the row.
    EXPECT_EQ(find<QStatusBar>("StatusBar1")->currentMessage(), GetParam().status);
}

// Each figure reads as a number but lies outside its sensible range: below 0 for the capacity,
// above 1 for the three fractions.
INSTANTIATE_TEST_SUITE_P(
    Inputs, InputWarning,
    ::testing::Values(
        WarningCase{"NegativeCapacity", "Edit9", "-5", "Note: the capacity is negative."},
        WarningCase{"CapacityFactor", "Edit10", "1.2", "Note: the capacity factor is above 1."},
        WarningCase{"TaxRate", "Edit14", "34", "Note: the tax rate is above 1 (0.34 is 34 percent)."},
        WarningCase{"Portion", "Edit12", "1.5", "Note: the portion of profit for exploration is above 1."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Behaviour, LimitThatIsNoNumberGetsFocusBackWithTextSelected)
{
    testing::ErrorRecorder errors;
    typeInto("Edit2", "5.5.");
    pressTab();
    // Lets queued events run, so that the focus is checked where it finally rests.
    QApplication::processEvents();
    EXPECT_EQ(errors.informatives(), QStringList{"Investment, M USD per MW, maximum: a number such as 5.5"});
    EXPECT_EQ(QApplication::focusWidget(), edit("Edit2"));
    EXPECT_EQ(edit("Edit2")->selectedText(), "5.5.");
}

TEST_F(Behaviour, LimitLeftByTurningThePageIsReportedOnce)
{
    testing::ErrorRecorder errors;
    typeInto("Edit4", " ");
    showTab(0);  // the page hides under the field: its exit reports, the field stays behind
    QApplication::processEvents();
    EXPECT_EQ(errors.texts(), QStringList{"' ' is not a valid floating point value."});
    EXPECT_NE(QApplication::focusWidget(), edit("Edit4"));
}

TEST_F(Behaviour, LeavingOneBadFieldForAnotherReportsOnlyTheFirst)
{
    testing::ErrorRecorder errors;
    // Set from code, so Edit1 holds a bad text without the user having entered or left it.
    edit("Edit1")->setText("9-");
    typeInto("Edit3", " ");
    // Leaving Edit3 for Edit1 reports Edit3 and gives it the focus back; Edit1, which the user
    // never left, reports nothing (before, the two handed the focus back and forth without end).
    QTest::mouseClick(edit("Edit1"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(errors.texts(), QStringList{"' ' is not a valid floating point value."});
    EXPECT_EQ(QApplication::focusWidget(), edit("Edit3"));
}

TEST_F(Behaviour, BadExplorationInputEmptiesChartAndListingButKeepsCaptions)
{
    testing::ErrorRecorder errors;
    showTab(2);
    typeInto("Edit16", "35 M");
    click("Button3");
    EXPECT_EQ(errors.texts(), QStringList{"'35 M' is not a valid floating point value."});
    EXPECT_EQ(errors.informatives(), QStringList{"Maximum exploration cost, M USD: a number such as 35"});
    EXPECT_EQ(QApplication::focusWidget(), edit("Edit16"));
    // Unlike a failed project calculation, which leaves its results, this one clears the bars and
    // lines; title, foot and axis stay from the last success.
    EXPECT_TRUE(chart("Chart2")->bars()->data()->isEmpty());
    EXPECT_TRUE(listing().isEmpty());
    EXPECT_EQ(chart("Chart2")->title()->text(), kDefaultExplorationTitle);
    EXPECT_EQ(chart("Chart2")->foot()->text(), "Exploration cycle 16 years");
    EXPECT_EQ(chart("Chart2")->leftAxis()->range(), QCPRange(-80, 30));
}

// Runs the application's event loop until the window's closing ends it.
bool EventLoopEndsAfter(const std::function<void()>& action)
{
    bool timedOut = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    // Without this deadline a window that fails to end the loop would hang the whole test run. The
    // captured flag outlives the timer's use, as exec() returns before the function does.
    QObject::connect(&deadline, &QTimer::timeout, qApp, [&] {
        timedOut = true;
        QApplication::quit();
    });
    deadline.start(5000);
    // Runs the action from inside the loop. Closing the window before exec() would leave no loop
    // to end, and the test would wait for the deadline.
    QTimer::singleShot(0, &deadline, action);
    QApplication::exec();
    return !timedOut;
}

TEST_F(Behaviour, ExitOnProjectTabEndsProgram)
{
    // Two things are checked: the loop ended by itself within five seconds, and the window is
    // gone.
    EXPECT_TRUE(EventLoopEndsAfter([this] { click("Button2"); }));
    EXPECT_FALSE(form_->isVisible());
}

TEST_F(Behaviour, ExitOnExplorationTabEndsProgram)
{
    showTab(2);
    EXPECT_TRUE(EventLoopEndsAfter([this] { click("Button4"); }));
    EXPECT_FALSE(form_->isVisible());
}

TEST_F(Behaviour, CloseBoxEndsProgram)
{
    // Closes the native window rather than the widget, so the request arrives by the way the
    // window's close box takes.
    EXPECT_TRUE(EventLoopEndsAfter([this] { form_->windowHandle()->close(); }));
    EXPECT_FALSE(form_->isVisible());
}

}  // namespace
}  // namespace ventaro
