/*
 * Gives Qt's accessibility layer its own interfaces for sliders and charts, and names the window's
 * controls. CreateInterface picks the class for an object when Qt asks; the interface then reads
 * labels, fields and captions at each query, so it holds no copy that could go stale. Sliders find
 * their label and limit fields through dynamic properties, which AnnounceFigureOf sets and Linked
 * reads back. Those properties must be set before the slider's interface is first requested,
 * because they also decide which class it gets. Changes of figures and captions go out as events
 * through Tell.
 */
#include "AccessibleControls.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

#include "CashFlowChart.h"
#include "ChartDescription.h"
#include "InputDescriptions.h"
#include "YearSlider.h"
#include "accessibility/ScreenReaderEvents.h"
#include "accessibility/SpokenStatus.h"
#include "accessibility/YearShares.h"

namespace ventaro {
namespace {

// Names of the dynamic properties that lead from a slider to its label and limit fields.
// AnnounceFigureOf stores plain QObject pointers under them, without taking ownership.
constexpr const char* kFigureLabel = "ventaroFigureLabel";
constexpr const char* kLowField = "ventaroLowField";
constexpr const char* kHighField = "ventaroHighField";

// Gives nullptr when the property was never set or holds an object of another class: an unset
// property converts to a null QObject pointer, and qobject_cast passes null through.
template <typename Widget>
const Widget* Linked(const QObject& object, const char* property)
{
    return qobject_cast<const Widget*>(object.property(property).value<QObject*>());
}

// A number as the window shows it, or the fallback where the text is none.
double Figure(const QString& text, double fallback)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : fallback;
}

// Presents a slider by the figure in its linked label instead of its position. The value interface
// supplies numbers, and text() the label's wording.
class FigureSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit FigureSliderAccessible(QAbstractSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must come before the conversion to void*: with two base classes the value
        // interface lies at another address than the object's first base.
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) return figureText();
        return QAccessibleWidget::text(kind);
    }

    // Where the label holds no number, the slider's position stands in for it.
    QVariant currentValue() const override { return Figure(figureText(), slider()->value()); }
    QVariant minimumValue() const override { return limit(kLowField, slider()->minimum()); }
    QVariant maximumValue() const override { return limit(kHighField, slider()->maximum()); }
    QVariant minimumStepSize() const override
    {
        // At least one step, so a slider with an empty range doesn't divide by zero. The absolute
        // value keeps the step positive when the minimum field holds the larger number. Limits of
        // 4 and 5.5 over ten positions give 0.15.
        const int steps = std::max(1, slider()->maximum() - slider()->minimum());
        return std::abs(maximumValue().toDouble() - minimumValue().toDouble()) / steps;
    }

    // To the position whose figure lies nearest.
    void setCurrentValue(const QVariant& value) override
    {
        const double low = minimumValue().toDouble();
        const double high = maximumValue().toDouble();
        // Equal limits give each position the same figure and would make the division below one by
        // zero, so the slider stays put.
        if (low == high) return;
        // With limits 4 and 5.5 and ten positions from 0, a request for 4.95 gives a share of
        // 0.633 and rounds to position 6. Swapped limits work too, as both differences change
        // sign. A request beyond the limits ends at the slider's end, since setValue keeps to its
        // range.
        const double share = (value.toDouble() - low) / (high - low);
        const int span = slider()->maximum() - slider()->minimum();
        slider()->setValue(slider()->minimum() + static_cast<int>(std::lround(share * span)));
    }

private:
    QAbstractSlider* slider() const { return static_cast<QAbstractSlider*>(widget()); }

    QString figureText() const
    {
        const QLabel* label = Linked<QLabel>(*object(), kFigureLabel);
        return label ? label->text() : QString::number(slider()->value());
    }

    // The fallback, the slider's own limit, serves both when no field is linked and when the
    // field's text is not a number.
    double limit(const char* property, double fallback) const
    {
        const QLineEdit* field = Linked<QLineEdit>(*object(), property);
        return field ? Figure(field->text(), fallback) : fallback;
    }
};

// A year slider reads as its year's share of the investment, in percent and M USD.
class ShareSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ShareSliderAccessible(YearSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        // No share may be available for a slider; the standard texts then answer instead.
        const auto share = ShareOf(*slider());
        if (share && kind == QAccessible::Value) return ShareText(*share);
        if (share && kind == QAccessible::Description)
            return QStringLiteral("%1. %2").arg(ShareText(*share), slider()->toolTip());
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return percentAt(slider()->value()); }
    QVariant minimumValue() const override { return percentAt(lowest()); }
    // The scale runs backwards: the top position, the slider's minimum, carries the largest share,
    // so it supplies the maximum value here.
    QVariant maximumValue() const override { return percentAt(slider()->minimum()); }
    QVariant minimumStepSize() const override { return 0.1; }
    // To the position whose share lies nearest.
    void setCurrentValue(const QVariant& value) override
    {
        // Starting from the present position and replacing it only by a strictly closer one means
        // a tie with it doesn't move the slider. On a range of 0 to 17 the loop tries 0 to 16,
        // leaving out the bottom end.
        int nearest = slider()->value();
        for (int position = slider()->minimum(); position <= lowest(); ++position) {
            if (std::abs(percentAt(position) - value.toDouble()) < std::abs(percentAt(nearest) - value.toDouble()))
                nearest = position;
        }
        slider()->setValue(nearest);
    }

private:
    QAbstractSlider* slider() const { return static_cast<QAbstractSlider*>(widget()); }
    // The bottom end weighs nothing and no year rests there.
    int lowest() const { return slider()->maximum() - 1; }
    double percentAt(int position) const
    {
        const auto share = ShareAt(*slider(), position);
        return share ? share->percent : 0.0;
    }
};

// Composes name and description from the chart at each query, so they match the captions and bars
// of that moment.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(CashFlowChart* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto& chart = static_cast<const CashFlowChart&>(*widget());
        if (kind == QAccessible::Name) return ChartNameText(chart);
        if (kind == QAccessible::Description) return ChartDescriptionText(chart);
        return QAccessibleWidget::text(kind);
    }
};

// Qt's factory callback. The test for a linked label comes first, so such a slider reads as a
// figure whatever its class. A null result, which most widgets get, lets Qt go on to its standard
// interfaces. Qt owns what is returned.
QAccessibleInterface* CreateInterface(const QString&, QObject* object)
{
    if (auto* slider = qobject_cast<QAbstractSlider*>(object);
        slider && Linked<QLabel>(*slider, kFigureLabel))
        return new FigureSliderAccessible(slider);
    if (auto* slider = qobject_cast<YearSlider*>(object)) return new ShareSliderAccessible(slider);
    if (auto* chart = qobject_cast<CashFlowChart*>(object)) return new ChartAccessible(chart);
    return SpokenStatusInterface(object);
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(CreateInterface); }

void DescribeControls(QWidget& window)
{
    for (const InputDescription& input : InputDescriptions()) {
        // Entries whose control doesn't exist in this window are skipped.
        if (auto* control = window.findChild<QWidget*>(input.control)) {
            control->setAccessibleName(QString::fromUtf8(input.name));
            control->setToolTip(QString::fromUtf8(input.toolTip));
        }
    }
    // The tab widget and its bar are separate objects to a screen reader, so each gets a name.
    for (auto* pages : window.findChildren<QTabWidget*>()) {
        pages->setAccessibleName("Pages");
        pages->tabBar()->setAccessibleName("Page tabs");
    }
}

void AnnounceFigureOf(QAbstractSlider& slider, QLabel& value, QLineEdit& low, QLineEdit& high)
{
    // CreateInterface tests for this property; an interface made before it is set would not be the
    // figure one.
    slider.setProperty(kFigureLabel, QVariant::fromValue<QObject*>(&value));
    slider.setProperty(kLowField, QVariant::fromValue<QObject*>(&low));
    slider.setProperty(kHighField, QVariant::fromValue<QObject*>(&high));
    // Connected after the slider's own handler, so the label already shows the new figure.
    QObject::connect(&slider, &QAbstractSlider::valueChanged, &slider, [&slider, &value] {
        // Carries the figure rather than the position that valueChanged reports, in line with what
        // currentValue returns.
        QAccessibleValueChangeEvent event(&slider, Figure(value.text(), slider.value()));
        Tell(event);
    });
}

void DescribeChart(CashFlowChart& chart)
{
    QObject::connect(&chart, &CashFlowChart::captionsChanged, &chart, [&chart] {
        // The title makes up the name and the foot line is part of the description, so a change of
        // captions can affect both.
        for (QAccessible::Event kind : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
            QAccessibleEvent event(&chart, kind);
            Tell(event);
        }
    });
}

}  // namespace ventaro
