/*
 * Remembers, row by row, which figures did not come from their slider, together with the limit
 * texts and slider position they were shown with. Shown takes that snapshot after a document has
 * set the rows, and Keep compares it with the controls as they are now. A slider move, a failed
 * comparison, or a key or mouse release on the slider drops it. Every such change goes through
 * Mark, so the tooltip and accessible description follow the stored state.
 */
#include "TypedValues.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <utility>

#include "CalcError.h"
#include "SliderValue.h"
#include "accessibility/ScreenReaderEvents.h"

namespace ventaro {
namespace {

// The keys that move a value slider.
constexpr std::array<int, 8> kSliderKeys = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};

// Limits that are no numbers leave the figure as it is: leaving their field reports them.
std::optional<QString> PlaceOf(const TypedValues::Row& row)
{
    try {
        const auto place = TypedValuePlace(row.value->text().toStdString(), row.slider->value(), row.slider->maximum(),
                                           ReadLimit(row.low->text().toStdString()),
                                           ReadLimit(row.high->text().toStdString()));
        if (place) return QString::fromStdString(*place);
    } catch (const CalcError&) {
    }
    return std::nullopt;
}

}  // namespace

// The slots are counted from rows_, not from the parameter, which has been moved from by then;
// this needs rows_ declared before typed_.
TypedValues::TypedValues(std::vector<Row> rows, std::function<void(std::size_t)> recompute, QObject* parent)
    : QObject(parent), rows_(std::move(rows)), typed_(rows_.size()), recompute_(std::move(recompute))
{
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        QAbstractSlider* slider = rows_[index].slider;
        // Connected after the slider's own handler, which has given the figure anew.
        connect(slider, &QAbstractSlider::valueChanged, this, [this, index] { Mark(index, std::nullopt); });
        slider->installEventFilter(this);
    }
}

void TypedValues::Shown()
{
    for (std::size_t index = 0; index < rows_.size(); ++index) Mark(index, PlaceOf(rows_[index]));
}

bool TypedValues::Keep(const QLabel& value)
{
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const Row& row = rows_[index];
        if (row.value != &value) continue;
        const std::optional<Typed>& typed = typed_[index];
        // Limits are compared as text, not as numbers: retyping 5.5 as 5.50 ends the typed figure.
        if (typed && typed->low == row.low->text() && typed->high == row.high->text() &&
            typed->position == row.slider->value())
            return true;
        Mark(index, std::nullopt);
    }
    return false;
}

void TypedValues::Mark(std::size_t index, const std::optional<QString>& place)
{
    const Row& row = rows_[index];
    const bool was = typed_[index].has_value();
    typed_[index].reset();
    if (place) typed_[index] = Typed{row.low->text(), row.high->text(), row.slider->value()};
    // A row that was plain and stays plain is left alone, so screen readers hear only of real
    // changes.
    if (!was && !place) return;
    row.value->setToolTip(place.value_or(QString()));
    row.value->setAccessibleDescription(place.value_or(QString()));
    QAccessibleEvent event(row.value, QAccessible::DescriptionChanged);
    Tell(event);
}

// A key or a click on the slider that leaves it where it stood still asks for its figure.
bool TypedValues::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyRelease &&
                     std::find(kSliderKeys.begin(), kSliderKeys.end(), static_cast<QKeyEvent*>(event)->key()) !=
                         kSliderKeys.end() &&
                     !static_cast<QKeyEvent*>(event)->isAutoRepeat();
    if (key || event->type() == QEvent::MouseButtonRelease) {
        for (std::size_t index = 0; index < rows_.size(); ++index) {
            // If the key or click did move the slider, valueChanged has already emptied the slot
            // and nothing is computed twice.
            if (rows_[index].slider != watched || !typed_[index]) continue;
            // Cleared before recomputing: with limits and position unchanged, Keep would still
            // answer true and the typed figure would stay.
            Mark(index, std::nullopt);
            recompute_(index);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ventaro
