// The window's layout and wiring: controls, places, initial state, tab order, and which handler
// each event runs. The handlers are intercepted, so these tests see the wiring, not the bodies.
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CalcError.h"
#include "GuiTestSupport.h"
#include "TestRows.h"
#include "Unit1.h"

namespace ventaro {
namespace {

using test::RowName;

using Names = std::vector<std::string>;

// Builds a fresh window for each test, drives it with synthetic mouse, key and focus events, and
// compares the controls' state or the list of handlers that ran. The fixture's hook appends each
// handler's name to that list, so its contents show both what ran and in what order. Tests that
// depend on the focus make the window active, move the focus and clear the list before the action
// under test, so that only that action is recorded. Table rows feed the parameterised fixtures,
// and the last group swaps the recording hook for one that throws.
const QColor kMoneyGreen(192, 220, 192);
const QColor kSkyBlue(166, 202, 240);

template <typename Control = QWidget>
Control* Child(QWidget& form, const std::string& name)
{
    auto* control = form.findChild<Control*>(QString::fromStdString(name));
    // Throwing ends the test with the missing name, where a null pointer would crash the whole
    // run. A control of another type than Control is reported the same way, since findChild
    // matches both type and name.
    if (!control) throw std::logic_error("no control " + name);
    return control;
}

QString TextOf(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    // QAbstractButton is the common base of push buttons and radio buttons, so one cast serves
    // both.
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (auto* box = qobject_cast<const QGroupBox*>(widget)) return box->title();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) return memo->toPlainText();
    // ADD_FAILURE marks the test as failed but does not leave the function, so a value still has
    // to be returned.
    ADD_FAILURE() << "no text on " << widget->objectName().toStdString();
    return {};
}

// The style's own handle rectangle, found as QSlider finds it for its mouse presses.
QPoint HandleCentre(const QSlider& slider)
{
    // QSlider::initStyleOption is protected, so the option is filled in field by field. The style
    // works out the handle from these values; a wrong range, position or direction would move the
    // rectangle away from the drawn handle.
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    option.tickPosition = slider.tickPosition();
    option.tickInterval = slider.tickInterval();
    // A vertical slider normally has its minimum at the bottom.
    option.upsideDown =
        slider.orientation() == Qt::Vertical ? !slider.invertedAppearance() : slider.invertedAppearance();
    if (slider.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    option.subControls = QStyle::SC_All;
    return slider.style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider)
        .center();
}

class Window : public ::testing::Test {
protected:
    Window()
    {
        // The hook goes in after the form's constructor has finished, so only later handler runs
        // are recorded. FormCreate is not called, so tests see the controls as the constructor
        // leaves them, for example Edit1 with the text "Edit1".
        form.InterceptHandlers([this](const char* handler) { runs.push_back(handler); });
    }

    template <typename Control = QWidget>
    Control* Find(const std::string& name)
    {
        return Child<Control>(form, name);
    }

    // The focus widget by name; the tab bar stands for its tab control.
    std::string FocusName() const
    {
        QWidget* focus = QApplication::focusWidget();
        // A placeholder name makes a lost focus show up as an ordinary mismatch in the
        // comparisons.
        if (!focus) return "(none)";
        if (qobject_cast<QTabBar*>(focus)) focus = focus->parentWidget();
        return focus->objectName().toStdString();
    }

    // Switches by program, without the mouse events that ClickTab sends. A control must be on the
    // page shown before FocusOn can focus it.
    void ShowPage(int index) { Find<QTabWidget>("PageControl1")->setCurrentIndex(index); }

    // Gives the control the focus and forgets the handlers that this ran.
    void FocusOn(const std::string& name)
    {
        QWidget* control = Find(name);
        control->setFocus(Qt::OtherFocusReason);
        // Focus is granted only to an enabled, visible control in the active window, so ShowActive
        // and, where needed, ShowPage come first. On failure ASSERT_EQ leaves only this method:
        // the calling test goes on, with the list not cleared.
        ASSERT_EQ(QApplication::focusWidget(), control) << name;
        // Leaving the previous field may have run its exit handler, which is not part of the
        // action under test.
        runs.clear();
    }

    void ClickTab(int index)
    {
        // The click goes to the tab bar itself, with the tab's rectangle in the bar's own
        // coordinates, so it takes the same path as a user's click.
        QTabBar* bar = Find<QTabWidget>("PageControl1")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    Names runs;  // before the form: the hook writes here until the form is gone
    TForm1 form;
};

// ---- the window itself ----

TEST_F(Window, FixedSizeTitleColourAndFonts)
{
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.windowTitle(), "Ventaro");
    EXPECT_EQ(form.size(), QSize(812, 439));
    EXPECT_EQ(form.minimumSize(), QSize(812, 439));
    EXPECT_EQ(form.maximumSize(), QSize(812, 439));
    // With equal minimum and maximum sizes Qt clamps the request, so the window keeps 812 by 439.
    form.resize(900, 500);
    EXPECT_EQ(form.size(), QSize(812, 439));

    EXPECT_TRUE(form.autoFillBackground());
    EXPECT_EQ(form.palette().color(QPalette::Window), kMoneyGreen);
    auto* box = Find<QGroupBox>("GroupBox1");
    EXPECT_TRUE(box->autoFillBackground());
    // The box and the controls in it must report the box's blue, not the green of the form around
    // them.
    for (const char* inside : {"GroupBox1", "RadioButton2", "Label16"})
        EXPECT_EQ(Find(inside)->palette().color(QPalette::Window), kSkyBlue) << inside;

    // families() returns the requested fonts, not the one found, so this also holds where the font
    // is not installed.
    EXPECT_TRUE(form.font().families().contains("Times New Roman"));
    // pixelSize() is -1 for a font set in points, so the check fixes the unit as well as the
    // number.
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(Find("Edit1")->font().pixelSize(), 11);
    for (const char* value : {"Label1", "Label2", "Label3", "Label4"}) {
        EXPECT_TRUE(Find(value)->font().bold()) << value;
        EXPECT_EQ(Find(value)->font().pixelSize(), 12) << value;
    }
    EXPECT_FALSE(Find("Label11")->font().bold());
    EXPECT_EQ(Find("Memo1")->font().pixelSize(), 15);
}

TEST_F(Window, OpensOnProjectTabWithEmptySteamField)
{
    auto* tabs = Find<QTabWidget>("PageControl1");
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->currentWidget(), Find("TabSheet2"));
    EXPECT_EQ(tabs->tabText(0), "Steam Field");
    EXPECT_EQ(tabs->tabText(1), "Project");
    EXPECT_EQ(tabs->tabText(2), "Exploration");
    EXPECT_EQ(tabs->widget(0), Find("TabSheet1"));
    // findChildren searches all levels, so the first page must hold no widget at all, not even a
    // nested one.
    EXPECT_TRUE(Find("TabSheet1")->findChildren<QWidget*>().isEmpty());
    EXPECT_FALSE(Find<QStatusBar>("StatusBar1")->isSizeGripEnabled());
}

// ---- places and sizes ----

struct Place {
    std::string name;
    std::string parent;
    QRect rect;  // an empty size: a label, sized to its text
};

class ControlPlace : public Window, public ::testing::WithParamInterface<Place> {};

TEST_P(ControlPlace, MatchesLayout)
{
    const Place& place = GetParam();
    QWidget* control = Find(place.name);
    // A top-level widget has no parent, and the next line dereferences it.
    ASSERT_TRUE(control->parentWidget());
    EXPECT_EQ(control->parentWidget()->objectName().toStdString(), place.parent);
    // pos() is relative to the parent, so the table counts from the corner of the page or group
    // box. RadioButton1 at (4, 26) is measured from inside GroupBox1, not from the window.
    EXPECT_EQ(control->pos(), place.rect.topLeft());
    // A label's size depends on the font in use, so it is compared with its own size hint; the
    // other controls must match the table to the pixel.
    EXPECT_EQ(control->size(), place.rect.isEmpty() ? control->sizeHint() : place.rect.size());
}

// The zero width and height make isEmpty() true, which MatchesLayout takes as the sign to expect
// the size hint.
QRect Label(int x, int y) { return QRect(x, y, 0, 0); }

INSTANTIATE_TEST_SUITE_P(
    Layout, ControlPlace,
    ::testing::Values(
        Place{"PageControl1", "Form1", {0, 0, 812, 420}}, Place{"StatusBar1", "Form1", {0, 420, 812, 19}},
        Place{"Label8", "TabSheet2", Label(172, 9)}, Place{"Label11", "TabSheet2", Label(4, 26)},
        Place{"Label1", "TabSheet2", Label(121, 26)}, Place{"Edit1", "TabSheet2", {164, 26, 43, 22}},
        Place{"ScrollBar1", "TabSheet2", {215, 26, 105, 22}},
        Place{"ScrollBar2", "TabSheet2", {215, 60, 105, 23}}, Place{"Edit4", "TabSheet2", {327, 60, 43, 22}},
        Place{"Label4", "TabSheet2", Label(121, 129)}, Place{"Edit7", "TabSheet2", {164, 129, 43, 22}},
        Place{"Edit15", "TabSheet2", {9, 155, 35, 22}}, Place{"Label21", "TabSheet2", Label(50, 156)},
        Place{"Edit13", "TabSheet2", {112, 155, 36, 22}}, Place{"Edit17", "TabSheet2", {263, 159, 35, 22}},
        Place{"GroupBox1", "TabSheet2", {0, 190, 372, 164}},
        Place{"RadioButton1", "GroupBox1", {4, 26, 75, 18}},
        Place{"RadioButton3", "GroupBox1", {4, 78, 66, 18}}, Place{"Label16", "GroupBox1", Label(181, 9)},
        Place{"TrackBar1", "GroupBox1", {101, 28, 36, 108}},
        Place{"TrackBar4", "GroupBox1", {198, 28, 49, 108}},
        Place{"TrackBar8", "GroupBox1", {330, 28, 33, 108}}, Place{"Label5", "GroupBox1", Label(112, 138)},
        Place{"Label7", "GroupBox1", Label(345, 138)}, Place{"Edit9", "TabSheet2", {83, 359, 39, 22}},
        Place{"Edit11", "TabSheet2", {468, 360, 36, 22}}, Place{"Label20", "TabSheet2", Label(338, 362)},
        Place{"Edit18", "TabSheet2", {585, 362, 35, 22}}, Place{"Button1", "TabSheet2", {638, 360, 80, 27}},
        Place{"Button2", "TabSheet2", {724, 360, 80, 27}}, Place{"Chart1", "TabSheet2", {379, 0, 423, 354}},
        Place{"Label23", "TabSheet3", Label(9, 9)}, Place{"Edit12", "TabSheet3", {129, 9, 43, 21}},
        Place{"Edit16", "TabSheet3", {129, 43, 43, 21}}, Place{"Button3", "TabSheet3", {9, 78, 80, 26}},
        Place{"Button4", "TabSheet3", {103, 78, 81, 26}}, Place{"Chart2", "TabSheet3", {190, 9, 423, 345}},
        Place{"Memo1", "TabSheet3", {629, 9, 147, 345}}),
    [](const auto& info) { return info.param.name; });

class ValueLabel : public Window, public ::testing::WithParamInterface<const char*> {};

TEST_P(ValueLabel, GrowsAndShrinksWithItsText)
{
    auto* label = Find<AutoSizeLabel>(GetParam());
    const QPoint corner = label->pos();
    // The width at this point is that of the placeholder, the label's own name, such as "Label1".
    // The two texts set below are one longer and one shorter than that.
    const int placeholderWidth = label->width();

    label->setText("123456.789");
    const int longWidth = label->width();
    EXPECT_GT(longWidth, placeholderWidth);
    EXPECT_EQ(label->size(), label->sizeHint());

    label->setText("7");
    EXPECT_LT(label->width(), placeholderWidth);
    EXPECT_EQ(label->size(), label->sizeHint());
    // Growth must go to the right and down only; a label that was centred or right-aligned on its
    // place would move its corner.
    EXPECT_EQ(label->pos(), corner);
}

// The value labels' face is a stand-in where "MS Sans Serif" is missing: one as narrow as the
// original keeps even the placeholder text clear of the low-limit field beside it.
TEST_P(ValueLabel, KeepsClearOfItsLimitField)
{
    auto* label = Find<AutoSizeLabel>(GetParam());
    // Character 5 of the label's name is its digit, and the low-limit fields have the odd numbers:
    // "Label3" gives 2 * 3 - 1 = 5, so Edit5, and "Label1" gives Edit1.
    auto* field = Find<QLineEdit>("Edit" + std::to_string(2 * (GetParam()[5] - '0') - 1));
    // QRect::right() is left + width - 1, the label's last pixel column, so the label may reach
    // the field's first column but go no further.
    EXPECT_LE(label->geometry().right(), field->geometry().left()) << label->font().family().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Layout, ValueLabel, ::testing::Values("Label1", "Label2", "Label3", "Label4"),
                         [](const auto& info) { return std::string(info.param); });

// ---- initial state ----

struct Caption {
    std::string name;
    QString text;
};

// Gtest builds the table while it registers the tests, before any fixture exists, so the rows can
// name controls but not point to them.
std::vector<Caption> InitialTexts()
{
    // "1", nine blanks, then each of "2" to "5" followed by eight blanks, then "6".
    const QString years = "1" + QString(9, ' ') + "2" + QString(8, ' ') + "3" + QString(8, ' ') + "4" +
                          QString(8, ' ') + "5" + QString(8, ' ') + "6";
    // The blanks at the start, at the end and inside these captions count, since IsExact compares
    // whole strings: "Label12" has two blanks after its comma.
    std::vector<Caption> rows = {
        {"Label8", "Min"},
        {"Label9", "Max"},
        {"Label11", " Invest, M USD/MW"},
        {"Label12", "OM cost,  USD/kWh"},
        {"Label13", "Elec Price, USD/kWh"},
        {"Label14", "Mk Up, M USD/well "},
        {"Label21", "wells every "},
        {"Label22", "years"},
        {"Label25", "Price esc."},
        {"Label16", "Cost distribution by year"},
        {"Label15", "Max"},
        {"Label10", "Min"},
        {"Label5", years},
        {"Label6", "7"},
        {"Label7", "8"},
        {"Label17", "Capacity, MW"},
        {"Label18", "Capacity Factor"},
        {"Label19", "Tax"},
        {"Label20", "Commercial Period, years"},
        {"Label26", "Inflation rate"},
        {"Label23", "Portion of profit for exp."},
        {"Label24", "Max exp cost M USD"},
        {"GroupBox1", "Project duration"},
        {"Button1", "Calculate"},
        {"Button2", "Exit"},
        {"Button3", "Calculate"},
        {"Button4", "Exit"},
        {"Memo1", "Memo1"},
    };
    // Placeholders: the control's own name until the start-up fills them in.
    for (int i = 1; i <= 18; ++i) rows.push_back({"Edit" + std::to_string(i), "Edit" + QString::number(i)});
    for (int i = 1; i <= 4; ++i) rows.push_back({"Label" + std::to_string(i), "Label" + QString::number(i)});
    for (int i = 1; i <= 3; ++i)
        rows.push_back({"RadioButton" + std::to_string(i), "RadioButton" + QString::number(i)});
    return rows;
}

class InitialText : public Window, public ::testing::WithParamInterface<Caption> {};

TEST_P(InitialText, IsExact) { EXPECT_EQ(TextOf(Find(GetParam().name)), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(State, InitialText, ::testing::ValuesIn(InitialTexts()), RowName<Caption>);

// The digits and blanks add up to 1 + 9 for the first year, 4 * (1 + 8) for the next four and 1
// for the last: 10 + 36 + 1 = 47.
TEST_F(Window, YearNumbersAreFortySevenCharacters) { EXPECT_EQ(TextOf(Find("Label5")).size(), 47); }

TEST_F(Window, NoDurationSelectedAndOnlyTwoFieldsDisabled)
{
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"})
        EXPECT_FALSE(Find<QRadioButton>(name)->isChecked()) << name;
    // Anchored at both ends and with a number required, the pattern passes over the inner widgets
    // that Qt creates itself, such as the viewport of a text area, whose state is not fixed here.
    const QRegularExpression ours(
        "^(Edit|Label|Button|ScrollBar|TrackBar|RadioButton|Chart|Memo|GroupBox|"
        "TabSheet|PageControl|StatusBar)\\d+$");
    for (QWidget* control : form.findChildren<QWidget*>(ours)) {
        const QString name = control->objectName();
        const bool disabled = name == "Edit17" || name == "Edit18";
        // isEnabled() is also false when a parent is disabled, so a disabled page or group box
        // would fail here through the controls in it.
        EXPECT_EQ(control->isEnabled(), !disabled) << name.toStdString();
    }
}

TEST_F(Window, ListingIsReadOnlyWithVerticalScrollBar)
{
    testing::ShowActive(form);
    // Memo1 is on the third page, and a control on a hidden page cannot take the focus that the
    // key presses below need.
    ShowPage(2);
    auto* memo = Find<QPlainTextEdit>("Memo1");
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    FocusOn("Memo1");
    // A printable key and Delete cover both ways of changing text, adding and removing; the
    // placeholder must survive both.
    QTest::keyClicks(memo, "x");
    QTest::keyClick(memo, Qt::Key_Delete);
    EXPECT_EQ(memo->toPlainText(), "Memo1");
}

TEST_F(Window, DisabledFieldsTakeNoFocusAndNoInput)
{
    testing::ShowActive(form);
    // Edit9 holds the focus as a reference point: if a disabled field took it, FocusName would no
    // longer give Edit9.
    FocusOn("Edit9");
    for (const char* name : {"Edit17", "Edit18"}) {
        auto* field = Find<QLineEdit>(name);
        EXPECT_EQ(field->focusPolicy(), Qt::NoFocus) << name;
        // The field is tried by program, by mouse and by key. Its text must still be the
        // placeholder, which equals its name.
        field->setFocus();
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, "5");
        EXPECT_EQ(FocusName(), "Edit9") << name;
        EXPECT_EQ(field->text(), name);
    }
}

struct SliderSetup {
    std::string name;
    Qt::Orientation orientation;
    int maximum;
    int value;
    int pageStep;
};

class SliderSettings : public Window, public ::testing::WithParamInterface<SliderSetup> {};

TEST_P(SliderSettings, RangePositionAndSteps)
{
    const SliderSetup& setup = GetParam();
    // QAbstractSlider is the common base of QScrollBar and QSlider, so one test covers both kinds
    // of row.
    auto* slider = Find<QAbstractSlider>(setup.name);
    EXPECT_EQ(slider->orientation(), setup.orientation);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), setup.maximum);
    EXPECT_EQ(slider->value(), setup.value);
    EXPECT_EQ(slider->singleStep(), 1);
    EXPECT_EQ(slider->pageStep(), setup.pageStep);
    // A QScrollBar takes no focus by default, so for the value sliders this policy has to be set
    // explicitly, or Tab and the arrow keys would not reach them.
    EXPECT_EQ(slider->focusPolicy(), Qt::StrongFocus);
    // The cast gives null for a QScrollBar, which has no tick marks, so those rows skip the two
    // checks.
    if (auto* year = qobject_cast<QSlider*>(slider)) {
        EXPECT_EQ(year->tickPosition(), QSlider::TicksRight);
        EXPECT_EQ(year->tickInterval(), 1);
    }
}

std::vector<SliderSetup> Sliders()
{
    // The value sliders run from 0 to 100, start at 0 and page by 1; the year sliders run from 0
    // to 17, start at 1 and page by 2.
    std::vector<SliderSetup> rows;
    for (int i = 1; i <= 4; ++i) rows.push_back({"ScrollBar" + std::to_string(i), Qt::Horizontal, 100, 0, 1});
    for (int i = 1; i <= 8; ++i) rows.push_back({"TrackBar" + std::to_string(i), Qt::Vertical, 17, 1, 2});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(State, SliderSettings, ::testing::ValuesIn(Sliders()), RowName<SliderSetup>);

TEST_F(Window, YearSliderHasZeroAtTheTop)
{
    testing::ShowActive(form);
    auto* slider = Find<QSlider>("TrackBar3");
    const auto handleHeightAt = [slider](int value) {
        slider->setValue(value);
        const QPoint handle = HandleCentre(*slider);
        // Pressing there must grab the handle, or the rectangle is not the one drawn.
        QTest::mousePress(slider, Qt::LeftButton, {}, handle);
        EXPECT_TRUE(slider->isSliderDown()) << value;
        QTest::mouseRelease(slider, Qt::LeftButton, {}, handle);
        return handle.y();
    };
    // Widget coordinates grow downwards, so the smaller y is the higher handle. Each call sets its
    // own value first, so the result does not depend on which argument is evaluated first.
    EXPECT_LT(handleHeightAt(0), handleHeightAt(17));
}

// ---- tab order ----

struct TabWalk {
    std::string name;
    int page;
    std::string start;
    Qt::Key key;
    Names focus;  // after each key press
    Names runs;   // exit handlers that the walk ran
};

class TabOrder : public Window, public ::testing::WithParamInterface<TabWalk> {};

TEST_P(TabOrder, FollowsLayout)
{
    const TabWalk& walk = GetParam();
    testing::ShowActive(form);
    ShowPage(walk.page);
    FocusOn(walk.start);
    Names focus;
    // One key press is made for each expected entry, so the length of the row sets the length of
    // the walk. The forward project row has 30 entries and ends on Button1, where it started: a
    // full round, in which no stop is left out unnoticed.
    for (std::size_t i = 0; i < walk.focus.size(); ++i) {
        // The key goes to whichever control has the focus now; sending it to the start control
        // each time would not follow the chain.
        QTest::keyClick(QApplication::focusWidget(), walk.key);
        focus.push_back(FocusName());
    }
    EXPECT_EQ(focus, walk.focus);
    // The whole list is compared, so a slider or button that ran a handler merely because Tab
    // passed through it would also fail the row.
    EXPECT_EQ(runs, walk.runs);
}

// Disabled Edit17 and Edit18, and the charts, never take the focus. In the duration group Tab
// enters one button (the one last focused, RadioButton1 before any) and the next Tab leaves it.
INSTANTIATE_TEST_SUITE_P(
    Keys, TabOrder,
    ::testing::Values(
        TabWalk{
            "ProjectForward",
            1,
            "Button1",
            Qt::Key_Tab,
            {"Button2",    "Edit1",        "ScrollBar1", "Edit2",      "Edit3",        "Edit4",
             "ScrollBar2", "Edit5",        "Edit6",      "ScrollBar3", "Edit7",        "ScrollBar4",
             "Edit8",      "Edit9",        "Edit10",     "Edit11",     "Edit13",       "Edit14",
             "Edit15",     "RadioButton1", "TrackBar1",  "TrackBar2",  "TrackBar3",    "TrackBar4",
             "TrackBar5",  "TrackBar6",    "TrackBar7",  "TrackBar8",  "PageControl1", "Button1"},
            {"Edit1Exit", "Edit2Exit", "Edit3Exit", "Edit4Exit", "Edit5Exit", "Edit6Exit", "Edit7Exit",
             "Edit8Exit", "Edit9Exit", "Edit10Exit", "Edit11Exit", "Edit13Exit", "Edit14Exit", "Edit15Exit"}},
        TabWalk{"ProjectBackward",
                1,
                "Edit3",
                Qt::Key_Backtab,
                {"Edit2", "ScrollBar1", "Edit1", "Button2", "Button1", "PageControl1", "TrackBar8"},
                {"Edit3Exit", "Edit2Exit", "Edit1Exit"}},
        TabWalk{"ExplorationForward",
                2,
                "Edit16",
                Qt::Key_Tab,
                {"Edit12", "Button3", "Memo1", "Button4", "PageControl1", "Edit16"},
                {}},
        TabWalk{"ExplorationBackward",
                2,
                "Edit16",
                Qt::Key_Backtab,
                {"PageControl1", "Button4", "Memo1", "Button3", "Edit12", "Edit16"},
                {}}),
    RowName<TabWalk>);

TEST_F(Window, TabEntersDurationGroupAtButtonLastFocused)
{
    testing::ShowActive(form);
    // The click both selects the button and gives it the focus, which is then moved away so that
    // Tab has to find its way back into the group.
    QTest::mouseClick(Find("RadioButton2"), Qt::LeftButton);
    ASSERT_EQ(FocusName(), "RadioButton2");
    FocusOn("Edit15");
    Names focus;
    // Two steps forward and two back from Edit15 enter and leave the group from either side;
    // RadioButton2 must be the entry point both times, not the first or last button of the group.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        focus.push_back(FocusName());
    }
    EXPECT_EQ(focus, Names({"RadioButton2", "TrackBar1", "RadioButton2", "Edit15"}));
}

// ---- exit from a field ----

struct Exit {
    std::string field;
    std::string handler;
    std::string name;
};

std::vector<Exit> Exits()
{
    std::vector<Exit> rows;
    // Edit12 and Edit16 have no row because the exploration walks in TabOrder pass through them
    // without running any handler; Edit17 and Edit18 are disabled and cannot be left.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15}) {
        const std::string field = "Edit" + std::to_string(i);
        rows.push_back({field, field + "Exit", field});
    }
    return rows;
}

class FieldExit : public Window, public ::testing::WithParamInterface<Exit> {
protected:
    // The window must be active for the fields to get the focus. It opens on the project page,
    // which holds these fields, so no page switch is needed.
    void SetUp() override { testing::ShowActive(form); }
};

TEST_P(FieldExit, RunsWhenFocusMovesByTab)
{
    FocusOn(GetParam().field);
    QTest::keyClick(Find(GetParam().field), Qt::Key_Tab);
    EXPECT_EQ(runs, Names({GetParam().handler}));
}

TEST_P(FieldExit, RunsBeforeClickOfButtonPressed)
{
    FocusOn(GetParam().field);
    QTest::mouseClick(Find("Button1"), Qt::LeftButton);
    // Qt moves the focus on the mouse press and reports the click on the release, so the field's
    // handler has to come first in the list.
    EXPECT_EQ(runs, Names({GetParam().handler, "Button1Click"}));
}

TEST_P(FieldExit, RunsOnceWhenTabSwitches)
{
    FocusOn(GetParam().field);
    ClickTab(2);
    ASSERT_EQ(Find<QTabWidget>("PageControl1")->currentIndex(), 2);
    // Going back must add nothing: leaving the page ran the handler once, and neither hiding nor
    // showing the page again may repeat it.
    ClickTab(1);
    EXPECT_EQ(runs, Names({GetParam().handler}));
}

TEST_P(FieldExit, NotOnTypingOrTextSetByProgram)
{
    FocusOn(GetParam().field);
    auto* field = Find<QLineEdit>(GetParam().field);
    // Typing and setText both change the text while the focus stays where it is; the handler
    // belongs to leaving the field, not to editing it.
    QTest::keyClicks(field, "12");
    field->setText("3");
    EXPECT_EQ(FocusName(), GetParam().field);
    EXPECT_TRUE(runs.empty());
}

TEST_P(FieldExit, ReturnRunsItThenCalculateAndKeepsFocus)
{
    FocusOn(GetParam().field);
    QTest::keyClick(Find(GetParam().field), Qt::Key_Return);
    // Qt has separate codes for the main Return key and the Enter key of the keypad, so both are
    // pressed. Each must give the pair of exit handler and calculation, in that order.
    QTest::keyClick(Find(GetParam().field), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(runs, Names({GetParam().handler, "Button1Click", GetParam().handler, "Button1Click"}));
    EXPECT_EQ(FocusName(), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Events, FieldExit, ::testing::ValuesIn(Exits()), RowName<Exit>);

struct FocusLoss {
    std::string name;
    Qt::FocusReason reason;
    // Tells whether losing the focus for this reason counts as leaving the field and so runs its
    // exit handler.
    bool exits;
};

class FocusLossReason : public Window, public ::testing::WithParamInterface<FocusLoss> {};

// The focus-out event as Qt delivers it for each cause.
TEST_P(FocusLossReason, ExitsOnlyForAnotherControl)
{
    QFocusEvent focusOut(QEvent::FocusOut, GetParam().reason);
    // sendEvent delivers the event at once and straight to the field, so the reason can be chosen
    // freely and the window need not be shown or active. Only the reaction to the reason is
    // tested; the focus does not really move.
    QApplication::sendEvent(Find("Edit9"), &focusOut);
    EXPECT_EQ(runs, GetParam().exits ? Names({"Edit9Exit"}) : Names());
}

// Another active window, a popup or the menu bar takes the focus only for a time, with the field
// still the current one in its window, so those rows expect no exit.
INSTANTIATE_TEST_SUITE_P(Events, FocusLossReason,
                         ::testing::Values(FocusLoss{"Tab", Qt::TabFocusReason, true},
                                           FocusLoss{"Backtab", Qt::BacktabFocusReason, true},
                                           FocusLoss{"Mouse", Qt::MouseFocusReason, true},
                                           FocusLoss{"Shortcut", Qt::ShortcutFocusReason, true},
                                           FocusLoss{"Other", Qt::OtherFocusReason, true},
                                           FocusLoss{"WindowDeactivated", Qt::ActiveWindowFocusReason, false},
                                           FocusLoss{"Popup", Qt::PopupFocusReason, false},
                                           FocusLoss{"MenuBar", Qt::MenuBarFocusReason, false}),
                         RowName<FocusLoss>);

TEST_F(Window, NoExitWhileAnotherWindowIsActive)
{
    testing::ShowActive(form);
    FocusOn("Edit9");
    QWidget other;
    // Activating a second top-level window takes the focus from Edit9 without another control of
    // the form receiving it.
    testing::ShowActive(other);
    EXPECT_TRUE(runs.empty());
    testing::ShowActive(form);
    EXPECT_EQ(FocusName(), "Edit9");
    EXPECT_TRUE(runs.empty());
    // A real exit afterwards must still run the handler, and only once, so the suppressed loss was
    // neither stored up nor did it switch the handler off.
    QTest::keyClick(Find("Edit9"), Qt::Key_Tab);
    EXPECT_EQ(runs, Names({"Edit9Exit"}));
}

// ---- clicks ----

struct Click {
    std::string button;
    int page;
};

class ButtonClick : public Window, public ::testing::WithParamInterface<Click> {};

TEST_P(ButtonClick, MouseSpaceAndReturnRunHandlerButNotWhileDisabled)
{
    testing::ShowActive(form);
    // Button3 and Button4 are on the third page and can be clicked or focused only while it is
    // shown.
    ShowPage(GetParam().page);
    auto* button = Find<QPushButton>(GetParam().button);
    const std::string handler = GetParam().button + "Click";
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(FocusName(), GetParam().button);
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    // One entry for each of the three ways, mouse, Space and Return: a key handled twice or not at
    // all changes the count.
    EXPECT_EQ(runs, Names({handler, handler, handler}));

    runs.clear();
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(runs.empty());
}

INSTANTIATE_TEST_SUITE_P(Events, ButtonClick,
                         ::testing::Values(Click{"Button1", 1}, Click{"Button2", 1}, Click{"Button3", 2},
                                           Click{"Button4", 2}),
                         [](const auto& info) { return info.param.button; });

// Return in an input presses its own page's "Calculate"; the project one only once enabled.
TEST_F(Window, ReturnInInputPressesCalculateOfItsPage)
{
    testing::ShowActive(form);
    const std::pair<const char*, int> inputs[] = {
        {"Edit16", 2}, {"Edit12", 2}, {"ScrollBar2", 1}, {"TrackBar3", 1}};
    for (const auto& [input, page] : inputs) {
        // The page comes before the focus, since a control on a hidden page cannot take it;
        // FocusOn then empties the list, so every round starts afresh.
        ShowPage(page);
        FocusOn(input);
        QTest::keyClick(Find(input), Qt::Key_Return);
        EXPECT_EQ(runs, Names({page == 2 ? "Button3Click" : "Button1Click"})) << input;
    }
    // The last two inputs in the table are on page 1, so that page is still shown and TrackBar3
    // can take the focus again.
    Find("Button1")->setEnabled(false);
    FocusOn("TrackBar3");
    QTest::keyClick(Find("TrackBar3"), Qt::Key_Return);
    EXPECT_TRUE(runs.empty());
}

TEST_F(Window, ControlTabSwitchesPagesBothWays)
{
    testing::ShowActive(form);
    FocusOn("Edit9");
    std::vector<int> pages;
    auto* tabs = Find<QTabWidget>("PageControl1");
    // Shift with Tab arrives in Qt as Key_Backtab, so the backward steps use that key. Starting
    // from page 1, the walk goes to 2, wraps to 0, wraps back to 2 and ends on 1.
    for (QKeyCombination key :
         {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab,
          Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab}) {
        // The focus may move to another control when the page changes, so the target is looked up
        // again for every press.
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        pages.push_back(tabs->currentIndex());
    }
    EXPECT_EQ(pages, std::vector<int>({2, 0, 2, 1}));
}

TEST_F(Window, DurationHandlerRunsOnceForButtonNewlySelected)
{
    testing::ShowActive(form);
    struct Step {
        const char* what;
        std::function<void()> act;
        // The expected list for this step alone; the name hides nothing in the loop below, where
        // runs is the fixture's record and step.runs the expectation.
        Names runs;
    };
    const auto click = [this](const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); };
    // The order matters, as each step starts from the selection the last one left: a click on a
    // button already selected runs nothing, and Up from RadioButton3 lands on RadioButton2.
    // Selection by program counts the same as selection by the user.
    const std::vector<Step> steps = {
        {"user selects 7 years", [&] { click("RadioButton2"); }, {"RadioButton2Click"}},
        {"user clicks 7 years again", [&] { click("RadioButton2"); }, {}},
        {"user selects 8 years", [&] { click("RadioButton3"); }, {"RadioButton3Click"}},
        {"arrow key selects 7 years",
         [&] { QTest::keyClick(Find("RadioButton3"), Qt::Key_Up); },
         {"RadioButton2Click"}},
        {"program selects 6 years",
         [&] { Find<QRadioButton>("RadioButton1")->setChecked(true); },
         {"RadioButton1Click"}},
        {"program selects 6 years again", [&] { Find<QRadioButton>("RadioButton1")->setChecked(true); }, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Cleared before each action, so a handler that ran in one step cannot be counted in the
        // next.
        runs.clear();
        step.act();
        EXPECT_EQ(runs, step.runs);
    }
}

// ---- sliders ----

struct SliderWire {
    std::string slider;
    std::string handler;
};

class SliderChange : public Window, public ::testing::WithParamInterface<SliderWire> {
protected:
    void SetUp() override { testing::ShowActive(form); }
};

TEST_P(SliderChange, RunsOnEveryChangeByProgramAndOnlyThen)
{
    auto* slider = Find<QAbstractSlider>(GetParam().slider);
    const Names once = {GetParam().handler};
    // 5 lies within the range of both kinds of slider and differs from their starting values of 0
    // and 1, so it is a real change for every row.
    slider->setValue(5);
    EXPECT_EQ(runs, once);
    // Setting the value it already has is no change, and Qt sends no signal for it.
    slider->setValue(5);
    EXPECT_EQ(runs, once);
    slider->setRange(0, 3);  // holds the position within the new range: 5 becomes 3
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(runs, Names(2, GetParam().handler));
    // Widening the range leaves the value at 3, so the list must still have its two entries.
    slider->setRange(0, 10);
    EXPECT_EQ(runs, Names(2, GetParam().handler));
}

// Pairs each slider with its handler by number: ("TrackBar", 8) gives TrackBar1 with
// TrackBar1Change up to TrackBar8 with TrackBar8Change.
std::vector<SliderWire> SliderWires(const std::string& kind, int count)
{
    std::vector<SliderWire> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({kind + std::to_string(i), kind + std::to_string(i) + "Change"});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(ValueSliders, SliderChange, ::testing::ValuesIn(SliderWires("ScrollBar", 4)),
                         [](const auto& info) { return info.param.slider; });
INSTANTIATE_TEST_SUITE_P(YearSliders, SliderChange, ::testing::ValuesIn(SliderWires("TrackBar", 8)),
                         [](const auto& info) { return info.param.slider; });

// Derives from SliderChange for its SetUp. Gtest registers tests by suite name, so the tests of
// the base suite are not run again here.
class YearSliderActionEnd : public SliderChange {};

TEST_P(YearSliderActionEnd, RunsAtEndOfEachMouseOrKeyActionEvenUnmoved)
{
    auto* slider = Find<QSlider>(GetParam().slider);
    // The change itself runs the handler, so the list is cleared after it, and what remains comes
    // from the mouse alone.
    slider->setValue(8);
    runs.clear();

    const QPoint handle = HandleCentre(*slider);
    QTest::mousePress(slider, Qt::LeftButton, {}, handle);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, handle);
    EXPECT_EQ(slider->value(), 8);
    // The value has not changed, so this one run can only come from the release of the handle.
    EXPECT_EQ(runs, Names({GetParam().handler}));

    runs.clear();
    QTest::mouseClick(slider, Qt::RightButton, {}, handle);
    // The last argument marks the event as auto-repeat: a release reported while the key is still
    // held down, which does not end the action. The right button does not start one either.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(slider, &repeated);
    EXPECT_TRUE(runs.empty());

    slider->setValue(0);
    runs.clear();
    QTest::keyClick(slider, Qt::Key_Home);  // already at the top: only the end of the action
    EXPECT_EQ(runs, Names({GetParam().handler}));
}

INSTANTIATE_TEST_SUITE_P(YearSliders, YearSliderActionEnd, ::testing::ValuesIn(SliderWires("TrackBar", 8)),
                         [](const auto& info) { return info.param.slider; });

TEST_F(Window, ValueSliderTroughClickRunsHandlerOnce)
{
    testing::ShowActive(form);
    auto* slider = Find<QScrollBar>("ScrollBar2");
    // At value 0 the handle is at the left end, so the middle of the bar is trough to the right of
    // it and the click asks for one page step up.
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, slider->height() / 2));
    EXPECT_EQ(slider->value(), 1);  // one page step of 1 towards the click
    EXPECT_EQ(runs, Names({"ScrollBar2Change"}));
}

struct SliderKey {
    std::string name;
    std::string slider;
    Qt::Key key;
    int start;
    int value;
    // How many times the slider's handler must run, counting both changes and the release of the
    // key.
    int runs;
};

class SliderKeys : public Window, public ::testing::WithParamInterface<SliderKey> {};

TEST_P(SliderKeys, MoveAsSystemSlidersDo)
{
    const SliderKey& row = GetParam();
    testing::ShowActive(form);
    auto* slider = Find<QAbstractSlider>(row.slider);
    // Setting the start value may itself run the handler; FocusOn clears the list, so it has to
    // come after this line.
    slider->setValue(row.start);
    FocusOn(row.slider);
    QTest::keyClick(slider, row.key);
    EXPECT_EQ(slider->value(), row.value);
    // Builds a list of row.runs copies of the handler's name. YearPageDown goes from 5 to 7 and
    // expects two, one for the change and one for the release; YearDownAtBottom stays at 17 and
    // expects only the release; YearLetter expects an empty list.
    EXPECT_EQ(runs, Names(row.runs, row.slider + "Change"));
}

// A value slider runs its handler once per change; a year slider once per change and once more
// when the key is released.
INSTANTIATE_TEST_SUITE_P(
    Keys, SliderKeys,
    ::testing::Values(SliderKey{"ValueRight", "ScrollBar1", Qt::Key_Right, 5, 6, 1},
                      SliderKey{"ValueDown", "ScrollBar1", Qt::Key_Down, 5, 6, 1},
                      SliderKey{"ValueLeft", "ScrollBar1", Qt::Key_Left, 5, 4, 1},
                      SliderKey{"ValueUp", "ScrollBar1", Qt::Key_Up, 5, 4, 1},
                      SliderKey{"ValuePageDown", "ScrollBar1", Qt::Key_PageDown, 5, 6, 1},
                      SliderKey{"ValuePageUp", "ScrollBar1", Qt::Key_PageUp, 5, 4, 1},
                      SliderKey{"ValueHome", "ScrollBar1", Qt::Key_Home, 5, 0, 1},
                      SliderKey{"ValueEnd", "ScrollBar1", Qt::Key_End, 5, 100, 1},
                      SliderKey{"ValueLeftAtMinimum", "ScrollBar1", Qt::Key_Left, 0, 0, 0},
                      SliderKey{"YearDown", "TrackBar1", Qt::Key_Down, 5, 6, 2},
                      SliderKey{"YearUp", "TrackBar1", Qt::Key_Up, 5, 4, 2},
                      SliderKey{"YearRight", "TrackBar1", Qt::Key_Right, 5, 6, 2},
                      SliderKey{"YearLeft", "TrackBar1", Qt::Key_Left, 5, 4, 2},
                      SliderKey{"YearPageDown", "TrackBar1", Qt::Key_PageDown, 5, 7, 2},
                      SliderKey{"YearPageUp", "TrackBar1", Qt::Key_PageUp, 5, 3, 2},
                      SliderKey{"YearEnd", "TrackBar1", Qt::Key_End, 5, 17, 2},
                      SliderKey{"YearDownAtBottom", "TrackBar1", Qt::Key_Down, 17, 17, 1},
                      SliderKey{"YearLetter", "TrackBar1", Qt::Key_A, 5, 5, 0}),
    RowName<SliderKey>);

// ---- what the calculation reads ----

TEST_F(Window, ReadsControlsByName)
{
    // The form is read through the ProjectInputs interface, so the calls below are those open to
    // code that knows only that interface.
    const ProjectInputs& inputs = form;
    EXPECT_EQ(inputs.Text("Label3"), "Label3");
    // The leading blank must come back unchanged: Text returns what the field holds, without
    // trimming it.
    Find<QLineEdit>("Edit12")->setText(" 0.25");
    EXPECT_EQ(inputs.Text("Edit12"), " 0.25");
    EXPECT_FALSE(inputs.Checked("RadioButton2"));
    Find<QRadioButton>("RadioButton2")->setChecked(true);
    EXPECT_TRUE(inputs.Checked("RadioButton2"));
    // The year sliders start at 1 and the value sliders at 0, and Position must read both kinds.
    EXPECT_EQ(inputs.Position("TrackBar6"), 1);
    Find<QSlider>("TrackBar6")->setValue(14);
    EXPECT_EQ(inputs.Position("TrackBar6"), 14);
    EXPECT_EQ(inputs.Position("ScrollBar4"), 0);
}

struct WrongKind {
    std::string name;
    // Makes one call that must fail. The result is dropped, because only the exception matters.
    std::function<void(const ProjectInputs&)> read;
};

class WrongControl : public Window, public ::testing::WithParamInterface<WrongKind> {};

// EXPECT_THROW also accepts classes derived from std::logic_error; a quiet default such as an
// empty text or 0 fails the row.
TEST_P(WrongControl, IsProgrammingError) { EXPECT_THROW(GetParam().read(form), std::logic_error); }

// The rows ask for a control of the wrong kind with each of the three readers, and once for a name
// that does not exist, as the fields end at Edit18.
INSTANTIATE_TEST_SUITE_P(
    Inputs, WrongControl,
    ::testing::Values(WrongKind{"TextOfButton", [](const ProjectInputs& in) { in.Text("Button1"); }},
                      WrongKind{"TextOfSlider", [](const ProjectInputs& in) { in.Text("ScrollBar1"); }},
                      WrongKind{"TextOfUnknown", [](const ProjectInputs& in) { in.Text("Edit19"); }},
                      WrongKind{"CheckedOfField", [](const ProjectInputs& in) { in.Checked("Edit1"); }},
                      WrongKind{"PositionOfRadio",
                                [](const ProjectInputs& in) { in.Position("RadioButton1"); }},
                      WrongKind{"PositionOfLabel", [](const ProjectInputs& in) { in.Position("Label1"); }}),
    RowName<WrongKind>);

// ---- guarded handlers ----

struct Trigger {
    std::string name;
    std::function<void(TForm1&)> act;
};

class GuardedHandler : public Window, public ::testing::WithParamInterface<Trigger> {};

TEST_P(GuardedHandler, ReportsErrorInsteadOfThrowingIntoQt)
{
    testing::ErrorRecorder recorder;
    testing::ShowActive(form);
    // Gives every trigger the same start. In the project tab order Button2 comes just before
    // Edit1, so the Exit row's first Tab enters that field and its second one leaves it.
    FocusOn("Button2");
    // Replaces the recording hook, so nothing is added to runs from here on. It is installed after
    // the focus has been placed, so that the setup cannot raise the error; Qt does not support
    // exceptions that pass through its event handling.
    form.InterceptHandlers([](const char*) { throw CalcError(msg::kOverflow); });
    GetParam().act(form);
    // The list must hold exactly one text, so an error that is lost and one that is reported twice
    // both fail.
    EXPECT_EQ(recorder.texts(), QStringList({"Floating point overflow."}));
}

// Each row reaches a handler by another route: a button click, the exit from a field and the
// release of a key on a year slider. The last sends no key press, so the slider does not move and
// only the end of the action can run the handler.
INSTANTIATE_TEST_SUITE_P(
    Events, GuardedHandler,
    ::testing::Values(
        Trigger{"Click", [](TForm1& form) { QTest::mouseClick(Child(form, "Button1"), Qt::LeftButton); }},
        Trigger{"Exit",
                [](TForm1& form) {
                    QTest::keyClick(Child(form, "Button2"), Qt::Key_Tab);  // into Edit1
                    QTest::keyClick(Child(form, "Edit1"), Qt::Key_Tab);    // and out of it
                }},
        Trigger{"YearSliderRelease",
                [](TForm1& form) { QTest::keyRelease(Child(form, "TrackBar2"), Qt::Key_Down); }}),
    RowName<Trigger>);

}  // namespace
}  // namespace ventaro
