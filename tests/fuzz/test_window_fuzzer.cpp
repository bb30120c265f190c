// The window fuzzer itself: a seed gives the same steps on every run and another seed others, a few
// sequences reach every page and window it is meant to drive, and the messages no user can act on
// are told from the program's own.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "KnownMessages.h"
#include "WindowFuzzer.h"

namespace ventaro::fuzz {
namespace {

FuzzOptions Options(const QTemporaryDir& folder) { return {folder.path(), 40}; }

TEST(WindowFuzzer, ASeedGivesTheSameStepsAgainAndAnotherSeedOthers)
{
    const QTemporaryDir folder;
    const SequenceResult first = RunSequence(7, 60, Options(folder));
    EXPECT_EQ(RunSequence(7, 60, Options(folder)).steps, first.steps);
    EXPECT_NE(RunSequence(8, 60, Options(folder)).steps, first.steps);
}

TEST(WindowFuzzer, ReachesThePagesAndWindowsAddedToTheMainWindow)
{
    const QTemporaryDir folder;
    QStringList steps;
    for (uint64_t seed = 1; seed <= 8; ++seed) steps << RunSequence(seed, 150, Options(folder)).steps;
    const QString all = steps.join('\n');
    // Page 0 is the Steam Field page, page 3 the Value page.
    for (const char* reached :
         {"into page 0 ", "into page 3 ", "ventaro::RiskWindow", "ventaro::SweepWindow", "ventaro::CompareWindow",
          "Ctrl+D (pin)", "Ctrl+Z", "pins", "then close it", "the main window closed"})
        EXPECT_TRUE(all.contains(reached)) << reached;
}

struct MessageRow {
    const char* name;
    const char* text;
    bool library;
};

class LibraryMessages : public ::testing::TestWithParam<MessageRow> {};

TEST_P(LibraryMessages, AreToldFromTheProgramsOwn)
{
    EXPECT_EQ(IsLibraryMessage(GetParam().text), GetParam().library);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LibraryMessages,
    ::testing::Values(MessageRow{"MapAt", "map::at", true}, MessageRow{"RangeCheck", "vector::_M_range_check: __n", true},
                      MessageRow{"Stod", "stod", true}, MessageRow{"BadAlloc", "std::bad_alloc", true},
                      MessageRow{"Unexpected", "Unexpected error.", true}, MessageRow{"Empty", " ", true},
                      MessageRow{"Conversion", "'abc' is not a valid floating point value.", false},
                      MessageRow{"SteamField", "Steam field: plateauYears must be a whole number of years from 0 "
                                               "to 1000, not \"-1\"",
                                 false}),
    [](const ::testing::TestParamInfo<MessageRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ventaro::fuzz

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    return RUN_ALL_TESTS();
}
