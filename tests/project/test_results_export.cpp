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

#include "ResultTexts.h"
#include "ResultsExport.h"
#include "numtext.h"

namespace ventaro {
namespace {

// Locale-independent and whole: a cell with anything after its number reads as NaN.
double ReadBack(const QByteArray& cell)
{
    double value = 0;
    const auto [end, error] = std::from_chars(cell.constData(), cell.constData() + cell.size(), value);
    return error == std::errc() && end == cell.constData() + cell.size() ? value : std::nan("");
}

class ResultsExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A comma-decimal locale, where it is installed, must change nothing.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        ASSERT_TRUE(result_.ok()) << result_.error;
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    // Each row's cells read back to the bars' values; returns the lines after the table.
    QList<QByteArray> ExpectYearTable(const QByteArray& text, char separator, const char* lineEnd)
    {
        QList<QByteArray> lines = text.split('\n');
        const QByteArray end = QByteArray(lineEnd).chopped(1);  // what "\n" leaves behind
        const QByteArray s(1, separator);
        EXPECT_EQ(lines.value(0), "Year" + s + "Cash flow after tax (M USD)" + s +
                                      "Cash flow after exploration (M USD)" + end);
        // 220 M USD over six years weighted 1:3:3:14:17:14: year 1 is -220 / 52 both times.
        EXPECT_EQ(lines.value(1), "1" + s + "-4.230769230769231" + s + "-4.230769230769231" + end);
        const int32_t years = result_.state.TotalYears;
        for (int32_t year = 1; year <= years; ++year) {
            const QByteArray line = lines.value(year);
            EXPECT_TRUE(line.endsWith(end)) << year;
            const QList<QByteArray> cells = line.chopped(end.size()).split(separator);
            EXPECT_EQ(cells.size(), 3) << line.toStdString();
            if (cells.size() != 3) continue;
            EXPECT_EQ(cells[0].toInt(), year);
            EXPECT_EQ(ReadBack(cells[1]), StoreDouble(result_.state.CashFlow[year])) << year;
            EXPECT_EQ(ReadBack(cells[2]), StoreDouble(result_.exploration.ExpFlow[year])) << year;
        }
        return lines.mid(years + 1);
    }

    ScenarioResult result_ = RunScenario(DefaultProject());
};

TEST_F(ResultsExport, CsvHasAHeaderAndOneRowPerYearEndingInCrLf)
{
    const QList<QByteArray> rest = ExpectYearTable(CashFlowCsv(result_), ',', "\r\n");
    EXPECT_EQ(rest, QList<QByteArray>{""});
}

TEST_F(ResultsExport, ClipboardTableEndsWithTheRatesInvestmentAndCycle)
{
    const QList<QByteArray> rest = ExpectYearTable(ResultsTable(result_), '\t', "\n");
    ASSERT_EQ(rest.size(), 6);
    EXPECT_EQ(rest[0], "");
    EXPECT_TRUE(rest[1].startsWith("Internal rate of return without new exploration\t"));
    EXPECT_EQ(ReadBack(rest[1].mid(rest[1].indexOf('\t') + 1)), result_.state.ProjectIRR);
    EXPECT_TRUE(rest[2].startsWith("Internal rate of return with one exploration\t"));
    EXPECT_EQ(ReadBack(rest[2].mid(rest[2].indexOf('\t') + 1)), result_.exploration.ExpIRR);
    EXPECT_EQ(rest[3], "Total investment (M USD)\t220");
    EXPECT_EQ(rest[4], "Exploration cycle (years)\t16");
    EXPECT_EQ(rest[5], "");
}

TEST_F(ResultsExport, JsonHoldsEveryResult)
{
    const QByteArray json = ResultsJson(result_);
    EXPECT_FALSE(json.contains('\n'));
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(object.value("projectIRR").toDouble(), result_.state.ProjectIRR);
    EXPECT_EQ(object.value("explorationIRR").toDouble(), result_.exploration.ExpIRR);
    EXPECT_EQ(object.value("totalInvestmentMUSD").toDouble(), 220);
    EXPECT_EQ(object.value("annualRevenueMUSD").toDouble(), result_.state.AnnualRevenue);
    EXPECT_EQ(object.value("annualOMCostMUSD").toDouble(), result_.state.AnnualOMCost);
    EXPECT_EQ(object.value("annualNetMUSD").toDouble(), result_.state.AnnualNet);
    EXPECT_EQ(object.value("explorationCycleYears").toInt(), 16);
    const QJsonArray project = object.value("projectCashFlowMUSD").toArray();
    const QJsonArray exploration = object.value("explorationCashFlowMUSD").toArray();
    ASSERT_EQ(project.size(), 36);
    ASSERT_EQ(exploration.size(), 36);
    for (int year = 1; year <= 36; ++year) {
        EXPECT_EQ(project[year - 1].toDouble(), StoreDouble(result_.state.CashFlow[year])) << year;
        EXPECT_EQ(exploration[year - 1].toDouble(), StoreDouble(result_.exploration.ExpFlow[year])) << year;
    }
}

TEST_F(ResultsExport, TextSaysWhatTheWindowShows)
{
    const std::string expected =
        ProjectTitleText(result_.state.ProjectIRR) + "\nTotal investment 220 M USD\n" +
        ExplorationTitleText(result_.exploration.ExpIRR) + "\nExploration cycle 16 years\n\n" +
        ListingText(result_.state.CashFlow, result_.exploration.ExpFlow, 36) + "\n";
    EXPECT_EQ(ResultsText(result_).toStdString(), expected);
}

// Without capacity or make-up wells every year is zero and neither flow has a rate.
TEST(ResultsExportWithoutRates, SaysSoInEachForm)
{
    ProjectDocument document = DefaultProject();
    document.capacity = "0";
    document.wellsPerCampaign = "0";
    const ScenarioResult result = RunScenario(document);
    ASSERT_TRUE(result.ok()) << result.error;
    const QJsonObject object = QJsonDocument::fromJson(ResultsJson(result)).object();
    EXPECT_TRUE(object.value("projectIRR").isNull());
    EXPECT_TRUE(object.value("explorationIRR").isNull());
    EXPECT_EQ(object.value("totalInvestmentMUSD").toDouble(), 0);
    const QByteArray table = ResultsTable(result);
    EXPECT_TRUE(table.contains("\nInternal rate of return without new exploration\tn/a\n"));
    EXPECT_TRUE(table.contains("\nInternal rate of return with one exploration\tn/a\n"));
    EXPECT_TRUE(table.contains("\nTotal investment (M USD)\t0\n"));
}

}  // namespace
}  // namespace ventaro
