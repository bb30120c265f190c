// ventaro-calc --sweep in-process: every cell against --batch of the same inputs, the shards
// against the whole, the decimal texts, and the refusals.
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CalcInProcess.h"
#include "TestRows.h"

namespace ventaro {
namespace {

using test::CalcOutcome;
using test::RowName;
using test::RunCalcInProcess;

// Runs ventaro-calc --sweep in-process and checks it by consistency rather than by stored figures.
// The inputs of each cell are read back from the CSV and sent through --batch, whose results must
// equal the sweep's JSON bit for bit. Shards of a grid, joined in order, must give the undivided
// output byte for byte. Another test pins the decimal texts of the steps, and a table lists
// refused arguments. Lines and Fields cut the output up for these checks.
std::vector<std::string> Lines(const std::string& text, const char* end)
{
    std::vector<std::string> lines;
    // Only text closed by the end mark counts as a line: "a\r\nb\r\n" gives a and b, and a last
    // piece without its mark is dropped. A missing final line end therefore shows up as a line too
    // few.
    for (std::size_t at = 0, next; (next = text.find(end, at)) != std::string::npos; at = next + std::strlen(end))
        lines.push_back(text.substr(at, next - at));
    return lines;
}

// Splits at each comma and knows nothing of quotes, so it suits only the leading input columns and
// the header, which is what the tests read. Empty fields are kept: "a,,b" gives three.
std::vector<std::string> Fields(const std::string& row)
{
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (std::size_t comma; (comma = row.find(',', at)) != std::string::npos; at = comma + 1)
        fields.push_back(row.substr(at, comma - at));
    fields.push_back(row.substr(at));
    return fields;
}

QJsonObject JsonOf(const std::string& line) { return QJsonDocument::fromJson(QByteArray::fromStdString(line)).object(); }

// The same double to the bit (so -0 differs from 0), or null on both sides.
void ExpectSameFigure(const QJsonValue& sweep, const QJsonValue& batch, const char* column)
{
    ASSERT_EQ(sweep.isNull(), batch.isNull()) << column;
    // A null reads as 0 on both sides, so two nulls pass the comparison below once the assertion
    // above has matched them.
    const double a = sweep.toDouble();
    const double b = batch.toDouble();
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << column << ": " << a << " against " << b;
}

// Prices from 0.001 (no rate, no payback) and discount rates from -1 (the cell fails): every kind
// of cell.
const QStringList kGrid = {"--sweep", "electricityPriceUSDPerKWh=0.001:0.121:4", "--sweep", "discountRate=-1:0.14:4",
                           "--set",   "capacityMW=70"};

TEST(CalcSweep, EveryCellEqualsTheBatchLineOfItsInputsBitForBit)
{
    // No format is given here, so this run also relies on CSV being the sweep's default.
    const CalcOutcome csv = RunCalcInProcess(kGrid);
    const CalcOutcome json = RunCalcInProcess(kGrid + QStringList{"--format", "json"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    ASSERT_EQ(json.status, 0) << json.err;
    const std::vector<std::string> rows = Lines(csv.out, "\r\n");
    const std::vector<std::string> cells = Lines(json.out, "\n");
    // Four prices by four discount rates give 16 cells; the CSV has one row more for its header,
    // the JSON has none.
    ASSERT_EQ(rows.size(), 17u);
    ASSERT_EQ(cells.size(), 16u);

    // The batch cases are built from the texts in the CSV itself, so both commands parse the same
    // strings and rounding in this test cannot cause a difference. Row order is kept, so batch
    // line i belongs to cell i.
    QByteArray cases;
    // Starts at 1 to pass over the header.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> fields = Fields(rows[i]);
        cases += "{\"electricityPriceUSDPerKWh\": \"" + QByteArray::fromStdString(fields[0]) +
                 "\", \"discountRate\": \"" + QByteArray::fromStdString(fields[1]) + "\"}\n";
    }
    // The capacity is set again because kGrid gives it to the sweep alone, while the cases carry
    // just the two swept inputs.
    const CalcOutcome batch = RunCalcInProcess({"--batch", "--set", "capacityMW=70"}, cases);
    ASSERT_EQ(batch.status, 0) << batch.err;
    const std::vector<std::string> results = Lines(batch.out, "\n");
    ASSERT_EQ(results.size(), cells.size());

    int failed = 0;
    int noRate = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Names the inputs of the cell in any failure below; entry i of the split is the case of
        // cell i.
        SCOPED_TRACE(cases.split('\n')[static_cast<qsizetype>(i)].toStdString());
        const QJsonObject cell = JsonOf(cells[i]);
        const QJsonObject line = JsonOf(results[i]);
        // A failed cell carries the batch's error text with null in place of a figure. The batch
        // line has no figures to compare then, so the loop moves on.
        if (line.contains("error")) {
            ++failed;
            EXPECT_EQ(cell["error"], line["error"]);
            EXPECT_TRUE(cell["projectIRR"].isNull());
            continue;
        }
        EXPECT_TRUE(cell["error"].isNull());
        // Adds 1 for a cell without a rate and 0 otherwise; such a cell is no failure, and its
        // figures are still compared.
        noRate += line["projectIRR"].isNull();
        const QJsonObject value = line["value"].toObject();
        const QJsonObject project = value["project"].toObject();
        const QJsonObject exploration = value["exploration"].toObject();
        // Pairs each flat column of the sweep with its place in the batch's nested JSON. A new
        // column of figures needs a row here to be covered.
        const std::pair<const char*, QJsonValue> figures[] = {
            {"projectIRR", line["projectIRR"]},
            {"explorationIRR", line["explorationIRR"]},
            {"projectNPVMUSD", project["npvMUSD"]},
            {"explorationNPVMUSD", exploration["npvMUSD"]},
            {"lcoeUSDPerKWh", value["lcoeUSDPerKWh"]},
            {"breakEvenPriceUSDPerKWh", value["breakEvenPriceUSDPerKWh"]},
            {"projectPaybackYears", project["paybackYears"]},
            {"projectDiscountedPaybackYears", project["discountedPaybackYears"]},
            {"explorationPaybackYears", exploration["paybackYears"]},
            {"explorationDiscountedPaybackYears", exploration["discountedPaybackYears"]},
            {"projectProfitabilityIndex", project["profitabilityIndex"]},
            {"explorationProfitabilityIndex", exploration["profitabilityIndex"]},
            {"totalInvestmentMUSD", line["totalInvestmentMUSD"]},
            {"explorationCycleYears", line["explorationCycleYears"]},
        };
        for (const auto& [column, figure] : figures) ExpectSameFigure(cell[column], figure, column);
    }
    // The rates run -1, -0.62, -0.24 and 0.14, so one rate in four is -1, and it meets each of the
    // four prices.
    EXPECT_EQ(failed, 4);  // the four cells at a discount rate of -1
    // Makes sure that the grid really holds cells without a rate, so the null comparison is
    // exercised.
    EXPECT_GT(noRate, 0);
}

TEST(CalcSweep, TheCellsTakeTheDecimalTextsAUserWouldType)
{
    const CalcOutcome outcome = RunCalcInProcess({"--sweep", "discountRate=0.06:0.14:17"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    std::vector<std::string> texts;
    for (const std::string& row : Lines(outcome.out, "\r\n")) texts.push_back(Fields(row)[0]);
    // 17 steps and the header. With the header at index 0, the first cell, 0.06, is at 1 and the
    // last, 0.14, at 17.
    ASSERT_EQ(texts.size(), 18u);
    EXPECT_EQ(texts[0], "discountRate");
    EXPECT_EQ(texts[2], "0.065");  // 0.06 + 0.08 / 16, never 0.06500000000000001
    EXPECT_EQ(texts[17], "0.14");
    EXPECT_EQ(Fields(Lines(outcome.out, "\r\n")[0]).back(), "error");
}

// One way of cutting the grid: the output format and the number of shards.
struct ShardRow {
    std::string name;
    QString format;
    int shards;
};

class CalcShardTest : public ::testing::TestWithParam<ShardRow> {};

TEST_P(CalcShardTest, TheShardsInOrderAreTheWholeOutputByteForByte)
{
    const ShardRow& row = GetParam();
    // 5 x 7 = 35 cells: neither 2 nor 3 divides it.
    const QStringList grid = {"--sweep", "capacityMW=20:100:5", "--sweep", "taxRate=0:0.6:7", "--format", row.format};
    const CalcOutcome whole = RunCalcInProcess(grid);
    ASSERT_EQ(whole.status, 0) << whole.err;
    std::string joined;
    for (int shard = 1; shard <= row.shards; ++shard) {
        // Shards count from 1, so a grid in three is asked for as 1/3, 2/3 and 3/3.
        const CalcOutcome part = RunCalcInProcess(grid + QStringList{"--shard", QString("%1/%2").arg(shard).arg(row.shards)});
        ASSERT_EQ(part.status, 0) << part.err;
        EXPECT_FALSE(part.out.empty());
        joined += part.out;
    }
    // Equality with the whole also means that the CSV header may appear only in the first shard; a
    // repeated one would stay in the joined text.
    EXPECT_EQ(joined, whole.out);
}

// JSON has no header to place, so it tests the division of the cells by itself.
INSTANTIATE_TEST_SUITE_P(Shards, CalcShardTest,
                         ::testing::Values(ShardRow{"CsvInTwo", "csv", 2}, ShardRow{"CsvInThree", "csv", 3},
                                           ShardRow{"JsonInThree", "json", 3}),
                         RowName<ShardRow>);

// One refused command line. The message is the start of what follows "ventaro-calc: ", not
// necessarily the full text.
struct BadSweepRow {
    std::string name;
    QStringList arguments;
    std::string message;
};

class CalcBadSweepTest : public ::testing::TestWithParam<BadSweepRow> {};

TEST_P(CalcBadSweepTest, IsRefusedWithAMessageNamingItAndStatusTwo)
{
    // The search for the message is limited to position 0, so it must open the output; text after
    // it is allowed.
    const BadSweepRow& row = GetParam();
    const CalcOutcome outcome = RunCalcInProcess(row.arguments);
    EXPECT_EQ(outcome.status, 2);
    // A refusal has to come before any cell is written, or a reader could take part of a grid for
    // the whole.
    EXPECT_EQ(outcome.out, "");
    // A refusal that quotes the memory available says that much only at its end.
    EXPECT_EQ(outcome.err.rfind("ventaro-calc: " + row.message, 0), 0u) << outcome.err;
    EXPECT_EQ(outcome.err.back(), '\n');
}

// In WholeNumberOverFractions, 1 to 2 in 3 steps gives 1, 1.5 and 2, and the middle one is no
// whole number. 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits and pass as shard 1/1 if
// the range were not checked first. The message for GridTooLargeForMemory stops at "about" because
// the amounts after it depend on the machine.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CalcBadSweepTest,
    ::testing::Values(
        BadSweepRow{"NoRange", {"--sweep", "taxRate"}, "--sweep taxRate: expected KEY=FROM:TO:STEPS, such as capacityMW=40:80:9"},
        BadSweepRow{"EndNoNumber", {"--sweep", "taxRate=0.1:high:3"}, "--sweep taxRate: the end \"high\" is not a number"},
        BadSweepRow{"StepsNoNumber", {"--sweep", "taxRate=0:1:many"},
                    "--sweep taxRate: the steps must be a whole number from 2 to 500, not \"many\""},
        BadSweepRow{"TooManySteps", {"--sweep", "taxRate=0:1:1000"}, "--sweep taxRate: the steps must be from 2 to 500, not 1000"},
        BadSweepRow{"UnknownKey", {"--sweep", "taxrate=0:1:3"}, "--sweep unknown key \"taxrate\" (did you mean \"taxRate\"?)"},
        BadSweepRow{"WholeNumberOverFractions", {"--sweep", "yearsBetweenCampaigns=1:2:3"},
                    "--sweep yearsBetweenCampaigns takes whole numbers, but 1 to 2 in 3 steps gives 1.5"},
        BadSweepRow{"ThreeInputs", {"--sweep", "taxRate=0:1:2", "--sweep", "capacityMW=1:2:2", "--sweep", "discountRate=0:1:2"},
                    "--sweep a sweep varies one or two inputs, not 3"},
        BadSweepRow{"EndTooLarge", {"--sweep", "taxRate=0:1e200:3"},
                    "--sweep taxRate: the end \"1e200\" is too large for a sweep's steps, which stay below 1e30"},
        BadSweepRow{"StartTooFine", {"--sweep", "taxRate=1e-320:1:3"},
                    "--sweep taxRate: the start \"1e-320\" has more decimal places than a sweep's steps hold (30)"},
        BadSweepRow{"EndTooManyDigits", {"--sweep", "taxRate=0:0.1234567890123456789:3"},
                    "--sweep taxRate: the end \"0.1234567890123456789\" has more than 18 significant digits"},
        BadSweepRow{"BadShard", {"--sweep", "taxRate=0:1:3", "--shard", "3/2"},
                    "--shard takes I/N with 1 <= I <= N <= 2147483647, such as 2/8, not \"3/2\""},
        BadSweepRow{"ShardCountPastTheLimit", {"--sweep", "taxRate=0:1:3", "--shard", "1/4294967297"},
                    "--shard takes I/N with 1 <= I <= N <= 2147483647, such as 2/8, not \"1/4294967297\""},
        BadSweepRow{"ShardTwice", {"--sweep", "taxRate=0:1:3", "--shard", "1/4", "--shard", "2/4"},
                    "--shard is given 2 times (\"1/4\", \"2/4\"); give it once"},
        BadSweepRow{"WithSteamField", {"--sweep", "taxRate=0:1:3", "--steam-field"},
                    "--sweep writes the grid's cells; --steam-field does not go with it"},
        BadSweepRow{"ShardAlone", {"--shard", "1/2"}, "--shard goes with --sweep"},
        BadSweepRow{"TextFormat", {"--sweep", "taxRate=0:1:3", "--format", "text"},
                    "--sweep writes csv or json; --format text does not go with it"},
        BadSweepRow{"GridTooLargeForMemory", {"--sweep", "taxRate=0:1:3", "--set", "commercialPeriodYears=2000000000"},
                    "--sweep the sweep of 3 cells needs about "},
        BadSweepRow{"WithBatch", {"--sweep", "taxRate=0:1:3", "--batch"},
                    "--sweep writes its own cells; --batch does not go with it"}),
    RowName<BadSweepRow>);

}  // namespace
}  // namespace ventaro
