/*
 * Sets a combo box's minimum width to what its style asks for around the current text.
 * KeepCurrentTextWhole measures once at the call, then again when the current text changes and,
 * through an event filter, when the font or style does. The connection and the filter both end
 * with the box.
 */
#include "WholeComboText.h"

#include <QComboBox>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace ventaro {
namespace {

void FitCurrentText(QComboBox& box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.currentText = box.currentText();
    const QFontMetrics metrics = box.fontMetrics();
    const QSize text(metrics.horizontalAdvance(box.currentText()), metrics.height());
    // Replaces the earlier minimum outright, so a shorter item lets the box shrink again.
    box.setMinimumWidth(box.style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, &box).width());
}

// A new font or style changes what the text needs.
class RefitOnFontChange : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            FitCurrentText(*static_cast<QComboBox*>(watched));
        // The box still has to handle the change itself.
        return false;
    }
};

}  // namespace

void KeepCurrentTextWhole(QComboBox& box)
{
    FitCurrentText(box);
    QObject::connect(&box, &QComboBox::currentTextChanged, &box, [&box] { FitCurrentText(box); });
    box.installEventFilter(new RefitOnFontChange(&box));
}

}  // namespace ventaro
