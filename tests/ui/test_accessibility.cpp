// What a screen reader finds in the window: the accessibility tree walked as an assistive
// technology walks it, the figures the value sliders announce, and chart descriptions that follow
// each calculation.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QHelpEvent>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolTip>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "CashFlowChart.h"
#include "GuiTestSupport.h"
#include "TestRows.h"
#include "accessibility/ScreenReaderEvents.h"
#include "Unit1.h"

namespace ventaro {
namespace {

using test::RowName;

// What one node said at the time of the walk. The object is not owned; it serves to name the
// control in failure messages and to reach its tooltip.
struct Focusable {
    QString name;
    QString description;
    QObject* object;
};

// Every focusable control that the tree shows (hidden ones are left out, as a reader leaves them).
// A tab of the tab bar has no object of its own: it stands for the bar.
void Walk(QAccessibleInterface* node, std::vector<Focusable>& found)
{
    // An invisible node ends the walk for its whole subtree, which is how the controls of the tab
    // pages not shown stay out.
    if (!node || node->state().invisible) return;
    if (node->state().focusable && node->object()) {
        found.push_back(
            {node->text(QAccessible::Name), node->text(QAccessible::Description), node->object()});
    }
    // Children are visited even when the node itself cannot take the focus, since plain containers
    // hold the fields.
    for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), found);
}

// Falls back to the class name, so that a failure message can still point at an object that was
// given no name.
QString NameOf(QObject* object)
{
    return object->objectName().isEmpty() ? QString(object->metaObject()->className()) : object->objectName();
}

// Each test gets a new window, taken through FormCreate and made active, so figures expected at
// start-up do not depend on the tests before.
class Accessibility : public ::testing::Test {
protected:
    void SetUp() override
    {
        form_ = std::make_unique<TForm1>();
        form_->FormCreate();
        testing::ShowActive(*form_);
    }

    template <typename Widget = QWidget>
    Widget* find(const char* name) const
    {
        // A missing control is recorded as a failure, but null is still returned to the caller.
        auto* widget = form_->findChild<Widget*>(name);
        if (!widget) ADD_FAILURE() << "no control " << name;
        return widget;
    }
    QAccessibleInterface* interfaceOf(const char* name) const
    {
        return QAccessible::queryAccessibleInterface(find(name));
    }

    std::unique_ptr<TForm1> form_;
};

TEST_F(Accessibility, EveryFocusableControlOnEachPageHasItsOwnNameAndATip)
{
    auto* pages = find<QTabWidget>("PageControl1");
    for (int page = 0; page < pages->count(); ++page) {
        // Only the current page's controls are visible to Walk, so each page has to be brought up
        // before its tree is read.
        pages->setCurrentIndex(page);
        std::vector<Focusable> controls;
        Walk(QAccessible::queryAccessibleInterface(form_.get()), controls);
        // Made anew for each page: a name must be unique within its page, while two pages may use
        // the same one.
        std::map<QString, QString> owners;
        for (const Focusable& control : controls) {
            const std::string what =
                NameOf(control.object).toStdString() + " on page " + std::to_string(page);
            EXPECT_FALSE(control.name.trimmed().isEmpty()) << what << " has no name";
            // On a duplicate, emplace keeps the first entry, so the message can tell which control
            // had the name before.
            const auto [owner, fresh] = owners.emplace(control.name, NameOf(control.object));
            EXPECT_TRUE(fresh) << what << " has the name '" << control.name.toStdString() << "' of "
                               << owner->second.toStdString();
            auto* widget = qobject_cast<QWidget*>(control.object);
            // The tab bar and the tab widget are excused from the tooltip rule, though not from
            // having a name of their own.
            if (widget && !qobject_cast<QTabBar*>(widget) && !qobject_cast<QTabWidget*>(widget)) {
                EXPECT_FALSE(widget->toolTip().isEmpty()) << what << " has no tooltip";
            }
        }
        // Guards against an empty walk, which would pass all the checks above without testing
        // anything.
        EXPECT_GE(controls.size(), page == 0 ? 1u : 6u) << "page " << page;
    }
}

TEST_F(Accessibility, NamesSayCaptionAndRow)
{
    // The two fields and the slider of one row share caption and unit, so the last word alone
    // tells them apart.
    for (const auto& [control, name] :
         std::map<const char*, const char*>{{"Edit1", "Investment, M USD per MW, minimum"},
                                            {"Edit2", "Investment, M USD per MW, maximum"},
                                            {"ScrollBar1", "Investment, M USD per MW, slider"},
                                            {"Edit9", "Capacity, MW"},
                                            {"TrackBar3", "Construction year 3, share of cost"}})
        EXPECT_EQ(interfaceOf(control)->text(QAccessible::Name), name) << control;
}

TEST_F(Accessibility, ValueSliderAnnouncesTheFigureItSets)
{
    auto* slider = find<QScrollBar>("ScrollBar1");
    QAccessibleInterface* node = interfaceOf("ScrollBar1");
    QAccessibleValueInterface* value = node->valueInterface();
    ASSERT_NE(value, nullptr);
    // First the slider moves and the interface is read; further down the interface is set and the
    // slider is read, which covers both directions.
    slider->setValue(3);
    EXPECT_EQ(node->text(QAccessible::Value), "4.45");  // 4 + 3/10 of (5.5 - 4)
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 4.45);
    // The limits are told in the figure's own unit, not as slider positions, to match the current
    // value.
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), 4);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 5.5);

    value->setCurrentValue(5.2);  // nearest position is 8, at 5.2
    EXPECT_EQ(slider->value(), 8);
    EXPECT_EQ(node->text(QAccessible::Value), "5.2");
}

// The start-up sliders weigh 1, 3, 3, 14, 17 and 14 (17 - position), 52 in all, of 4 x 55 = 220 M USD:
// year 1 has 1/52 of it (4.2 M USD), year 5 17/52 (71.9 M USD, the chart's worst year).
struct ShareCase {
    const char* name;
    const char* slider;
    const char* duration;  // the radio button clicked first, or none
    // Kept as text because it goes into the field as it stands, which lets a row try something
    // that is no number.
    const char* capacity;
    // The whole announced value; the description and the tooltip must repeat it word for word.
    const char* value;
};

class YearShareRows : public Accessibility, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(YearShareRows, YearSliderTellsItsYearsShareInPercentAndMUSD)
{
    const ShareCase& row = GetParam();
    // An empty string leaves the start-up duration alone. The first character is read here, so a
    // row must not hold a null pointer.
    if (*row.duration) QTest::mouseClick(find<QRadioButton>(row.duration), Qt::LeftButton);
    // No calculation is started afterwards: the announced share has to follow the field's text by
    // itself.
    find<QLineEdit>("Edit9")->setText(row.capacity);
    auto* slider = find<QSlider>(row.slider);
    QAccessibleInterface* node = interfaceOf(row.slider);
    EXPECT_EQ(node->text(QAccessible::Value), row.value);
    EXPECT_TRUE(node->text(QAccessible::Description).startsWith(QString(row.value) + ". Share of the construction cost"));

    // The event is sent straight to the slider, so the tooltip appears without waiting for the
    // mouse to rest there.
    QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), slider->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(slider, &tip);
    EXPECT_TRUE(QToolTip::text().endsWith(QStringLiteral("\nNow: %1.").arg(row.value))) << QToolTip::text().toStdString();
    QToolTip::hideText();
}

// Shares and amounts are rounded to one decimal: 17/52 is 32.69 %, told as 32.7, and 220 x 17/52
// is 71.92, told as 71.9. Without a valid capacity the percentage stays, as it rests on the
// weights alone, and the amount is dropped.
INSTANTIATE_TEST_SUITE_P(
    Accessibility, YearShareRows,
    ::testing::Values(ShareCase{"LightestYear", "TrackBar1", "", "55", "1.9 % of the investment, 4.2 M USD"},
                      ShareCase{"HeaviestYear", "TrackBar5", "", "55", "32.7 % of the investment, 71.9 M USD"},
                      // The seventh year weighs 1 more: 17/53 of 220 M USD.
                      ShareCase{"SevenYears", "TrackBar5", "RadioButton2", "55", "32.1 % of the investment, 70.6 M USD"},
                      ShareCase{"CapacityNoNumber", "TrackBar5", "", "abc", "32.7 % of the investment"}),
    RowName<ShareCase>);

// Six years of construction leave years 7 and 8 out: their hidden sliders have no share to tell,
// and the seventh tells one as soon as the duration takes it in.
TEST_F(Accessibility, AYearPastTheDurationTellsNoShare)
{
    for (const char* name : {"TrackBar7", "TrackBar8"}) {
        QAccessibleInterface* node = interfaceOf(name);
        EXPECT_FALSE(node->text(QAccessible::Value).contains("of the investment")) << name;
        EXPECT_FALSE(node->text(QAccessible::Description).contains("of the investment")) << name;
    }
    QTest::mouseClick(find<QRadioButton>("RadioButton2"), Qt::LeftButton);
    // Weight 1 of now 53 gives 1.89 % and 220/53 = 4.15 M USD, which rounds to the same text as
    // year 1 has with 52.
    EXPECT_EQ(interfaceOf("TrackBar7")->text(QAccessible::Value), "1.9 % of the investment, 4.2 M USD");
}

// Records the accessibility events the window tells while it lives.
class EventRecorder {
public:
    struct Event {
        QObject* object;
        QAccessible::Event type;
        // Filled for ValueChanged only; for other event types it stays an invalid QVariant.
        QVariant value;
    };
    EventRecorder() { previous_ = SetScreenReaderListener(&EventRecorder::record); }
    ~EventRecorder()
    {
        // The earlier listener returns before the list is emptied. The list is shared by all
        // recorders, so only one should live at a time.
        SetScreenReaderListener(previous_);
        events().clear();
    }
    static std::vector<Event>& events()
    {
        // Static because the listener is a plain static function with no recorder object to write
        // to.
        static std::vector<Event> recorded;
        return recorded;
    }
    static int count(QObject* object, QAccessible::Event type)
    {
        // Counts from the start of the recording, not since the last call, so later checks in a
        // test see the earlier events too.
        return static_cast<int>(std::count_if(events().begin(), events().end(), [&](const Event& e) {
            return e.object == object && e.type == type;
        }));
    }

private:
    static void record(QAccessibleEvent& event)
    {
        QVariant value;
        // The cast is valid only after the type check, since other events are not of the class
        // that carries a value.
        if (event.type() == QAccessible::ValueChanged)
            value = static_cast<QAccessibleValueChangeEvent&>(event).value();
        events().push_back({event.object(), event.type(), value});
    }
    ScreenReaderListener previous_;
};

TEST_F(Accessibility, AYearSliderMovedTellsItsNewShareAsItsValue)
{
    auto* slider = find<QSlider>("TrackBar1");
    QAccessibleInterface* node = interfaceOf("TrackBar1");
    // Created once the window is up, so that start-up events are not among those recorded.
    EventRecorder recorder;
    slider->setFocus(Qt::TabFocusReason);
    // Position 0 means weight 17 - 0 = 17, and the total grows from 52 to 68 because the slider
    // weighed 1 before.
    QTest::keyClick(slider, Qt::Key_Home);  // to the top: weight 17, 17/68 of the whole
    ASSERT_FALSE(recorder.events().empty());
    const EventRecorder::Event& last = recorder.events().back();
    EXPECT_EQ(last.object, slider);
    EXPECT_EQ(recorder.count(slider, QAccessible::DescriptionChanged), 1);
    // Searched from the back, so the value told last is the one that counts, whatever was told
    // before it.
    const auto told = std::find_if(recorder.events().rbegin(), recorder.events().rend(), [&](const auto& e) {
        return e.object == slider && e.type == QAccessible::ValueChanged;
    });
    ASSERT_NE(told, recorder.events().rend());
    // The event must carry the share in percent; the slider's raw position would be 0 here.
    EXPECT_DOUBLE_EQ(told->value.toDouble(), 25.0);
    EXPECT_DOUBLE_EQ(node->valueInterface()->currentValue().toDouble(), 25.0);

    node->valueInterface()->setCurrentValue(2.0);  // nearest: weight 1, 1/52 = 1.9 %
    // Weight 2 would already be 2/53 = 3.8 %, so weight 1 is nearest to 2 %, and it lies at
    // position 17 - 1 = 16.
    EXPECT_EQ(slider->value(), 16);
}

TEST_F(Accessibility, TheStatusBarTellsTheNewRatesAfterACalculationThatRanToItsEnd)
{
    auto* bar = find<QStatusBar>("StatusBar1");
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(bar);
    EXPECT_EQ(status->text(QAccessible::Name), bar->currentMessage());
    EventRecorder recorder;
    auto* capacity = find<QLineEdit>("Edit9");
    // Enters the text by key presses over the selected contents, as a user would, instead of
    // setting it from code.
    const auto type = [capacity](const char* text) {
        capacity->setFocus(Qt::OtherFocusReason);
        capacity->selectAll();
        QTest::keyClicks(capacity, text);
    };
    type("60");
    QTest::mouseClick(find<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_EQ(recorder.count(bar, QAccessible::DescriptionChanged), 1);
    const QString rates = status->text(QAccessible::Description);
    // The description joins both chart titles, each closed with a full stop, so it must agree with
    // what the charts show.
    EXPECT_EQ(rates, find<CashFlowChart>("Chart1")->title()->text().trimmed() + ". " +
                         find<CashFlowChart>("Chart2")->title()->text().trimmed() + ".");
    EXPECT_TRUE(rates.startsWith("Internal Rate of Return")) << rates.toStdString();

    // Without this recorder, the report caused by the invalid capacity would fail the test.
    testing::ErrorRecorder errors;
    type("abc");
    QTest::mouseClick(find<QPushButton>("Button1"), Qt::LeftButton);
    ASSERT_EQ(errors.texts().size(), 1);
    // The count still includes the first calculation, so 1 means that the failed one added
    // nothing.
    EXPECT_EQ(recorder.count(bar, QAccessible::DescriptionChanged), 1);  // no new rates to tell
    EXPECT_GE(recorder.count(bar, QAccessible::NameChanged), 1);         // the message said so
    EXPECT_EQ(status->text(QAccessible::Name), bar->currentMessage());
}

TEST_F(Accessibility, ChartsAreNamedByTitleAndDescriptionsFollowEachCalculation)
{
    QAccessibleInterface* project = interfaceOf("Chart1");
    QAccessibleInterface* exploration = interfaceOf("Chart2");
    EXPECT_EQ(project->text(QAccessible::Name), find<CashFlowChart>("Chart1")->title()->text().trimmed());
    // The investment is 4 x 55 = 220, and the worst year is year 5 with its 17/52 of it, 71.92, as
    // an outflow.
    EXPECT_EQ(project->text(QAccessible::Description),
              "Total investment 220 M USD. 36 years. Worst year 5: -71.92 M USD. Best year 7: 24.79 M USD.");
    const QString explorationBefore = exploration->text(QAccessible::Description);

    auto* capacity = find<QLineEdit>("Edit9");
    capacity->setFocus(Qt::OtherFocusReason);
    capacity->selectAll();
    QTest::keyClicks(capacity, "60");
    QTest::mouseClick(find<QPushButton>("Button1"), Qt::LeftButton);
    // 4 x 60 = 240. Only the beginning is compared, as the worst and best years' amounts change
    // with the capacity.
    EXPECT_TRUE(project->text(QAccessible::Description).startsWith("Total investment 240 M USD. 36 years."));
    // The text before is the yardstick here: it is enough that the second chart's description did
    // not stay stale.
    EXPECT_NE(exploration->text(QAccessible::Description), explorationBefore);
    EXPECT_EQ(exploration->text(QAccessible::Name), find<CashFlowChart>("Chart2")->title()->text().trimmed());
}

TEST_F(Accessibility, ListingSaysWhatItsColumnsAre)
{
    QAccessibleInterface* listing = interfaceOf("Memo1");
    EXPECT_EQ(listing->text(QAccessible::Name), "Yearly listing");
    EXPECT_TRUE(listing->text(QAccessible::Description).contains("the year, the project cash flow"));
}

}  // namespace
}  // namespace ventaro
