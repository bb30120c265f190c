#pragma once
// The status bar as a screen reader finds it: named by the message it shows, told whenever that
// changes, and described by the rates of return the charts show, told after every calculation
// that ran to its end, so the new rates are heard without leaving the field or button in use.
// (Qt 6.4 has no announcement event, and its AT-SPI bridge drops alerts.)
class QAccessibleInterface;
class QObject;
class QStatusBar;

namespace ventaro {

class CashFlowChart;

// For the accessibility factory: the interface of a status bar given to SpeakStatus, else null.
QAccessibleInterface* SpokenStatusInterface(QObject* object);

void SpeakStatus(QStatusBar& bar, const CashFlowChart& project, const CashFlowChart& exploration);

// After a calculation that ran to its end.
void TellResults(QStatusBar& bar);

}  // namespace ventaro
