#include "YearSlider.h"

#include <QStyleOptionSlider>
#include <QStylePainter>

namespace ventaro {

// Styles fill the groove from the minimum's end. Drawn as the mirror image, the thumb keeps its
// place (mirrored position on a reversed scale) while the fill comes from the other end. Only
// the drawing is mirrored: mouse and keys still work on the slider's own scale.
void YearSlider::paintEvent(QPaintEvent*)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (tickPosition() != NoTicks) option.subControls |= QStyle::SC_SliderTickmarks;
    option.upsideDown = !option.upsideDown;
    option.sliderPosition = option.minimum + option.maximum - option.sliderPosition;
    option.sliderValue = option.minimum + option.maximum - option.sliderValue;
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_Slider, option);
}

}  // namespace ventaro
