/*
 * Lets a screen reader read the status bar's message as its name and the titles of two charts as
 * its description. SpeakStatus links the charts to the bar through dynamic properties;
 * SpokenStatusInterface recognises a linked bar by them, and the texts are put together when asked
 * for. Events only say that something changed.
 */
#include "accessibility/SpokenStatus.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStatusBar>

#include "CashFlowChart.h"
#include "accessibility/ChartDescription.h"
#include "accessibility/ScreenReaderEvents.h"

namespace ventaro {
namespace {

constexpr const char* kProjectChart = "ventaroProjectChart";
constexpr const char* kExplorationChart = "ventaroExplorationChart";

const CashFlowChart* Chart(const QObject& bar, const char* property)
{
    return qobject_cast<const CashFlowChart*>(bar.property(property).value<QObject*>());
}

class SpokenStatusAccessible : public QAccessibleWidget {
public:
    explicit SpokenStatusAccessible(QStatusBar* bar) : QAccessibleWidget(bar, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto& bar = static_cast<const QStatusBar&>(*widget());
        if (kind == QAccessible::Name) return bar.currentMessage();
        if (kind == QAccessible::Description) return results(bar);
        return QAccessibleWidget::text(kind);
    }

private:
    // "Internal Rate of Return 8.63 percent, without new exploration. …"
    static QString results(const QStatusBar& bar)
    {
        QString text;
        for (const char* property : {kProjectChart, kExplorationChart}) {
            // A chart that isn't linked or has no title yet is left out, so no stray full stop is
            // read.
            if (const CashFlowChart* chart = Chart(bar, property); chart && !ChartNameText(*chart).isEmpty())
                text += ChartNameText(*chart) + QStringLiteral(". ");
        }
        // Removes the blank that follows the last title.
        return text.trimmed();
    }
};

void TellOf(QStatusBar& bar, QAccessible::Event kind)
{
    QAccessibleEvent event(&bar, kind);
    Tell(event);
}

}  // namespace

QAccessibleInterface* SpokenStatusInterface(QObject* object)
{
    auto* bar = qobject_cast<QStatusBar*>(object);
    // Other objects, and a status bar without a linked project chart, get nullptr. SpeakStatus
    // therefore has to run before Qt first asks for the bar's interface.
    return bar && Chart(*bar, kProjectChart) ? new SpokenStatusAccessible(bar) : nullptr;
}

void SpeakStatus(QStatusBar& bar, const CashFlowChart& project, const CashFlowChart& exploration)
{
    // The property can only hold a non-const QObject pointer; Chart hands it back as const, so the
    // chart isn't changed through it.
    bar.setProperty(kProjectChart, QVariant::fromValue<QObject*>(const_cast<CashFlowChart*>(&project)));
    bar.setProperty(kExplorationChart, QVariant::fromValue<QObject*>(const_cast<CashFlowChart*>(&exploration)));
    QObject::connect(&bar, &QStatusBar::messageChanged, &bar, [&bar] { TellOf(bar, QAccessible::NameChanged); });
}

// Call this once the chart titles are new, since a reader answering the event fetches the
// description from them.
void TellResults(QStatusBar& bar) { TellOf(bar, QAccessible::DescriptionChanged); }

}  // namespace ventaro
