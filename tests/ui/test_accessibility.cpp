// What a screen reader finds in the window: the accessibility tree walked as an assistive
// technology walks it, the figures the value sliders announce, and chart descriptions that follow
// each calculation.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "CashFlowChart.h"
#include "GuiTestSupport.h"
#include "Unit1.h"

namespace ventaro {
namespace {

struct Focusable {
    QString name;
    QString description;
    QObject* object;
};

// Every focusable control that the tree shows (hidden ones are left out, as a reader leaves them).
// A tab of the tab bar has no object of its own: it stands for the bar.
void Walk(QAccessibleInterface* node, std::vector<Focusable>& found)
{
    if (!node || node->state().invisible) return;
    if (node->state().focusable && node->object()) {
        found.push_back(
            {node->text(QAccessible::Name), node->text(QAccessible::Description), node->object()});
    }
    for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), found);
}

QString NameOf(QObject* object)
{
    return object->objectName().isEmpty() ? QString(object->metaObject()->className()) : object->objectName();
}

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
        pages->setCurrentIndex(page);
        std::vector<Focusable> controls;
        Walk(QAccessible::queryAccessibleInterface(form_.get()), controls);
        std::map<QString, QString> owners;
        for (const Focusable& control : controls) {
            const std::string what =
                NameOf(control.object).toStdString() + " on page " + std::to_string(page);
            EXPECT_FALSE(control.name.trimmed().isEmpty()) << what << " has no name";
            const auto [owner, fresh] = owners.emplace(control.name, NameOf(control.object));
            EXPECT_TRUE(fresh) << what << " has the name '" << control.name.toStdString() << "' of "
                               << owner->second.toStdString();
            auto* widget = qobject_cast<QWidget*>(control.object);
            if (widget && !qobject_cast<QTabBar*>(widget) && !qobject_cast<QTabWidget*>(widget))
                EXPECT_FALSE(widget->toolTip().isEmpty()) << what << " has no tooltip";
        }
        EXPECT_GE(controls.size(), page == 0 ? 1u : 6u) << "page " << page;
    }
}

TEST_F(Accessibility, NamesSayCaptionAndRow)
{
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
    slider->setValue(3);
    EXPECT_EQ(node->text(QAccessible::Value), "4.45");  // 4 + 3/10 of (5.5 - 4)
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 4.45);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), 4);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 5.5);

    value->setCurrentValue(5.2);  // nearest position is 8, at 5.2
    EXPECT_EQ(slider->value(), 8);
    EXPECT_EQ(node->text(QAccessible::Value), "5.2");
}

TEST_F(Accessibility, YearSliderAnnouncesTheWeightItGives)
{
    auto* slider = find<QSlider>("TrackBar1");
    QAccessibleInterface* node = interfaceOf("TrackBar1");
    ASSERT_NE(node->valueInterface(), nullptr);
    EXPECT_EQ(node->text(QAccessible::Value), "weight 1 of 17");  // at 16, just above Min
    node->valueInterface()->setCurrentValue(17);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(node->text(QAccessible::Value), "weight 17 of 17");
}

TEST_F(Accessibility, ChartsAreNamedByTitleAndDescriptionsFollowEachCalculation)
{
    QAccessibleInterface* project = interfaceOf("Chart1");
    QAccessibleInterface* exploration = interfaceOf("Chart2");
    EXPECT_EQ(project->text(QAccessible::Name), find<CashFlowChart>("Chart1")->title()->text().trimmed());
    EXPECT_EQ(project->text(QAccessible::Description),
              "Total investment 220 M USD. 36 years. Worst year 5: -71.92 M USD. Best year 7: 24.79 M USD.");
    const QString explorationBefore = exploration->text(QAccessible::Description);

    auto* capacity = find<QLineEdit>("Edit9");
    capacity->setFocus(Qt::OtherFocusReason);
    capacity->selectAll();
    QTest::keyClicks(capacity, "60");
    QTest::mouseClick(find<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_TRUE(project->text(QAccessible::Description).startsWith("Total investment 240 M USD. 36 years."));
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
