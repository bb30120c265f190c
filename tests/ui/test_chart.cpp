// The cash-flow chart, read through QCustomPlot's own API; pixels only where nothing else shows it.
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QLocale>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CashFlowChart.h"
#include "GuiTestSupport.h"

// Readable failure output for the QCustomPlot and Qt value types compared below.
void PrintTo(const QCPRange& range, std::ostream* out) { *out << range.lower << ".." << range.upper; }
// googletest finds PrintTo by argument-dependent lookup, so both overloads stand in the global
// namespace beside QCPRange and QColor; moved into ventaro they would no longer be picked up.
// Alpha is not printed, so two colours that differ only in alpha fail with identical text.
void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << "rgb(" << colour.red() << "," << colour.green() << "," << colour.blue() << ")";
}

namespace ventaro {
namespace {

// Every colour check compares against these exact values. kRed is both the brush colour of a new
// chart's bars and what barColour reports for a bar added with ColouredBars::SeriesColour().
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// A chart at Chart1's size, laid out once so that pixel positions are known.
struct LaidOutChart {
    LaidOutChart()
    {
        chart.resize(423, 354);
        chart.replot();
    }
    CashFlowChart chart;
};

struct AxisGeneration {
    QVector<double> ticks;
    QVector<double> subTicks;
    QVector<QString> labels;
};

// Asks the axis's ticker directly for the axis's current range, so a test can change the range and
// read ticks and labels without a replot. What a replot itself stored is read from tickVector()
// instead.
AxisGeneration Generate(QCPAxis* axis)
{
    AxisGeneration result;
    axis->ticker()->generate(axis->range(), QLocale::c(), 'g', 6, result.ticks, &result.subTicks,
                             &result.labels);
    return result;
}

TEST(ChartSettings, FlatFixedUnclippedWithoutLegend)
{
    CashFlowChart chart;
    EXPECT_EQ(chart.interactions(), QCP::Interactions());
    EXPECT_FALSE(chart.legend->visible());
    // QCustomPlot adds a new plottable to the legend by default, so an empty legend is checked
    // apart from a hidden one.
    EXPECT_EQ(chart.legend->itemCount(), 0);
    EXPECT_EQ(chart.axisRect()->backgroundBrush().style(), Qt::NoBrush);
    EXPECT_FALSE(chart.bars()->clipToAxisRect());
    EXPECT_EQ(chart.bars()->pen().style(), Qt::NoPen);
    EXPECT_EQ(chart.bars()->brush().color(), kRed);
    EXPECT_TRUE(chart.bars()->data()->isEmpty());
}

TEST(ChartSettings, TitleCentredOnTopFootLeftBelow)
{
    CashFlowChart chart;
    QCPLayoutGrid* layout = chart.plotLayout();
    EXPECT_EQ(layout->element(0, 0), chart.title());
    // The foot is looked up by the last row rather than a fixed index, so rows may be added
    // between title and foot without breaking this.
    EXPECT_EQ(layout->element(layout->rowCount() - 1, 0), chart.foot());
    EXPECT_TRUE(chart.title()->textFlags() & Qt::AlignHCenter);
    EXPECT_TRUE(chart.foot()->textFlags() & Qt::AlignLeft);
    EXPECT_EQ(chart.title()->text(), "");
    EXPECT_EQ(chart.foot()->text(), "");

    chart.setTitleText(" Internal Rate of Return 8.63 percent, without new exploration");
    chart.setFootText("Total investment 220 M USD");
    EXPECT_EQ(chart.title()->text(), " Internal Rate of Return 8.63 percent, without new exploration");
    EXPECT_EQ(chart.foot()->text(), "Total investment 220 M USD");
}

// family() returns the requested name, not the substitute the system may pick, so this passes
// where Times New Roman is not installed. pixelSize() is -1 for a font sized in points, so such a
// font fails here too.
TEST(ChartSettings, EveryTextTimesNewRoman13PixelsBlackRegular)
{
    CashFlowChart chart;
    const std::vector<std::pair<std::string, std::pair<QFont, QColor>>> texts = {
        {"title", {chart.title()->font(), chart.title()->textColor()}},
        {"foot", {chart.foot()->font(), chart.foot()->textColor()}},
        {"left title", {chart.leftAxis()->labelFont(), chart.leftAxis()->labelColor()}},
        {"left labels", {chart.leftAxis()->tickLabelFont(), chart.leftAxis()->tickLabelColor()}},
        {"bottom title", {chart.bottomAxis()->labelFont(), chart.bottomAxis()->labelColor()}},
        {"bottom labels", {chart.bottomAxis()->tickLabelFont(), chart.bottomAxis()->tickLabelColor()}},
    };
    for (const auto& [name, look] : texts) {
        SCOPED_TRACE(name);
        const auto& [font, colour] = look;
        EXPECT_EQ(font.family(), "Times New Roman");
        EXPECT_EQ(font.pixelSize(), 13);
        EXPECT_FALSE(font.bold());
        EXPECT_FALSE(font.italic());
        EXPECT_EQ(colour, QColor(Qt::black));
    }
}

// Parameters exist before any chart does, so a case carries the accessor that reaches the axis
// rather than the axis itself; each test applies it to its own chart.
struct AxisCase {
    const char* name;
    std::function<QCPAxis*(const CashFlowChart&)> axis;
    QString title;
    QCPRange initial;
    int tickLength;
};

class AxisSettings : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AxisSettings, TitleRangeTicksAndGrid)
{
    CashFlowChart chart;
    QCPAxis* axis = GetParam().axis(chart);
    EXPECT_EQ(axis->label(), GetParam().title);
    EXPECT_EQ(axis->range(), GetParam().initial);
    EXPECT_EQ(axis->tickLengthOut(), GetParam().tickLength);
    EXPECT_EQ(axis->tickLengthIn(), 0);
    EXPECT_EQ(axis->subTickLengthOut(), 3);
    EXPECT_EQ(axis->subTickLengthIn(), 0);
    EXPECT_EQ(axis->basePen().width(), 1);
    EXPECT_EQ(axis->grid()->pen().color(), QColor(192, 192, 192));
    EXPECT_EQ(axis->grid()->pen().style(), Qt::SolidLine);
    // No differently drawn zero line: every grid line is silver.
    EXPECT_EQ(axis->grid()->zeroLinePen().style(), Qt::NoPen);
}

// Traced for 0 to 160: on the left, step 20 gives 9 major ticks and so 8 gaps with 32 minor ticks;
// below, step 15 gives 11 major ticks up to 150 and so 40 minor ones.
TEST_P(AxisSettings, FourMinorTicksBetweenMajorOnes)
{
    LaidOutChart laidOut;
    QCPAxis* axis = GetParam().axis(laidOut.chart);
    // A range whose step (20 on the left, 15 below) gets fewer minor ticks by default.
    axis->setRange(QCPRange(0, 160));
    const AxisGeneration generated = Generate(axis);
    // front() and back() need a non-empty vector, and a single major tick would make the expected
    // count 0 and the test pass without proving anything.
    ASSERT_GE(generated.ticks.size(), 2);
    // Only minor ticks between the first and last major ones count. The bottom axis has its last
    // major tick at 150 while the range runs on to 160, so minor ticks at 153, 156 and 159 must
    // not upset the sum.
    const auto between = std::count_if(
        generated.subTicks.begin(), generated.subTicks.end(),
        [&](double tick) { return tick > generated.ticks.front() && tick < generated.ticks.back(); });
    EXPECT_EQ(between, 4 * (generated.ticks.size() - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Chart, AxisSettings,
    ::testing::Values(AxisCase{"Left", &CashFlowChart::leftAxis, "Cashflow, M USD", QCPRange(0, 830), 6},
                      AxisCase{"Bottom", &CashFlowChart::bottomAxis, "Year", QCPRange(0, 5), 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BottomAxis, LabelEveryFiveYearsWhileTheyFit)
{
    LaidOutChart laidOut;
    // dynamicCast yields a null pointer if the axis has another kind of ticker, and the assertion
    // then ends the test before tickStep() is called on it.
    auto ticker = laidOut.chart.bottomAxis()->ticker().dynamicCast<QCPAxisTickerFixed>();
    ASSERT_TRUE(ticker);
    EXPECT_EQ(ticker->tickStep(), 5);

    laidOut.chart.setBottomRange(0, 40);
    const AxisGeneration generated = Generate(laidOut.chart.bottomAxis());
    EXPECT_EQ(generated.ticks, QVector<double>({0, 5, 10, 15, 20, 25, 30, 35, 40}));
    EXPECT_EQ(generated.labels, QVector<QString>({"0", "5", "10", "15", "20", "25", "30", "35", "40"}));
}

// A chart on a page not yet shown has had no layout; its first replot must still label every
// five years, or the page would show a bare axis when it is opened.
TEST(BottomAxis, LabelsEveryFiveYearsBeforeFirstShown)
{
    // The page is declared before the chart, so the chart is destroyed first and detaches itself
    // from its parent; in the reverse order the page would try to delete a chart that lives on the
    // stack.
    QWidget page;
    CashFlowChart chart(&page);
    chart.setGeometry(190, 9, 423, 345);
    chart.setBottomRange(0, 40);
    chart.replot();
    // tickVector() holds what the replot generated. Generate would ask the ticker again after that
    // replot and could hide ticks missing from the first drawing.
    EXPECT_EQ(chart.bottomAxis()->tickVector(), QVector<double>({0, 5, 10, 15, 20, 25, 30, 35, 40}));
}

TEST(BottomAxis, LongPeriodThinsLabelsToMultiplesOfFive)
{
    LaidOutChart laidOut;
    // At the plain step of 5 this range would need 20,002 ticks, so the ticker has to choose a
    // larger step.
    laidOut.chart.setBottomRange(0, 100005);
    const AxisGeneration generated = Generate(laidOut.chart.bottomAxis());
    ASSERT_GE(generated.ticks.size(), 2);
    // Each label as wide as "100,005" at most, and at least that much room between neighbours.
    const int labelWidth =
        QFontMetrics(laidOut.chart.bottomAxis()->tickLabelFont()).horizontalAdvance("100,005");
    // Integer division rounds down: an axis 350 pixels wide with labels of 48 would allow 7 ticks.
    EXPECT_LE(generated.ticks.size(), laidOut.chart.axisRect()->width() / labelWidth);
    const double step = generated.ticks[1] - generated.ticks[0];
    EXPECT_EQ(std::fmod(step, 5.0), 0.0) << step;
    // Being a multiple of five is not enough for the step. One of 15,000 would pass the check
    // above yet jump from 90,000 to 105,000 and miss this label.
    EXPECT_TRUE(generated.labels.contains("100,000"));
}

TEST(LeftAxis, LabelsFollowThePattern)
{
    LaidOutChart laidOut;
    laidOut.chart.setLeftRange(-2500, 2500);
    const AxisGeneration generated = Generate(laidOut.chart.leftAxis());
    // The loop below indexes both vectors with one counter, so unequal sizes must end the test
    // here.
    ASSERT_EQ(generated.labels.size(), generated.ticks.size());
    EXPECT_GE(generated.ticks.size(), 4);
    // This shows only that the axis uses AxisLabelText; the text that function produces is pinned
    // down by the AxisLabelPattern cases.
    for (int i = 0; i < generated.ticks.size(); ++i)
        EXPECT_EQ(generated.labels[i], AxisLabelText(generated.ticks[i]));
    EXPECT_TRUE(generated.labels.contains("-2,000")) << generated.labels.join(' ').toStdString();
}

struct LabelCase {
    const char* name;
    double value;
    const char* text;
};

class AxisLabelPattern : public ::testing::TestWithParam<LabelCase> {};

TEST_P(AxisLabelPattern, GroupsThousandsKeepsThreeDecimals)
{
    EXPECT_EQ(AxisLabelText(GetParam().value).toStdString(), GetParam().text);
}

// The cases fix the order of the steps: rounding to three decimals comes before grouping and sign.
// So 999.9996 becomes 1000 and then gains a comma, and -0.0004 becomes 0 and loses its minus.
// 123456789012345678 is not representable as a double; the nearest one is 123456789012345680,
// hence the last digits.
INSTANTIATE_TEST_SUITE_P(
    Chart, AxisLabelPattern,
    ::testing::Values(LabelCase{"Zero", 0, "0"}, LabelCase{"Hundred", 100, "100"},
                      LabelCase{"Grouped", 1234.5, "1,234.5"}, LabelCase{"Million", 1000000, "1,000,000"},
                      LabelCase{"Negative", -80, "-80"},
                      LabelCase{"NegativeGrouped", -1234.5678, "-1,234.568"},
                      LabelCase{"ThreeDecimals", 0.125, "0.125"}, LabelCase{"SumOfTenths", 0.1 + 0.2, "0.3"},
                      LabelCase{"BelowHalfThousandth", 0.0004, "0"},
                      LabelCase{"NegativeBelowHalfThousandth", -0.0004, "0"},
                      // The double nearest 2.0005 lies just below it; to 18 digits it is 2.0005 exactly,
                      // and the tie rounds away from zero.
                      LabelCase{"TieAfterEighteenDigits", 2.0005, "2.001"},
                      LabelCase{"CarryIntoNewGroup", 999.9996, "1,000"},
                      LabelCase{"LargestPlain", 123456789012345678.0, "123,456,789,012,345,680"},
                      LabelCase{"GeneralFromE18", 1e18, "1E18"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RangeCase {
    const char* name;
    QCPRange before;
    QCPRange after;
};

class WholeRange : public ::testing::TestWithParam<RangeCase> {};

// Both ends must take effect together. Applied one at a time, a new range wholly outside the old
// one would pass through an inverted state, which QCustomPlot normalises by swapping the ends.
TEST_P(WholeRange, TakenWhateverTheOldRange)
{
    CashFlowChart chart;
    chart.setLeftRange(GetParam().before.lower, GetParam().before.upper);
    chart.setBottomRange(GetParam().before.lower, GetParam().before.upper);
    chart.setLeftRange(GetParam().after.lower, GetParam().after.upper);
    chart.setBottomRange(GetParam().after.lower, GetParam().after.upper);
    EXPECT_EQ(chart.leftAxis()->range(), GetParam().after);
    EXPECT_EQ(chart.bottomAxis()->range(), GetParam().after);
}

// From -80..30 to 40..120, setting the lower end first would give 40..30; to -200..-90, setting
// the upper end first would give -80..-90. The last two cases never invert, whichever end moves
// first.
INSTANTIATE_TEST_SUITE_P(Chart, WholeRange,
                         ::testing::Values(RangeCase{"WhollyBelow", {-80, 30}, {-200, -90}},
                                           RangeCase{"WhollyAbove", {-80, 30}, {40, 120}},
                                           RangeCase{"Inside", {-80, 30}, {-10, 10}},
                                           RangeCase{"Around", {-80, 30}, {-500, 500}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChartBars, KeepValuesAndTheirOwnColours)
{
    CashFlowChart chart;
    chart.addBar(1, -4.25, ColouredBars::SeriesColour());
    chart.addBar(2, 24.75, kBlue);
    // A bar of value zero still counts as data, so the size below is 3 and its colour keeps its
    // own index.
    chart.addBar(3, 0, QColor(0, 128, 0));
    const auto data = chart.bars()->data();
    ASSERT_EQ(data->size(), 3);
    EXPECT_EQ(data->at(0)->key, 1);
    EXPECT_EQ(data->at(0)->value, -4.25);
    EXPECT_EQ(data->at(1)->value, 24.75);
    EXPECT_EQ(chart.bars()->barColour(0), kRed);
    EXPECT_EQ(chart.bars()->barColour(1), kBlue);
    EXPECT_EQ(chart.bars()->barColour(2), QColor(0, 128, 0));

    chart.clearBars();
    EXPECT_TRUE(chart.bars()->data()->isEmpty());
    // Clearing must drop the colours along with the values: a colour left over from the first bar
    // would make index 0 red here.
    chart.addBar(1, 5, kBlue);
    EXPECT_EQ(chart.bars()->barColour(0), kBlue);
}

// QCustomPlot keeps bar data sorted by key, so an index means position by year, not order of
// adding. Year 1 arrives third but takes index 0, and year 3 goes in between 2 and 4; a colour
// list merely appended to would report blue, blue, red, green.
TEST(ChartBars, ColourFollowsItsBarWhenAddedOutOfOrder)
{
    CashFlowChart chart;
    chart.addBar(2, 20, kBlue);
    chart.addBar(4, 40, kBlue);
    chart.addBar(1, -10, ColouredBars::SeriesColour());
    chart.addBar(3, -30, QColor(0, 128, 0));
    const auto data = chart.bars()->data();
    ASSERT_EQ(data->size(), 4);
    const std::vector<QColor> expected = {kRed, kBlue, QColor(0, 128, 0), kBlue};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(data->at(i)->key, i + 1);
        EXPECT_EQ(chart.bars()->barColour(i), expected[i]) << "year " << i + 1;
    }
}

// A chart changed while its page is hidden is drawn afresh when the page is shown again.
TEST(ChartDrawing, ChangedWhileHiddenShowsChangeWhenShown)
{
    QWidget page;
    page.resize(423, 354);
    CashFlowChart chart(&page);
    chart.resize(423, 354);
    // The page is shown and painted once before it is hidden, so the chart already holds an older
    // picture. Otherwise the second show would be its first drawing and could not reveal a stale
    // one.
    page.show();
    QApplication::processEvents();
    page.hide();
    chart.setLeftRange(0, 20);
    chart.setBottomRange(0, 5);
    // No replot is called after these changes; the chart has to bring its picture up to date by
    // itself.
    chart.addBar(2, 15, kBlue);
    page.show();
    QApplication::processEvents();

    const QImage image = chart.grab().toImage();
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) blue += QColor(image.pixel(x, y)) == kBlue;
    // A loose lower bound, since the exact bar size depends on fonts and margins. The bar fills
    // three quarters of the axis height, so a correct drawing clears it easily.
    EXPECT_GT(blue, 100);
}

TEST(ChartHover, ToolTipNamesYearAndValue)
{
    LaidOutChart laidOut;
    CashFlowChart& chart = laidOut.chart;
    chart.setLeftRange(-80, 30);
    chart.setBottomRange(0, 40);
    chart.addBar(6, -59.230769, ColouredBars::SeriesColour());
    chart.addBar(7, 24.788231, kBlue);
    // New ranges can change label widths and so the margins; replotting first makes the positions
    // computed below match the final layout.
    chart.replot();

    // Turns a year and value into widget pixels at the moment of the call, so it follows any later
    // change of layout.
    const auto at = [&](double year, double value) {
        return QPointF(chart.bottomAxis()->coordToPixel(year), chart.leftAxis()->coordToPixel(value));
    };
    EXPECT_EQ(chart.barToolTip(at(7, 12)), "Year 7: 24.79");
    EXPECT_EQ(chart.barToolTip(at(6, -30)), "Year 6: -59.23");
    EXPECT_EQ(chart.barToolTip(at(7, 28)), "");  // above the bar's top
    EXPECT_EQ(chart.barToolTip(at(8, 12)), "");  // no bar that year
    EXPECT_EQ(chart.barToolTip(at(6, 12)), "");  // year 6's bar lies below zero

    testing::ShowActive(chart);
    // Computed after the chart is shown, in case showing it has moved the axes.
    const QPoint pixel = at(7, 12).toPoint();
    QHelpEvent help(QEvent::ToolTip, pixel, chart.mapToGlobal(pixel));
    // sendEvent delivers synchronously and does not take ownership, so the event may live on the
    // stack and the tool tip can be read on the next line.
    QApplication::sendEvent(&chart, &help);
    EXPECT_EQ(QToolTip::text(), "Year 7: 24.79");
    EXPECT_EQ(chart.leftAxis()->range(), QCPRange(-80, 30));
    EXPECT_EQ(chart.bars()->data()->size(), 2);
    // The tool tip belongs to the whole application and would otherwise stay up into later tests.
    QToolTip::hideText();
}

// The picture is rendered at the chart's own laid-out size, because the axis rectangle's bottom is
// then used as a row number in it. The bottom is read after rendering, which lays the plot out for
// the ranges just set.
int RedPixelsBelowAxisRect(CashFlowChart& chart)
{
    const QImage image = chart.toPixmap(423, 354).toImage();
    const int bottom = chart.axisRect()->bottom();
    int count = 0;
    // Starting two rows down leaves out the rows at the very edge, so a bar that ends at the axis
    // is not counted as running past it.
    for (int y = bottom + 2; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += QColor(image.pixel(x, y)) == QColor(255, 0, 0);
    }
    return count;
}

class BarClipping : public ::testing::TestWithParam<bool> {};

// A bar reaching below the left minimum is drawn on past the axis; clipped, nothing of it shows.
TEST_P(BarClipping, BarBeyondAxisEndDrawnPastItUnlessClipped)
{
    LaidOutChart laidOut;
    CashFlowChart& chart = laidOut.chart;
    const bool clipped = GetParam();
    chart.bars()->setClipToAxisRect(clipped);
    chart.setLeftRange(-80, 30);
    chart.setBottomRange(0, 40);
    // The bar reaches 120 units below the minimum of -80, more than the whole visible span of 110,
    // so unclipped it runs well into the margin under the axis.
    chart.addBar(20, -200, ColouredBars::SeriesColour());
    const int red = RedPixelsBelowAxisRect(chart);
    if (clipped)
        EXPECT_EQ(red, 0);
    else
        EXPECT_GT(red, 20);
}

INSTANTIATE_TEST_SUITE_P(Chart, BarClipping, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Clipped" : "Unclipped"; });

}  // namespace
}  // namespace ventaro
