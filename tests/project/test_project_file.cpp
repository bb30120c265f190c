// The project file: its exact text, the round trip, the forgiving and the refused reads, --set,
// and a save that fails.
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <string>

#include "HostileFiles.h"
#include "ProjectFile.h"
#include "TestRows.h"

namespace ventaro {
namespace {

// The default project as docs/project-format.md shows it.
constexpr const char* kDefaultFile = R"({
  "format": "ventaro-project",
  "version": 5,
  "investmentMUSDPerMW": {"min": "4", "max": "5.5", "position": 0, "value": "4"},
  "omCostUSDPerKWh": {"min": "0.008", "max": "0.01", "position": 0, "value": "0.008"},
  "electricityPriceUSDPerKWh": {"min": "0.09", "max": "0.1", "position": 0, "value": "0.09"},
  "makeUpCostMUSDPerWell": {"min": "7", "max": "9", "position": 0, "value": "7"},
  "wellsPerCampaign": "2",
  "yearsBetweenCampaigns": "5",
  "capacityMW": "55",
  "capacityFactor": "0.95",
  "taxRate": "0.34",
  "commercialPeriodYears": "30",
  "constructionYears": 6,
  "yearSliderPositions": [16, 14, 14, 3, 0, 3, 16, 16],
  "explorationPortion": "0.1",
  "maxExplorationCostMUSD": "35",
  "discountRate": "0.08",
  "discounting": "end-of-year",
  "steamField": {
    "wellOutputMW": "5",
    "initialWells": "",
    "reserveMargin": "0.1",
    "decline": "exponential",
    "declineExponent": "0.5",
    "declineRate": "0.05",
    "plateauYears": "0",
    "successRate": "1",
    "injectorsPerProducer": "0",
    "policy": "hold",
    "campaignYears": "5",
    "rigLimit": "",
    "wellCost": "project",
    "wellDepthM": "2000",
    "costCoefficients": ["0.2818", "1275.5213", "632315"],
    "useSchedule": false
  }
}
)";

// Every member differs from the defaults; the texts hold what JSON must escape.
ProjectDocument ChangedProject()
{
    // The rows are filled in the order lower limit, upper limit, slider position, value. The
    // project holds its inputs as texts, so ones that no calculation could use belong here too:
    // writing and reading must give them back as typed and must not judge them.
    ProjectDocument document;
    document.investment = {"3", "abc", 7, "4.45"};  // a limit that is no number keeps its value text
    // Trailing zeros and the capital E would be lost if the texts went through a number on the
    // way, 0.0080 coming back as 0.008 and 1E-2 as 0.01. The position is the highest one that a
    // file may hold.
    document.omCost = {"0.0080", "1E-2", 10, "0.01"};
    // The blanks around the limits are part of the text and must come back. The value agrees with
    // the slider: 0.09 + 3/10 (0.1 - 0.09) = 0.093.
    document.elecPrice = {" 0.09", "0.1 ", 3, "0.093"};
    document.makeUpCost = {"7", "9", 5, "8"};
    document.wellsPerCampaign = "3";
    document.yearsBetweenCampaigns = "$A";
    // The quote, the backslash, the tab and the line break each need an escape in a JSON string;
    // one written raw would end the string early or make the file unreadable.
    document.capacity = "quote \" backslash \\ tab \t newline \n";
    // A decimal comma, and two characters outside ASCII, which must survive the way into the
    // file's bytes and back.
    document.capacityFactor = "0,95 \u00e9\u20ac";
    document.taxRate = ".3";
    document.commercialPeriod = "25";
    document.constructionYears = 8;
    // Eight positions that all differ, so that two swapped on the way would show, with both ends
    // of the allowed range, 0 and 16, among them.
    document.yearSliders = {0, 1, 2, 3, 4, 5, 15, 16};
    document.explorationPortion = "0.2";
    // An empty text is a content of its own and not a missing key. Were the key left out when
    // writing, a read over the default project would keep the base's "35" in its place.
    document.maxExplorationCost = "";
    document.discountRate = "12 %";
    document.discounting = Discounting::FirstYearUndiscounted;
    document.steamField.wellOutputMW = "7.5";
    document.steamField.initialWells = "12";
    document.steamField.decline = DeclineKind::Hyperbolic;
    document.steamField.policy = MakeUpPolicy::Campaigns;
    document.steamField.rigLimit = "3";
    document.steamField.wellCost = WellCostSource::Depth;
    document.steamField.costCoefficients = {"0.3", "1e3", "5e5"};
    document.steamField.useSchedule = true;
    // The finance settings are absent from a default project, so they have to be put in place
    // before a member can be reached through the arrow.
    document.finance = FinanceSettings{};
    document.finance->inflationRate = "2.5e-2";
    document.finance->lossTreatment = LossTreatment::CarriedForward;
    document.finance->depreciation = DepreciationKind::Macrs20;
    document.finance->makeUp = MakeUpTreatment::Capitalized;
    document.finance->credit = CreditKind::Ptc;
    document.finance->ptcIndexed = false;
    document.finance->debt = DebtKind::Dscr;
    document.finance->tenorYears = "\"12\"";
    document.finance->repayment = Repayment::EqualPrincipal;
    return document;
}

// Turns the bytes into a std::string, so that a comparison with kDefaultFile goes by content and a
// failure prints both texts readably.
std::string Text(const QByteArray& bytes) { return bytes.toStdString(); }

// Compares the text character by character: the order of the keys, the spacing, the line breaks
// and the version number are all pinned. A default project has no finance settings, so no
// "finance" key is written either. A change of the layout has to be made in kDefaultFile too.
TEST(ProjectFile, DefaultProjectIsWrittenInItsFixedLayout)
{
    EXPECT_EQ(Text(SerializeProject(DefaultProject())), kDefaultFile);
}

// Equality is checked on whole documents, so a member that the writer or the reader drops shows up
// here wherever its value differs from the base's.
TEST(ProjectFile, ReadsBackWhatItWrote)
{
    for (const ProjectDocument& document : {DefaultProject(), ChangedProject()}) {
        // The base is a bare ProjectDocument and not the default project. A key missing from the
        // written text would keep the base's content, and over a default base the loss of a key
        // with its default value would pass unseen.
        const ProjectReadResult read =
            ParseProject(SerializeProject(document), "p.ventaro", ProjectDocument{});
        // Has to stop the test, not just note the failure: the next line dereferences the
        // document, which a refused read does not have.
        ASSERT_TRUE(read.document) << read.error.message.toStdString();
        EXPECT_TRUE(*read.document == document);
    }
}

// No base is passed, so the default project stands in for what the text leaves out. A bare number
// for a row sets its value and leaves its limits and position alone, 4.0 counts as the whole
// number 4, and the unknown members "note" and "comment" are passed over.
TEST(ProjectFile, MissingKeysKeepTheBaseAndNumbersStandForTheirShortestText)
{
    const ProjectReadResult read = ParseProject(R"({"format": "ventaro-project", "capacityMW": 80,
        "capacityFactor": 0.95, "taxRate": 1e-3, "investmentMUSDPerMW": 4.5,
        "omCostUSDPerKWh": {"max": 0.02, "position": 4.0, "note": true}, "comment": [1, 2]})",
                                                "p.ventaro");
    ASSERT_TRUE(read.document) << read.error.message.toStdString();
    ProjectDocument expected = DefaultProject();
    expected.capacity = "80";
    expected.capacityFactor = "0.95";
    // The text is made from the number and not copied from the file: 1e-3 becomes "0.001".
    expected.taxRate = "0.001";
    expected.investment.value = "4.5";
    expected.omCost.max = "0.02";
    // The value stays at "0.008" although the slider moved and the upper limit changed; following
    // the slider would give 0.008 + 4/10 (0.02 - 0.008) = 0.0128. A file's rows are not
    // recalculated.
    expected.omCost.position = 4;
    EXPECT_TRUE(*read.document == expected);
}

TEST(ProjectFile, VersionOneFileOpensUnchangedWithTheDefaultDiscounting)
{
    // The older file is cut out of the current one, so the three edits below depend on the exact
    // text and key order of kDefaultFile.
    std::string versionOne = kDefaultFile;
    // 12 is the length of "version": 5 with its quotes, colon, space and digit; a version of two
    // digits would need another count.
    versionOne.replace(versionOne.find("\"version\": 5"), 12, "\"version\": 1");
    // Cuts from the comma before "discountRate" to the end, and with it the discounting, the steam
    // field and the closing brace. Starting at the comma keeps it from dangling after the last
    // key; the next line puts the brace back.
    versionOne.erase(versionOne.find(",\n  \"discountRate\""), std::string::npos);
    versionOne += "\n}\n";
    // A base that differs from the defaults shows where each member came from: those in the file
    // come back as the defaults and those it lacks stay as they are in the base.
    ProjectDocument base = ChangedProject();
    const ProjectReadResult read = ParseProject(QByteArray::fromStdString(versionOne), "old.ventaro", base);
    ASSERT_TRUE(read.document) << read.error.message.toStdString();
    ProjectDocument expected = DefaultProject();
    expected.discountRate = base.discountRate;  // a key the file leaves out keeps the base's
    expected.discounting = base.discounting;
    expected.steamField = base.steamField;
    // Finance too is kept from the base: a file without the object does not switch off a finance
    // view that the base uses.
    expected.finance = base.finance;
    EXPECT_TRUE(*read.document == expected);
    // The same file without a base: the keys it lacks now come from the default project, so the
    // whole document equals it.
    EXPECT_TRUE(*ParseProject(QByteArray::fromStdString(versionOne), "old.ventaro").document == DefaultProject());
}

// A version 2 file has no steam field: it opens as it did, with the steam field's defaults.
TEST(ProjectFile, VersionTwoFileOpensUnchangedWithTheDefaultSteamField)
{
    std::string versionTwo = kDefaultFile;
    versionTwo.replace(versionTwo.find("\"version\": 5"), 12, "\"version\": 2");
    // "steamField" is the last key of the default text, so this cut leaves the discount rate and
    // the discounting in place, unlike the one for version 1.
    versionTwo.erase(versionTwo.find(",\n  \"steamField\""), std::string::npos);
    versionTwo += "\n}\n";
    const ProjectReadResult read = ParseProject(QByteArray::fromStdString(versionTwo), "old.ventaro");
    ASSERT_TRUE(read.document) << read.error.message.toStdString();
    EXPECT_TRUE(*read.document == DefaultProject());
}

// There is no format line here: the known key "steamField" is enough to pass the text as a
// project. Inside the object the rules are those of the top level: a number becomes text, an
// unknown member is passed over, and members that are left out keep the base's.
TEST(ProjectFile, SteamFieldMembersAreOptional)
{
    const ProjectReadResult read = ParseProject(
        R"({"steamField": {"declineRate": 0.08, "decline": "harmonic", "note": 1}})", "p.ventaro");
    ASSERT_TRUE(read.document) << read.error.message.toStdString();
    ProjectDocument expected = DefaultProject();
    expected.steamField.declineRate = "0.08";
    expected.steamField.decline = DeclineKind::Harmonic;
    EXPECT_TRUE(*read.document == expected);
}

// The finance object's presence is the project's use of the finance view; its members are optional.
TEST(ProjectFile, FinanceMembersAreOptionalAndTheObjectMarksItsUse)
{
    const ProjectReadResult read = ParseProject(
        R"({"finance": {"inflationRate": 0.02, "debt": "share", "ptcIndexed": false, "note": 1}})", "p.ventaro");
    ASSERT_TRUE(read.document) << read.error.message.toStdString();
    ProjectDocument expected = DefaultProject();
    // Expected are finance settings with their defaults and three changes on top; the members that
    // the object leaves out are not left empty.
    expected.finance = FinanceSettings{};
    expected.finance->inflationRate = "0.02";
    expected.finance->debt = DebtKind::Share;
    expected.finance->ptcIndexed = false;
    EXPECT_TRUE(*read.document == expected);
    // Without the object the finance settings stay absent, which is a state different from
    // settings that are all at their defaults.
    EXPECT_FALSE(ParseProject(R"({"capacityMW": "80"})", "p.ventaro").document->finance);
    // An empty object is enough to turn finance on, and every member then has its default. It is
    // also enough of a known key for the text to pass without a format line.
    EXPECT_TRUE(ParseProject(R"({"finance": {}})", "p.ventaro").document->finance == FinanceSettings{});
}

// One known input key makes a text without a format line a project. The row NoFormatNorInput below
// shows the other side: "capacity" is no key of the format, so that text is refused.
TEST(ProjectFile, HandWrittenFileNeedsNoFormatLine)
{
    const ProjectReadResult read = ParseProject(R"({"capacityMW": "80"})", "p.ventaro");
    ASSERT_TRUE(read.document) << read.error.message.toStdString();
    ProjectDocument expected = DefaultProject();
    expected.capacity = "80";
    EXPECT_TRUE(*read.document == expected);
}

// One row for a text that must be refused. The name becomes part of the test's name, so it has to
// be unique in the table and made of letters and digits; the message is given without the file's
// name, which the test puts before it.
struct RefusedFile {
    std::string name;
    std::string json;
    std::string message;
};

class RefusedProjectFile : public ::testing::TestWithParam<RefusedFile> {};

// The path is just a label here: ParseProject is handed the bytes and puts the name before its
// message. The whole message is compared, so a change of wording has to be made in the table too.
TEST_P(RefusedProjectFile, SaysWhichFileAndWhatIsWrong)
{
    const ProjectReadResult read = ParseProject(QByteArray::fromStdString(GetParam().json), "dir/p.ventaro");
    EXPECT_FALSE(read.document);
    EXPECT_EQ(read.error.message.toStdString(), "dir/p.ventaro: " + GetParam().message);
}

// Lays `keys` into an otherwise valid file.
std::string Valid(const std::string& keys) { return R"({"format": "ventaro-project", )" + keys + "}"; }

// Most rows go through Valid(), so that the format line is in order and the one fault named is the
// reason for the refusal. Columns count characters from 1: in {"éé": x} the x is at column 8,
// while counting UTF-8 bytes would give 10. Numbers are tried just outside their ranges: version 6
// where 5 is the newest, position 11 of 0 to 10, slider 17 and -1 of 0 to 16, and 9 construction
// years where 8 is the most.
INSTANTIATE_TEST_SUITE_P(
    ProjectFile, RefusedProjectFile,
    ::testing::Values(
        RefusedFile{"NotJson", "{\n  \"format\": \"ventaro-project\",\n  \"capacityMW\": 55,,\n}",
                    "not JSON: unterminated object at line 3, column 21"},
        RefusedFile{"NotJsonColumnCountsCharacters", "{\"\u00e9\u00e9\": x}",
                    "not JSON: illegal number at line 1, column 8"},
        RefusedFile{"Empty", "", "not JSON: illegal value at line 1, column 1"},
        RefusedFile{"NotAnObject", "[1, 2]",
                    R"(not a Ventaro project (it has no "format": "ventaro-project"))"},
        RefusedFile{"NoFormatNorInput", R"({"name": "plant", "capacity": "55"})",
                    R"(not a Ventaro project (it has no "format": "ventaro-project"))"},
        RefusedFile{"OtherFormat", R"({"format": "other"})",
                    R"(not a Ventaro project (it has no "format": "ventaro-project"))"},
        RefusedFile{"NewerVersion", Valid(R"("version": 6)"),
                    "format version 6 is newer than this program reads (5)"},
        RefusedFile{"FinanceNotAnObject", Valid(R"("finance": "none")"), R"("finance" must be an object)"},
        RefusedFile{"FinanceUnknownWord", Valid(R"("finance": {"depreciation": "macrs3"})"),
                    R"("finance.depreciation": Tax depreciation: one of none, straightLine, macrs5, macrs7, macrs15, macrs20, not 'macrs3')"},
        RefusedFile{"FinanceIndexedAsNumber", Valid(R"("finance": {"ptcIndexed": 1})"),
                    R"("finance.ptcIndexed" must be true or false)"},
        RefusedFile{"FinanceRateAsList", Valid(R"("finance": {"interestRate": [7]})"),
                    R"("finance.interestRate" must be a text or a number)"},
        RefusedFile{"SteamFieldNotAnObject", Valid(R"("steamField": 5)"), R"("steamField" must be an object)"},
        RefusedFile{"SteamFieldUnknownDecline", Valid(R"("steamField": {"decline": "linear"})"),
                    R"("steamField.decline" must be one of "exponential", "harmonic", "hyperbolic")"},
        RefusedFile{"SteamFieldCoefficientsNotThree", Valid(R"("steamField": {"costCoefficients": [1, 2]})"),
                    R"("steamField.costCoefficients" must be a list of three numbers a, b, c)"},
        RefusedFile{"SteamFieldScheduleSwitchAsNumber", Valid(R"("steamField": {"useSchedule": 1})"),
                    R"("steamField.useSchedule" must be true or false)"},
        RefusedFile{"UnknownDiscounting", Valid(R"("discounting": "mid-year")"),
                    R"("discounting" must be "end-of-year" or "first-year-undiscounted")"},
        RefusedFile{"VersionNotANumber", Valid(R"("version": "1")"),
                    R"("version" must be a whole number from 1)"},
        RefusedFile{"RowPositionAboveTen", Valid(R"("makeUpCostMUSDPerWell": {"position": 11})"),
                    R"("makeUpCostMUSDPerWell.position" must be a whole number from 0 to 10)"},
        RefusedFile{"RowPositionNotWhole", Valid(R"("omCostUSDPerKWh": {"position": 2.5})"),
                    R"("omCostUSDPerKWh.position" must be a whole number from 0 to 10)"},
        RefusedFile{"RowPositionAsText", Valid(R"("omCostUSDPerKWh": {"position": "2"})"),
                    R"("omCostUSDPerKWh.position" must be a whole number from 0 to 10)"},
        RefusedFile{"SliderAboveSixteen", Valid(R"("yearSliderPositions": [16, 14, 14, 3, 0, 3, 16, 17])"),
                    R"("yearSliderPositions" must be a list of 8 whole numbers from 0 to 16)"},
        RefusedFile{"SliderNegative", Valid(R"("yearSliderPositions": [16, 14, 14, 3, -1, 3, 16, 16])"),
                    R"("yearSliderPositions" must be a list of 8 whole numbers from 0 to 16)"},
        RefusedFile{"SevenSliders", Valid(R"("yearSliderPositions": [16, 14, 14, 3, 0, 3, 16])"),
                    R"("yearSliderPositions" must be a list of 8 whole numbers from 0 to 16)"},
        RefusedFile{"NineYears", Valid(R"("constructionYears": 9)"),
                    R"("constructionYears" must be 6, 7 or 8)"},
        RefusedFile{"TextAsBoolean", Valid(R"("taxRate": true)"), R"("taxRate" must be a text or a number)"},
        RefusedFile{"RowPartAsNull", Valid(R"("electricityPriceUSDPerKWh": {"min": null})"),
                    R"("electricityPriceUSDPerKWh.min" must be a text or a number)"},
        // The whole file is checked: a fault after valid keys still refuses it.
        RefusedFile{"LastKeyBad", Valid(R"("capacityMW": "80", "maxExplorationCostMUSD": {})"),
                    R"("maxExplorationCostMUSD" must be a text or a number)"}),
    test::RowName<RefusedFile>);

// One row for a run of --set assignments, made in one call on the default project. A row given
// nullptr for `expected` holds an empty function, which tests as false and marks the row as
// refused.
struct Setting {
    std::string name;
    std::vector<std::string> assignments;  // in order; a refused row's last is the refused one
    std::function<void(ProjectDocument&)> expected;  // applied to the defaults; empty: refused
    // What follows "--set", the last assignment and a colon in the refusal; left empty where the
    // assignments are accepted.
    std::string message;
};

class ProjectSetting : public ::testing::TestWithParam<Setting> {};

TEST_P(ProjectSetting, SetsOneKeyOrSaysWhyNot)
{
    QStringList assignments;
    for (const std::string& assignment : GetParam().assignments) assignments << QString::fromStdString(assignment);
    // All assignments go in together, because their outcome depends on one another: a value given
    // before or after a slider's move wins over the value that the move would give.
    const ProjectReadResult set = SetProjectKeys(assignments, DefaultProject());
    if (!GetParam().expected) {
        // The refusal is expected under the last assignment, even where the fault lies in an
        // earlier one: an upper limit of "abc" is accepted as text, and it is the later position=2
        // that needs it as a number. The message then quotes position=2 and names the key with
        // ".max".
        EXPECT_FALSE(set.document);
        EXPECT_EQ(set.error.message.toStdString(),
                  "--set " + GetParam().assignments.back() + ": " + GetParam().message);
        return;
    }
    ASSERT_TRUE(set.document) << set.error.message.toStdString();
    ProjectDocument expected = DefaultProject();
    GetParam().expected(expected);
    EXPECT_TRUE(*set.document == expected);
}

// An assignment is split at its first equals sign and the rest is kept untouched: "taxRate= .3=x"
// gives the text " .3=x". Keys that hold numbers, lists, switches or words are converted and
// refused with the file's own messages. That is why position=10 is accepted here as text, while a
// file must give the position as a number.
INSTANTIATE_TEST_SUITE_P(
    ProjectFile, ProjectSetting,
    ::testing::Values(
        Setting{"PlantText", {"capacityMW=80"}, [](ProjectDocument& d) { d.capacity = "80"; }, ""},
        Setting{"TextKeptAsTyped", {"taxRate= .3=x"}, [](ProjectDocument& d) { d.taxRate = " .3=x"; }, ""},
        Setting{"RowValue", {"investmentMUSDPerMW=4.5"}, [](ProjectDocument& d) { d.investment.value = "4.5"; },
                ""},
        // A position or a limit moves the slider as the window does, and the value follows it:
        // 0.008 + 10/10 (0.01 - 0.008); 4 + 3/10 (6.5 - 4); 3 + 0/10 (5.5 - 3).
        Setting{"RowPosition", {"omCostUSDPerKWh.position=10"},
                [](ProjectDocument& d) { d.omCost = {"0.008", "0.01", 10, "0.01"}; }, ""},
        Setting{"PositionThenLimit", {"investmentMUSDPerMW.position=3", "investmentMUSDPerMW.max=6.5"},
                [](ProjectDocument& d) { d.investment = {"4", "6.5", 3, "4.75"}; }, ""},
        Setting{"LimitTypedAndLeft", {"investmentMUSDPerMW.min=3"},
                [](ProjectDocument& d) { d.investment = {"3", "5.5", 0, "3"}; }, ""},
        Setting{"ValueGivenBeforeWins", {"investmentMUSDPerMW.value=4.2", "investmentMUSDPerMW.position=10"},
                [](ProjectDocument& d) { d.investment = {"4", "5.5", 10, "4.2"}; }, ""},
        Setting{"BareValueGivenAfterWins", {"investmentMUSDPerMW.min=3", "investmentMUSDPerMW=4.2"},
                [](ProjectDocument& d) { d.investment = {"3", "5.5", 0, "4.2"}; }, ""},
        Setting{"OtherRowsKeepTheirValues", {"capacityMW=80", "makeUpCostMUSDPerWell.position=5"},
                [](ProjectDocument& d) {
                    // The moved row alone is recalculated: 7 + 5/10 (9 - 7) = 8. The other rows
                    // keep their value texts.
                    d.capacity = "80";
                    d.makeUpCost = {"7", "9", 5, "8"};
                },
                ""},
        Setting{"MovedSliderOverALimitThatIsNoNumber",
                {"electricityPriceUSDPerKWh.max=abc", "electricityPriceUSDPerKWh.position=2"}, nullptr,
                R"("electricityPriceUSDPerKWh.max": 'abc' is not a valid floating point value)"},
        Setting{"DiscountRate", {"discountRate=0.1"}, [](ProjectDocument& d) { d.discountRate = "0.1"; }, ""},
        Setting{"Discounting", {"discounting=first-year-undiscounted"},
                [](ProjectDocument& d) { d.discounting = Discounting::FirstYearUndiscounted; }, ""},
        Setting{"DiscountingUnknown", {"discounting=start"}, nullptr,
                R"("discounting" must be "end-of-year" or "first-year-undiscounted")"},
        Setting{"Duration", {"constructionYears=7"}, [](ProjectDocument& d) { d.constructionYears = 7; }, ""},
        Setting{"Sliders", {"yearSliderPositions=[1, 2,3,4,5,6,7,8]"},
                [](ProjectDocument& d) { d.yearSliders = {1, 2, 3, 4, 5, 6, 7, 8}; }, ""},
        Setting{"SteamFieldMember", {"steamField.declineRate=0.05"},
                [](ProjectDocument& d) { d.steamField.declineRate = "0.05"; }, ""},
        Setting{"SteamFieldPolicy", {"steamField.policy=none"},
                [](ProjectDocument& d) { d.steamField.policy = MakeUpPolicy::None; }, ""},
        Setting{"SteamFieldCoefficients", {"steamField.costCoefficients=[0.3, 1000,5e5]"},
                [](ProjectDocument& d) { d.steamField.costCoefficients = {"0.3", "1000", "5e5"}; }, ""},
        Setting{"SteamFieldUseSchedule", {"steamField.useSchedule=true"},
                [](ProjectDocument& d) { d.steamField.useSchedule = true; }, ""},
        Setting{"SteamFieldScheduleSwitchOffAgain", {"steamField.useSchedule=true", "steamField.useSchedule=false"},
                [](ProjectDocument&) {}, ""},
        Setting{"SteamFieldScheduleSwitchUnknownWord", {"steamField.useSchedule=yes"}, nullptr,
                R"("steamField.useSchedule" must be true or false)"},
        Setting{"SteamFieldUnknownMember", {"steamField.q0=5"}, nullptr, R"(unknown key "steamField.q0")"},
        Setting{"FinanceMember", {"finance.tenorYears=12"},
                [](ProjectDocument& d) {
                    // Setting one finance member turns finance on for a project that had none,
                    // with the defaults for the other members.
                    d.finance = FinanceSettings{};
                    d.finance->tenorYears = "12";
                },
                ""},
        Setting{"FinanceChoiceAndFlag", {"finance.debt=dscr", "finance.ptcIndexed=false"},
                [](ProjectDocument& d) {
                    // The second assignment must add to the settings that the first created;
                    // making them anew would lose the debt kind.
                    d.finance = FinanceSettings{};
                    d.finance->debt = DebtKind::Dscr;
                    d.finance->ptcIndexed = false;
                },
                ""},
        Setting{"FinanceUnknownWord", {"finance.repayment=bullet"}, nullptr,
                R"("finance.repayment": Repayment: one of annuity, equalPrincipal, not 'bullet')"},
        Setting{"FinanceUnknownMember", {"finance.equityShare=0.4"}, nullptr, R"(unknown key "finance.equityShare"; did you mean finance.debtShare?)"},
        Setting{"SteamFieldWholeObject", {"steamField=5"}, nullptr, R"("steamField" must be an object)"},
        // An unknown key names the known one that starts as it does, or the nearest by a few edits.
        Setting{"UnknownKey", {"capacity=80"}, nullptr, R"(unknown key "capacity"; did you mean capacityMW?)"},
        Setting{"UnknownKeyInAnotherCase", {"TAXRATE=0.3"}, nullptr,
                R"(unknown key "TAXRATE"; did you mean taxRate?)"},
        Setting{"MisspeltPart", {"investmentMUSDperMW.mx=3"}, nullptr,
                R"(unknown key "investmentMUSDperMW.mx"; did you mean investmentMUSDPerMW.max?)"},
        Setting{"UnknownPart", {"capacityMW.min=80"}, nullptr,
                R"(unknown key "capacityMW.min"; did you mean capacityMW?)"},
        Setting{"UnknownRowPart", {"investmentMUSDPerMW.low=3"}, nullptr,
                R"(unknown key "investmentMUSDPerMW.low"; did you mean investmentMUSDPerMW.min?)"},
        Setting{"FormatIsNoSetting", {"format=ventaro-project"}, nullptr, R"(unknown key "format")"},
        Setting{"NoEquals", {"capacityMW"}, nullptr, "expected KEY=TEXT"},
        Setting{"NoKey", {"=80"}, nullptr, "expected KEY=TEXT"},
        Setting{"PositionOutOfRange", {"omCostUSDPerKWh.position=11"}, nullptr,
                R"("omCostUSDPerKWh.position" must be a whole number from 0 to 10)"},
        Setting{"PositionNotANumber", {"omCostUSDPerKWh.position=x"}, nullptr,
                R"("omCostUSDPerKWh.position" must be a whole number from 0 to 10)"},
        Setting{"DurationOutOfRange", {"constructionYears=5"}, nullptr,
                R"("constructionYears" must be 6, 7 or 8)"},
        Setting{"SevenSliders", {"yearSliderPositions=1,2,3,4,5,6,7"}, nullptr,
                R"("yearSliderPositions" must be a list of 8 whole numbers from 0 to 16)"}),
    test::RowName<Setting>);

// An overlay takes an object that is already parsed. It needs no format line, passes over unknown
// keys such as "id", and puts the given label before a refusal, here a line of a batch.
TEST(ProjectFile, OverlayNeedsNoFormatAndRefusesAsTheFileDoes)
{
    // 60 differs from the default of 55, so the check below tells a capacity kept from the base
    // from one taken from the defaults.
    ProjectDocument base = DefaultProject();
    base.capacity = "60";
    const ProjectReadResult laid =
        OverlayProject(QJsonObject{{"taxRate", 0.3}, {"id", "case 1"}}, base, "line 1");
    ASSERT_TRUE(laid.document);
    EXPECT_EQ(laid.document->capacity, "60");
    EXPECT_EQ(laid.document->taxRate, "0.3");
    const ProjectReadResult refused = OverlayProject(QJsonObject{{"constructionYears", 5}}, base, "line 2");
    EXPECT_EQ(refused.error.message.toStdString(), R"(line 2: "constructionYears" must be 6, 7 or 8)");
}

// Each test gets a fixture of its own, and so a fresh folder, which is removed with its contents
// when the test ends. The project file is named but not made: a test that needs one has to write
// it first.
class SavedProject : public ::testing::Test {
protected:
    // Must stay declared before the path: members are initialised in the order of their
    // declaration, and the path is built from the folder.
    QTemporaryDir dir_;
    QString path_ = dir_.filePath("project.ventaro");
};

TEST_F(SavedProject, WritesAFileThatReadsBack)
{
    // The writer returns an error or nothing, so a false result is the success. The same holds for
    // the other saves below.
    ASSERT_FALSE(WriteProjectFile(path_, ChangedProject()));
    const ProjectReadResult read = ReadProjectFile(path_);
    ASSERT_TRUE(read.document) << read.error.message.toStdString();
    EXPECT_TRUE(*read.document == ChangedProject());
}

// The fixture's file was never written, so the read fails on opening. The message carries the path
// as given and the system's own text for the error.
TEST_F(SavedProject, MissingFileIsRefusedByPath)
{
    const ProjectReadResult read = ReadProjectFile(path_);
    EXPECT_FALSE(read.document);
    EXPECT_EQ(read.error.message, path_ + ": cannot be read (No such file or directory)");
}

// With no name there is no path to put before the message, so this case has a sentence of its own.
TEST_F(SavedProject, EmptyNameIsRefused)
{
    EXPECT_EQ(ReadProjectFile("").error.message, "the project file's name is empty");
}

// Runs over the files listed in kHostileFiles, each made in a folder of its own test, so that one
// cannot get in the way of another.
class HostileProjectFile : public ::testing::TestWithParam<test::HostileFile> {
protected:
    QTemporaryDir dir_;
};

// Refused before it is read: the named pipe would block for ever, the device or the huge file fill
// the memory.
TEST_P(HostileProjectFile, IsRefusedByNameBeforeItIsRead)
{
    const QString path = GetParam().make(QDir(dir_.path()));
    // Has to exist before the read: were the read to block on the named pipe, no line after it
    // would be reached.
    const test::PipeRelease release(path);
    const ProjectReadResult read = ReadProjectFile(path);
    // Checked besides the refusal, because a right message alone would not show that the read came
    // back unaided.
    EXPECT_FALSE(release.released());
    EXPECT_FALSE(read.document);
    EXPECT_EQ(read.error.message.toStdString(), path.toStdString() + ": " + GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(ProjectFile, HostileProjectFile, ::testing::ValuesIn(test::kHostileFiles),
                         test::RowName<test::HostileFile>);

// Where a row's position and value disagree, a file keeps its value text (it is what the window
// saved), while a batch line moves the slider as the user would, unless it gives the value too.
struct SliderRuleCase {
    std::string name;
    // Any JSON value that a row may have, an object or a bare text; the test lays it into the
    // braces of a project as it stands.
    const char* row;  // the investment row's JSON
    // The whole row expected from ParseProject, limits and position included, so that a part
    // changed by accident shows as well as a wrong value.
    ValueRow fromFile;
    ValueRow fromBatchLine;
};

class SliderRule : public ::testing::TestWithParam<SliderRuleCase> {};

// The same bytes go through both readers over the default project, so a difference in the result
// comes from the reader's rule and not from the input.
TEST_P(SliderRule, FileKeepsItsValueAndBatchLineMovesTheSlider)
{
    const QByteArray json = QByteArray(R"({"investmentMUSDPerMW": )") + GetParam().row + "}";
    const ProjectReadResult file = ParseProject(json, "hand.ventaro");
    const ProjectReadResult line = ParseProjectCase(json, DefaultProject(), "line 1");
    ASSERT_TRUE(file.document) << file.error.message.toStdString();
    ASSERT_TRUE(line.document) << line.error.message.toStdString();
    EXPECT_TRUE(file.document->investment == GetParam().fromFile) << file.document->investment.value;
    EXPECT_TRUE(line.document->investment == GetParam().fromBatchLine) << line.document->investment.value;
}

// 4 + 10/10 (5.5 - 4) = 5.5; 3 + 4/10 (8 - 3) = 5.
INSTANTIATE_TEST_SUITE_P(
    ProjectFile, SliderRule,
    ::testing::Values(
        SliderRuleCase{"Position", R"({"position": 10})", {"4", "5.5", 10, "4"}, {"4", "5.5", 10, "5.5"}},
        SliderRuleCase{"Limits", R"({"min": "3", "max": "8", "position": 4})", {"3", "8", 4, "4"},
                       {"3", "8", 4, "5"}},
        SliderRuleCase{"ValueGiven", R"({"position": 10, "value": "4.2"})", {"4", "5.5", 10, "4.2"},
                       {"4", "5.5", 10, "4.2"}},
        SliderRuleCase{"BareValue", R"("4.2")", {"4", "5.5", 0, "4.2"}, {"4", "5.5", 0, "4.2"}}),
    test::RowName<SliderRuleCase>);

// A limit is free text until a slider has to be worked out from it. Position 1 needs the lower
// limit as a number, and "0,008" with its decimal comma is none, so the line is refused with the
// limit named, not the position.
TEST(ProjectFile, BatchLineThatMovesASliderOverALimitThatIsNoNumberIsRefused)
{
    const ProjectReadResult line =
        ParseProjectCase(R"({"omCostUSDPerKWh": {"min": "0,008", "position": 1}})", DefaultProject(), "line 4");
    EXPECT_EQ(line.error.message.toStdString(),
              R"(line 4: "omCostUSDPerKWh.min": '0,008' is not a valid floating point value)");
}

// A full disk, made by a file-size limit (which binds root too): the write fails, says why, and
// the previous file stays as it was with no temporary file left beside it.
TEST_F(SavedProject, FailedSaveLeavesThePreviousFile)
{
    // Puts a complete file in place first; without it the checks at the end would have nothing to
    // compare.
    ASSERT_FALSE(WriteProjectFile(path_, DefaultProject()));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error that can be reported, so it must be set before the limit is
    // lowered.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // 64 bytes are far less than a project's text, so the save cannot complete. Just the soft
    // limit is lowered: a process without privileges could not raise a lowered hard limit again.
    tiny.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const auto error = WriteProjectFile(path_, ChangedProject());
    // The limit and the handler belong to the whole process, so both are put back before the first
    // check. An ASSERT that failed earlier would leave the test with the tiny limit still on, and
    // later tests, or a report written to a file, would fail with it. The limit goes first, while
    // the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, path_ + ": cannot be saved (File too large)");
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The full text is compared, so a file that was cut short or partly overwritten fails here as
    // well as one that was replaced.
    EXPECT_EQ(Text(file.readAll()), kDefaultFile);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"project.ventaro"});
}

// The folder does not exist, and the save must report that and not make it. The check stops at the
// opening bracket and leaves the system's reason open.
TEST_F(SavedProject, UnwritableFolderSaysWhy)
{
    const auto error = WriteProjectFile(dir_.filePath("no such folder/p.ventaro"), DefaultProject());
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->message.contains("no such folder/p.ventaro: cannot be saved ("))
        << error->message.toStdString();
}

}  // namespace
}  // namespace ventaro
