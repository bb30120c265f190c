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

namespace ventaro {
namespace {

constexpr const char* kFigureLabel = "ventaroFigureLabel";
constexpr const char* kLowField = "ventaroLowField";
constexpr const char* kHighField = "ventaroHighField";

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

class FigureSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit FigureSliderAccessible(QAbstractSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) return figureText();
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return Figure(figureText(), slider()->value()); }
    QVariant minimumValue() const override { return limit(kLowField, slider()->minimum()); }
    QVariant maximumValue() const override { return limit(kHighField, slider()->maximum()); }
    QVariant minimumStepSize() const override
    {
        const int steps = std::max(1, slider()->maximum() - slider()->minimum());
        return std::abs(maximumValue().toDouble() - minimumValue().toDouble()) / steps;
    }

    // To the position whose figure lies nearest.
    void setCurrentValue(const QVariant& value) override
    {
        const double low = minimumValue().toDouble();
        const double high = maximumValue().toDouble();
        if (low == high) return;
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

    double limit(const char* property, double fallback) const
    {
        const QLineEdit* field = Linked<QLineEdit>(*object(), property);
        return field ? Figure(field->text(), fallback) : fallback;
    }
};

// A year slider reads as the weight it gives its year: 17 at the top ("Max") down to 1 just
// above the bottom, where no year rests; position p weighs 17 - p.
class WeightSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit WeightSliderAccessible(YearSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return QStringLiteral("weight %1 of %2").arg(weight()).arg(slider()->maximum());
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return weight(); }
    QVariant minimumValue() const override { return 1; }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumStepSize() const override { return 1; }
    void setCurrentValue(const QVariant& value) override
    {
        slider()->setValue(slider()->maximum() - std::clamp(value.toInt(), 1, slider()->maximum()));
    }

private:
    QAbstractSlider* slider() const { return static_cast<QAbstractSlider*>(widget()); }
    int weight() const { return slider()->maximum() - slider()->value(); }
};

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

QAccessibleInterface* CreateInterface(const QString&, QObject* object)
{
    if (auto* slider = qobject_cast<QAbstractSlider*>(object);
        slider && Linked<QLabel>(*slider, kFigureLabel))
        return new FigureSliderAccessible(slider);
    if (auto* slider = qobject_cast<YearSlider*>(object)) return new WeightSliderAccessible(slider);
    if (auto* chart = qobject_cast<CashFlowChart*>(object)) return new ChartAccessible(chart);
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(CreateInterface); }

void DescribeControls(QWidget& window)
{
    for (const InputDescription& input : InputDescriptions()) {
        if (auto* control = window.findChild<QWidget*>(input.control)) {
            control->setAccessibleName(QString::fromUtf8(input.name));
            control->setToolTip(QString::fromUtf8(input.toolTip));
        }
    }
    for (auto* pages : window.findChildren<QTabWidget*>()) {
        pages->setAccessibleName("Pages");
        pages->tabBar()->setAccessibleName("Page tabs");
    }
}

void AnnounceFigureOf(QAbstractSlider& slider, QLabel& value, QLineEdit& low, QLineEdit& high)
{
    slider.setProperty(kFigureLabel, QVariant::fromValue<QObject*>(&value));
    slider.setProperty(kLowField, QVariant::fromValue<QObject*>(&low));
    slider.setProperty(kHighField, QVariant::fromValue<QObject*>(&high));
    // Connected after the slider's own handler, so the label already shows the new figure.
    QObject::connect(&slider, &QAbstractSlider::valueChanged, &slider, [&slider, &value] {
        QAccessibleValueChangeEvent event(&slider, Figure(value.text(), slider.value()));
        QAccessible::updateAccessibility(&event);
    });
}

void DescribeChart(CashFlowChart& chart)
{
    QObject::connect(&chart, &CashFlowChart::captionsChanged, &chart, [&chart] {
        for (QAccessible::Event kind : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
            QAccessibleEvent event(&chart, kind);
            QAccessible::updateAccessibility(&event);
        }
    });
}

}  // namespace ventaro
