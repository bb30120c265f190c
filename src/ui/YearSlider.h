#pragma once
// A year slider of the construction cost: 0 at the top, marked "Max", to 17 at the bottom, "Min".
// The filled part of its groove runs from the "Min" end up to the thumb, so it shows the year's
// weight the way the scale reads: a slider at "Min" looks nearly empty, one at "Max" full.
#include <QSlider>

namespace ventaro {

class YearSlider : public QSlider {
    Q_OBJECT
public:
    using QSlider::QSlider;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ventaro
