#pragma once
// Everything a calculation shows in the window, read through the controls: both charts' bars (as
// bit patterns, so equal means equal to the last bit), titles, foot lines and axis ranges, and
// the yearly listing.
#include <QPlainTextEdit>
#include <QString>
#include <QTabWidget>
#include <QWidget>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

#include "CashFlowChart.h"

namespace ventaro::testing {

struct ChartFigures {
    std::vector<double> years;
    std::vector<std::uint64_t> bars;
    QString title;
    QString foot;
    double leftMin = 0, leftMax = 0, bottomMin = 0, bottomMax = 0;

    bool operator==(const ChartFigures& other) const
    {
        return years == other.years && bars == other.bars && title == other.title && foot == other.foot &&
               leftMin == other.leftMin && leftMax == other.leftMax && bottomMin == other.bottomMin &&
               bottomMax == other.bottomMax;
    }
};

struct WindowFigures {
    ChartFigures project;
    ChartFigures exploration;
    QString listing;

    bool operator==(const WindowFigures& other) const
    {
        return project == other.project && exploration == other.exploration && listing == other.listing;
    }
};

inline std::uint64_t Bits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline ChartFigures FiguresOf(const CashFlowChart& chart)
{
    ChartFigures figures;
    for (const QCPBarsData& bar : *chart.bars()->data()) {
        figures.years.push_back(bar.key);
        figures.bars.push_back(Bits(bar.value));
    }
    figures.title = chart.title()->text();
    figures.foot = chart.foot()->text();
    figures.leftMin = chart.leftAxis()->range().lower;
    figures.leftMax = chart.leftAxis()->range().upper;
    figures.bottomMin = chart.bottomAxis()->range().lower;
    figures.bottomMax = chart.bottomAxis()->range().upper;
    return figures;
}

// The listing is written only once its page is seen, so its page is shown for a moment.
inline WindowFigures FiguresOf(const QWidget& window)
{
    auto* pages = window.findChild<QTabWidget*>("PageControl1");
    const int shown = pages->currentIndex();
    pages->setCurrentWidget(window.findChild<QWidget*>("TabSheet3"));
    WindowFigures figures{FiguresOf(*window.findChild<CashFlowChart*>("Chart1")),
                          FiguresOf(*window.findChild<CashFlowChart*>("Chart2")),
                          window.findChild<QPlainTextEdit*>("Memo1")->toPlainText()};
    pages->setCurrentIndex(shown);
    return figures;
}

inline void PrintTo(const WindowFigures& figures, std::ostream* out)
{
    *out << figures.project.bars.size() << " years, " << figures.listing.count('\n') + 1
         << " lines listed; \"" << figures.project.title.toStdString() << "\"; \""
         << figures.exploration.title.toStdString() << "\"; \"" << figures.project.foot.toStdString()
         << "\"; \"" << figures.exploration.foot.toStdString() << '"';
}

}  // namespace ventaro::testing
