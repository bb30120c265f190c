// Results leaving the program: CSV, the clipboard table, JSON and the window's texts.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <string>
#include <utility>

#include "MetricTexts.h"
#include "ResultTexts.h"
#include "ResultsExport.h"
#include "numtext.h"

namespace ventaro {
namespace {

// Locale-independent and whole: a cell with anything after its number reads as NaN.
double ReadBack(const QByteArray& cell)
{
    double value = 0;
    // from_chars takes no notice of the C locale and skips no leading blanks. It returns where it
    // stopped, which the next line compares with the cell's end.
    const auto [end, error] = std::from_chars(cell.constData(), cell.constData() + cell.size(), value);
    // NaN makes a bad cell fail: it is equal to nothing, so neither EXPECT_EQ nor EXPECT_NEAR can
    // pass with it. "1.5x" stops before the x and becomes NaN, not 1.5.
    return error == std::errc() && end == cell.constData() + cell.size() ? value : std::nan("");
}

// Each test gets a fresh run of the default project and checks one output form against it. The CSV
// and the clipboard table share the year table's check and differ in separator, line end and what
// follows.
class ResultsExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A comma-decimal locale, where it is installed, must change nothing.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        // The calculation has already run by now, as a member initialiser and before the locale
        // was changed; only the export under test runs under the comma locale.
        ASSERT_TRUE(result_.ok()) << result_.error;
    }
    // The locale belongs to the whole process, so it is reset for the tests that follow.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    // Each row's cells read back to the bars' values; returns the lines after the table.
    QList<QByteArray> ExpectYearTable(const QByteArray& text, char separator, const char* lineEnd)
    {
        // Splitting at the newline leaves the "\r" of a CSV line on the line, and a text that ends
        // in a line end gives one empty last element.
        QList<QByteArray> lines = text.split('\n');
        // "\r\n" becomes "\r" and "\n" becomes empty, so the same checks serve both forms.
        const QByteArray end = QByteArray(lineEnd).chopped(1);  // what "\n" leaves behind
        const QByteArray s(1, separator);
        EXPECT_EQ(lines.value(0), "Year" + s + "Cash flow after tax (M USD)" + s +
                                      "Cash flow after exploration (M USD)" + s +
                                      "Cumulative cash flow after tax (M USD)" + s +
                                      "Cumulative cash flow after exploration (M USD)" + s +
                                      "Discounted cumulative cash flow after tax (M USD, 8 %, end-of-year)" + s +
                                      "Discounted cumulative cash flow after exploration (M USD, 8 %, end-of-year)" +
                                      end);
        // 220 M USD over six years weighted 1:3:3:14:17:14: year 1 is -220 / 52 every time, and
        // discounted once at 8 %.
        EXPECT_TRUE(lines.value(1).startsWith("1" + s + "-4.230769230769231" + s + "-4.230769230769231" + s +
                                              "-4.230769230769231" + s + "-4.230769230769231" + s));
        const int32_t years = result_.state.TotalYears;
        // Running sums for cumulative project and exploration flow, then the same two discounted.
        long double sums[4] = {0, 0, 0, 0};
        for (int32_t year = 1; year <= years; ++year) {
            // The header is element 0, so the row of year n is element n, the same index the flow
            // arrays use.
            const QByteArray line = lines.value(year);
            EXPECT_TRUE(line.endsWith(end)) << year;
            const QList<QByteArray> cells = line.chopped(end.size()).split(separator);
            EXPECT_EQ(cells.size(), 7) << line.toStdString();
            // Reading a missing cell by index would be out of bounds. The skipped year is also
            // absent from the sums, so later rows may report differences that stem from this one.
            if (cells.size() != 7) continue;
            const long double project = result_.state.CashFlow[year];
            const long double exploration = result_.exploration.ExpFlow[year];
            sums[0] += project;
            sums[1] += exploration;
            // End-of-year discounting divides year 1 by 1.08 once: -4.2308 becomes about -3.9174.
            sums[2] += project / std::pow(1.08L, year);
            sums[3] += exploration / std::pow(1.08L, year);
            EXPECT_EQ(cells[0].toInt(), year);
            // Equality is exact, so the cell must carry enough digits to read back as the very
            // same double.
            EXPECT_EQ(ReadBack(cells[1]), StoreDouble(project)) << year;
            EXPECT_EQ(ReadBack(cells[2]), StoreDouble(exploration)) << year;
            EXPECT_EQ(ReadBack(cells[3]), StoreDouble(sums[0])) << year;
            EXPECT_EQ(ReadBack(cells[4]), StoreDouble(sums[1])) << year;
            // A tolerance is needed only for the discounted sums: the powers here may be rounded
            // differently from those in the program.
            EXPECT_NEAR(ReadBack(cells[5]), sums[2], 1e-12) << year;
            EXPECT_NEAR(ReadBack(cells[6]), sums[3], 1e-12) << year;
        }
        // The last discounted cumulative sums are the NPVs.
        const QList<QByteArray> last = lines.value(years).chopped(end.size()).split(separator);
        EXPECT_EQ(ReadBack(last.value(5)), result_.value.project.npvMUSD);
        EXPECT_EQ(ReadBack(last.value(6)), result_.value.exploration.npvMUSD);
        // Drops the header and the year rows; with 36 years the rest starts at element 37.
        return lines.mid(years + 1);
    }

    // RunScenario is called when the fixture is built, before SetUp checks that it succeeded.
    ScenarioResult result_ = RunScenario(DefaultProject());
};

TEST_F(ResultsExport, CsvHasAHeaderAndOneRowPerYearEndingInCrLf)
{
    const QList<QByteArray> rest = ExpectYearTable(CashFlowCsv(result_), ',', "\r\n");
    // The single empty element is what follows the last line end: no further line comes after the
    // final year.
    EXPECT_EQ(rest, QList<QByteArray>{""});
}

TEST_F(ResultsExport, ClipboardTableEndsWithTheRatesInvestmentCycleAndInvestorFigures)
{
    const QList<QByteArray> rest = ExpectYearTable(ResultsTable(result_), '\t', "\n");
    // A blank line, 14 figures and the empty element behind the closing newline. ASSERT keeps the
    // indexing below within the list.
    ASSERT_EQ(rest.size(), 16);
    EXPECT_EQ(rest[0], "");
    EXPECT_TRUE(rest[1].startsWith("Internal rate of return without new exploration\t"));
    EXPECT_EQ(ReadBack(rest[1].mid(rest[1].indexOf('\t') + 1)), result_.state.ProjectIRR);
    EXPECT_TRUE(rest[2].startsWith("Internal rate of return with one exploration\t"));
    EXPECT_EQ(ReadBack(rest[2].mid(rest[2].indexOf('\t') + 1)), result_.exploration.ExpIRR);
    EXPECT_EQ(rest[3], "Total investment (M USD)\t220");
    EXPECT_EQ(rest[4], "Exploration cycle (years)\t16");
    // Splits a line at its tab into label and number. It suits figures that exist: a cell "n/a"
    // reads as NaN, which equals nothing.
    const auto figure = [&rest](int line, const std::string& label, double value) {
        EXPECT_EQ(rest[line].left(rest[line].indexOf('\t')).toStdString(), label);
        EXPECT_EQ(ReadBack(rest[line].mid(rest[line].indexOf('\t') + 1)), value) << label;
    };
    const FlowValue& p = result_.value.project;
    figure(5, "Net present value without new exploration (M USD, 8 %, end-of-year)", p.npvMUSD);
    figure(6, "Payback without new exploration (years, end-of-year)", p.paybackYears);
    figure(7, "Discounted payback without new exploration (years, 8 %, end-of-year)", p.discountedPaybackYears);
    figure(8, "Profitability index without new exploration (8 %, end-of-year)", p.profitabilityIndex);
    figure(9, "Net present value with one exploration (M USD, 8 %, end-of-year)",
           result_.value.exploration.npvMUSD);
    figure(13, "Levelised cost of electricity, pre-tax (USD/kWh, 8 %, end-of-year)", result_.value.lcoeUSDPerKWh);
    figure(14, "Break-even electricity price (USD/kWh, 8 %, end-of-year)", result_.value.breakEvenPriceUSDPerKWh);
    EXPECT_EQ(rest[15], "");
}

// Parses the output again and compares the numbers exactly, so the JSON must hold doubles without
// loss.
TEST_F(ResultsExport, JsonHoldsEveryResult)
{
    const QByteArray json = ResultsJson(result_);
    // The object has to stay on one line.
    EXPECT_FALSE(json.contains('\n'));
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(object.value("projectIRR").toDouble(), result_.state.ProjectIRR);
    EXPECT_EQ(object.value("explorationIRR").toDouble(), result_.exploration.ExpIRR);
    EXPECT_EQ(object.value("totalInvestmentMUSD").toDouble(), 220);
    EXPECT_EQ(object.value("annualRevenueMUSD").toDouble(), result_.state.AnnualRevenue);
    EXPECT_EQ(object.value("annualOMCostMUSD").toDouble(), result_.state.AnnualOMCost);
    EXPECT_EQ(object.value("annualNetMUSD").toDouble(), result_.state.AnnualNet);
    EXPECT_EQ(object.value("explorationCycleYears").toInt(), 16);
    // A fraction here, while the tables' labels show the same rate as 8 %.
    EXPECT_EQ(object.value("discountRate").toDouble(), 0.08);
    EXPECT_EQ(object.value("discounting").toString(), "end-of-year");
    const QJsonObject value = object.value("value").toObject();
    EXPECT_EQ(value.value("lcoeUSDPerKWh").toDouble(), result_.value.lcoeUSDPerKWh);
    EXPECT_EQ(value.value("breakEvenPriceUSDPerKWh").toDouble(), result_.value.breakEvenPriceUSDPerKWh);
    // Makes sure the default project really has a missing figure, so that the null case below is
    // exercised.
    EXPECT_TRUE(std::isnan(result_.value.exploration.discountedPaybackYears));
    for (const auto& [key, flow] : {std::pair{"project", result_.value.project},
                                    std::pair{"exploration", result_.value.exploration}}) {
        const QJsonObject figures = value.value(key).toObject();
        // n/a is null: the flow after exploration earns 7.86 %, so at 8 % it never pays back.
        const auto same = [&figures](const char* name, double expected) {
            const QJsonValue written = figures.value(name);
            // JSON has no NaN, so a missing figure must be an explicit null. A key that is absent
            // altogether gives an undefined value, for which isNull() is false, and fails too.
            return std::isnan(expected) ? written.isNull() : written.toDouble() == expected;
        };
        EXPECT_TRUE(same("npvMUSD", flow.npvMUSD)) << key;
        EXPECT_TRUE(same("paybackYears", flow.paybackYears)) << key;
        EXPECT_TRUE(same("discountedPaybackYears", flow.discountedPaybackYears)) << key;
        EXPECT_TRUE(same("profitabilityIndex", flow.profitabilityIndex)) << key;
    }
    const QJsonArray project = object.value("projectCashFlowMUSD").toArray();
    const QJsonArray exploration = object.value("explorationCashFlowMUSD").toArray();
    // 6 construction years and 30 commercial years make 36.
    ASSERT_EQ(project.size(), 36);
    ASSERT_EQ(exploration.size(), 36);
    for (int year = 1; year <= 36; ++year) {
        // JSON arrays start at 0 and the flows at year 1, hence the shift by one.
        EXPECT_EQ(project[year - 1].toDouble(), StoreDouble(result_.state.CashFlow[year])) << year;
        EXPECT_EQ(exploration[year - 1].toDouble(), StoreDouble(result_.exploration.ExpFlow[year])) << year;
    }
}

TEST_F(ResultsExport, TextSaysWhatTheWindowShows)
{
    // The expected text is put together from the functions for titles, listing and value lines, so
    // a change of wording there carries over; the order, the two plain lines and the blank lines
    // are fixed here.
    const std::string expected =
        ProjectTitleText(result_.state.ProjectIRR) + "\nTotal investment 220 M USD\n" +
        ExplorationTitleText(result_.exploration.ExpIRR) + "\nExploration cycle 16 years\n\n" +
        ListingText(result_.state.CashFlow, result_.exploration.ExpFlow, 36) + "\n\n" +
        ValueLines(result_.value);
    EXPECT_EQ(ResultsText(result_).toStdString(), expected);
}

// Without capacity or make-up wells every year is zero and neither flow has a rate.
TEST(ResultsExportWithoutRates, SaysSoInEachForm)
{
    ProjectDocument document = DefaultProject();
    // The default investment is 4 M USD/MW times 55 MW = 220; without capacity it is 0, as checked
    // below.
    document.capacity = "0";
    document.wellsPerCampaign = "0";
    const ScenarioResult result = RunScenario(document);
    // A flow without a rate is a valid result, not an error; each form has to express it by null
    // or "n/a".
    ASSERT_TRUE(result.ok()) << result.error;
    const QJsonObject object = QJsonDocument::fromJson(ResultsJson(result)).object();
    EXPECT_TRUE(object.value("projectIRR").isNull());
    EXPECT_TRUE(object.value("explorationIRR").isNull());
    EXPECT_EQ(object.value("totalInvestmentMUSD").toDouble(), 0);
    const QByteArray table = ResultsTable(result);
    // The newlines on both sides tie the match to a complete line.
    EXPECT_TRUE(table.contains("\nInternal rate of return without new exploration\tn/a\n"));
    EXPECT_TRUE(table.contains("\nInternal rate of return with one exploration\tn/a\n"));
    EXPECT_TRUE(table.contains("\nTotal investment (M USD)\t0\n"));
    // No energy sold and nothing spent: neither price nor index exists.
    const QJsonObject value = object.value("value").toObject();
    EXPECT_TRUE(value.value("lcoeUSDPerKWh").isNull());
    EXPECT_TRUE(value.value("breakEvenPriceUSDPerKWh").isNull());
    EXPECT_TRUE(value.value("project").toObject().value("profitabilityIndex").isNull());
    EXPECT_TRUE(table.contains("\nBreak-even electricity price (USD/kWh, 8 %, end-of-year)\tn/a\n"));
}

}  // namespace
}  // namespace ventaro
