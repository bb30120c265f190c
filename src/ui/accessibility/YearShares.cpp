/*
 * Turns the positions of the construction-year sliders into each year's share of the investment,
 * for tooltips and screen readers. ShareYears ties the sliders together through one ShareGroup,
 * stored on each of them as a dynamic property, so ShareOf and ShareAt need only a slider to find
 * the rest. Nothing is cached: a query reads the sliders, the investment label and the capacity
 * field afresh. A moved slider sends its events through Tell, while its tooltip is put together
 * when it is about to show.
 */
#include "accessibility/YearShares.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSlider>
#include <QToolTip>

#include <algorithm>
#include <vector>

#include "CalcError.h"
#include "ConstructionShares.h"
#include "numtext.h"
#include "accessibility/ScreenReaderEvents.h"

namespace ventaro {
namespace {

constexpr const char* kGroup = "ventaroYearShares";
constexpr int kAlwaysCounted = 6;  // construction takes at least six years

// The sliders of one window, and the figures that give a share its amount.
class ShareGroup : public QObject {
public:
    // The first slider becomes the parent, so the group is deleted with it and needs no other
    // owner.
    ShareGroup(const std::array<QSlider*, 8>& sliders, const QLabel& investment, const QLineEdit& capacity)
        : QObject(sliders.front()), investment_(&investment), capacity_(&capacity)
    {
        for (std::size_t i = 0; i < sliders.size(); ++i) sliders_[i] = sliders[i];
    }

    // `position` stands in for this slider's own value while the others count as they are, so a
    // share can be asked for a position the slider has not taken.
    std::optional<YearShare> shareAt(const QAbstractSlider& slider, int position) const
    {
        std::vector<int32_t> positions;
        int year = 0;
        int duration = kAlwaysCounted;
        for (std::size_t i = 0; i < sliders_.size(); ++i) {
            // A QPointer turns null when its slider is destroyed; a share depends on the whole
            // row, so there is none without it.
            if (!sliders_[i]) return std::nullopt;
            positions.push_back(sliders_[i] == &slider ? position : sliders_[i]->value());
            const int shown = static_cast<int>(i) + 1;
            // isHidden is true only for a slider hidden itself, so one on a page that is not in
            // front still counts. With only slider 8 hidden the duration is 7, and asking for year
            // 8 gives nothing.
            if (!sliders_[i]->isHidden()) duration = std::max(duration, shown);
            if (sliders_[i] == &slider) year = shown;
        }
        // A year past the duration spends nothing: it has no share to tell.
        if (year == 0 || year > duration) return std::nullopt;
        YearShare share{year, 0, std::nullopt};
        try {
            // The result is indexed by the year number, not by the slider's index from 0, and
            // holds fractions: 0.241 becomes 24.1.
            share.percent = static_cast<double>(100 * ConstructionShares(positions, duration)[year]);
        } catch (const CalcError&) {
            return std::nullopt;  // no year weighs anything
        }
        // With a total of 220, a share of 24.1 percent gives 53.02. Without a total the percentage
        // is still told.
        if (const auto total = totalInvestment()) share.millions = *total * share.percent / 100.0;
        return share;
    }

private:
    std::optional<double> totalInvestment() const
    {
        try {
            return static_cast<double>(ParseReal(investment_->text().toStdString()) *
                                       ParseReal(capacity_->text().toStdString()));
        } catch (const CalcError&) {
            return std::nullopt;
        }
    }

    std::array<QPointer<QSlider>, 8> sliders_;
    QPointer<const QLabel> investment_;
    QPointer<const QLineEdit> capacity_;
};

const ShareGroup* GroupOf(const QAbstractSlider& slider)
{
    // ShareGroup has no Q_OBJECT, so qobject_cast would not do here. A slider without the property
    // gives a null pointer, which passes through the cast as null.
    return dynamic_cast<const ShareGroup*>(slider.property(kGroup).value<QObject*>());
}

// The tooltip says the share as it is when it is shown.
class ShareTip : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* slider = qobject_cast<QSlider*>(watched);
        // False lets the slider handle the event itself, which also shows its plain tooltip when
        // there is no share to add.
        if (event->type() != QEvent::ToolTip || !slider) return false;
        const auto share = ShareOf(*slider);
        if (!share) return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           slider->toolTip() + tr("\nNow: %1.").arg(ShareText(*share)), slider);
        return true;
    }
};

}  // namespace

void ShareYears(const std::array<QSlider*, 8>& sliders, const QLabel& investmentPerMW, const QLineEdit& capacity)
{
    auto* group = new ShareGroup(sliders, investmentPerMW, capacity);
    // The filter is a child of the group, so both go together.
    auto* tip = new ShareTip(group);
    for (QSlider* slider : sliders) {
        slider->setProperty(kGroup, QVariant::fromValue<QObject*>(group));
        slider->installEventFilter(tip);
        // After the slider's own event, which carries its position: the share is what it means.
        QObject::connect(slider, &QAbstractSlider::valueChanged, slider, [slider] {
            const auto share = ShareOf(*slider);
            if (!share) return;
            QAccessibleValueChangeEvent value(slider, share->percent);
            Tell(value);
            QAccessibleEvent description(slider, QAccessible::DescriptionChanged);
            Tell(description);
        });
    }
}

std::optional<YearShare> ShareOf(const QAbstractSlider& slider) { return ShareAt(slider, slider.value()); }

std::optional<YearShare> ShareAt(const QAbstractSlider& slider, int position)
{
    const ShareGroup* group = GroupOf(slider);
    return group ? group->shareAt(slider, position) : std::nullopt;
}

QString ShareText(const YearShare& share)
{
    QString text = QObject::tr("%1 % of the investment").arg(share.percent, 0, 'f', 1);
    if (share.millions) text += QObject::tr(", %1 M USD").arg(*share.millions, 0, 'f', 1);
    return text;
}

}  // namespace ventaro
