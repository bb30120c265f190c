#pragma once
// What a screen reader (Qt accessibility, AT-SPI on Linux) learns of the window: a name and a
// tooltip for every described control, value sliders that announce the figure they set rather
// than their position, year sliders that announce their year's share of the investment (see
// YearShares), and charts named by their title and described in words.
class QAbstractSlider;
class QLabel;
class QLineEdit;
class QWidget;

namespace ventaro {

class CashFlowChart;

// Qt asks for an object's interface once and keeps it, and a widget being built may already be
// asked: call this before the window's controls exist. Qt keeps each factory only once.
void InstallAccessibleInterfaces();

// Names each control of `window` listed in InputDescriptions and gives it its tooltip.
void DescribeControls(QWidget& window);

// Call before anything asks for the slider's accessible interface (naming it does).
// The slider's value, as read aloud, is the figure in `value`, between the limits in the fields.
void AnnounceFigureOf(QAbstractSlider& slider, QLabel& value, QLineEdit& low, QLineEdit& high);

// The chart's name is its title and its description ChartDescriptionText, both told to the
// screen reader whenever the captions change.
void DescribeChart(CashFlowChart& chart);

}  // namespace ventaro
