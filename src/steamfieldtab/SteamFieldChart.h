#pragma once
// The steam field's chart: demand, deliverability with and without make-up wells (MW, left axis)
// and the wells drilled each year as bars (right axis), over the project years (commercial years on
// the top axis). The legend sits under the axes, clear of the data.
#include <QWidget>

#include "SteamFieldSchedule.h"

class QCustomPlot;
class QCPBars;

namespace ventaro {

class SteamFieldChart : public QWidget {
    Q_OBJECT
public:
    explicit SteamFieldChart(QWidget* parent = nullptr);
    void show(const SteamFieldSchedule& schedule, long double demandMW);
    void clear();
    QCustomPlot& plot() { return *plot_; }

private:
    QCustomPlot* plot_;
    QCPBars* wells_;
};

}  // namespace ventaro
