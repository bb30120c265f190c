// The project as the tabs and windows see it through ProjectHost: pages made when first shown,
// commands ahead of Quit, calculations told, the document amended and cases opened.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "Application.h"
#include "MainWindowHost.h"
#include "ProjectFile.h"
#include "ProjectWindowTest.h"
#include "TestRows.h"
#include "files/ProjectSession.h"

namespace ventaro {
namespace {

using test::RowName;
using testing::ProjectWindowTest;

// Gives each test a window from the base fixture and a host attached to it.
class HostTest : public ProjectWindowTest {
public:
    void SetUp() override
    {
        ProjectWindowTest::SetUp();
        // The base SetUp must have run, since the host is built on its window.
        host = new MainWindowHost(*window);
    }
    QTabWidget& Pages() const { return *Find<QTabWidget>("PageControl1"); }

    MainWindowHost* host = nullptr;  // owned by the window
};

TEST_F(HostTest, APageIsBuiltOnlyWhenFirstShownAndTheWindowKeepsItsSize)
{
    const QSize size = window->size();
    // The number of pages before the new one is added is also the index the new one gets.
    const int existing = Pages().count();
    int builds = 0;
    QWidget* parentSeen = nullptr;
    host->addPage("Value", [&](QWidget* parent) {
        ++builds;
        parentSeen = parent;
        auto* content = new QPushButton("large", parent);
        // Far larger than the page needs, so that the window would grow if it took its minimum
        // size from the content; the last check compares the window with its size at the start.
        content->setMinimumSize(2000, 2000);
        return content;
    });
    ASSERT_EQ(Pages().count(), existing + 1);
    EXPECT_EQ(Pages().tabText(existing), "Value");
    // Adding the page makes its tab only; the builder has not been called yet.
    EXPECT_EQ(builds, 0);

    Pages().setCurrentIndex(existing);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(parentSeen, Pages().widget(existing));
    EXPECT_TRUE(Pages().widget(existing)->findChild<QPushButton*>()->isVisible());
    // Leaving the page and coming back must show the content built before, not build it again.
    Pages().setCurrentIndex(0);
    Pages().setCurrentIndex(existing);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(window->size(), size);
}

TEST_F(HostTest, ACommandGoesAheadOfQuitAndRunsByItsKeys)
{
    int runs = 0;
    QAction* command = host->addCommand("&Sweep…", QKeySequence(Qt::CTRL | Qt::Key_J), [&runs] { ++runs; });
    const QList<QAction*> actions = window->Menu().menu()->actions();
    const qsizetype at = actions.indexOf(command);
    ASSERT_GE(at, 0);
    // The command must have two entries after it, or the two lookups below would read beyond the
    // list.
    ASSERT_LT(at + 2, actions.size());
    EXPECT_TRUE(actions[at + 1]->isSeparator());
    // The mnemonic mark is taken out, so the test doesn't depend on which letter of Quit carries
    // it.
    EXPECT_EQ(actions[at + 2]->text().remove('&'), "Quit");
    Press(QKeySequence(Qt::CTRL | Qt::Key_J));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(&host->window(), window.get());
}

// The letter after a lone "&", or none.
QChar Mnemonic(const QString& text)
{
    // A doubled "&&" is a literal ampersand and is stepped over as a pair: in "A&&B &Cut" the pair
    // at 1 and 2 is skipped and the "&" at 5 gives 'c'. The bound leaves out an "&" at the very
    // end, which has no letter after it.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].toLower();
        ++i;
    }
    return {};
}

TEST_F(HostTest, EveryEntryOfTheProgramsMenuHasAMnemonicOfItsOwn)
{
    AddWindows(*host);
    // The mnemonics met so far, in lower case, so "&Save" and "&sweep" would clash. A missing one
    // is added as a null character, so a second entry without one fails both checks.
    QString seen;
    for (const QAction* action : window->Menu().menu()->actions()) {
        if (action->isSeparator()) continue;
        const QChar mnemonic = Mnemonic(action->text());
        EXPECT_FALSE(mnemonic.isNull()) << action->text().toStdString();
        EXPECT_FALSE(seen.contains(mnemonic)) << action->text().toStdString() << " repeats " << seen.toStdString();
        seen += mnemonic;
    }
}

// Alt and a letter reach one control: on each page, the mnemonics in view with it, the page's own
// and the window's, differ, and a label's mnemonic has a control to go to.
TEST_F(HostTest, OnEveryPageTheMnemonicsInViewDifferAndEachLeadsToAControl)
{
    AddWindows(*host);
    for (int page = 0; page < Pages().count(); ++page) {
        Pages().setCurrentIndex(page);
        const std::string shown = Pages().tabText(page).toStdString();
        QString seen;
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->isVisible()) continue;
            QString text;
            if (const auto* label = qobject_cast<const QLabel*>(control)) text = label->text();
            if (const auto* button = qobject_cast<const QAbstractButton*>(control)) text = button->text();
            if (const auto* group = qobject_cast<const QGroupBox*>(control)) text = group->title();
            const QChar mnemonic = Mnemonic(text);
            if (mnemonic.isNull()) continue;
            if (const auto* label = qobject_cast<const QLabel*>(control)) {
                EXPECT_NE(label->buddy(), nullptr) << shown << ": " << text.toStdString();
            }
            EXPECT_FALSE(seen.contains(mnemonic)) << shown << ": " << text.toStdString() << " repeats one of "
                                                  << seen.toStdString();
            seen += mnemonic;
        }
    }
}

// Every command's keys are its own, and the report, on its keys, is confirmed in the status bar as
// the other exports are.
TEST_F(HostTest, TheReportHasKeysOfItsOwnAndItsExportIsConfirmed)
{
    AddWindows(*host);
    QStringList keys;
    for (const QAction* action : window->Menu().menu()->actions()) {
        if (action->shortcut().isEmpty()) continue;
        EXPECT_FALSE(keys.contains(action->shortcut().toString())) << action->text().toStdString();
        keys << action->shortcut().toString();
    }
    answers.choose(Path("plant report.pdf"));
    Press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    EXPECT_TRUE(ReadFile(Path("plant report.pdf")).startsWith("%PDF"));
    EXPECT_EQ(window->findChild<QStatusBar*>()->currentMessage(), "Saved plant report.pdf");
}

// What a calculation tells: `calculated` after each that ran to its end, none after a failure.
struct CalculationCase {
    const char* name;
    const char* capacity;  // Edit9's text before the calculation
    // A plain function pointer, filled with the static members of Calculations below. It takes the
    // fixture as HostTest because Calculations is declared only after this struct.
    void (*calculate)(HostTest& test);
    bool succeeds;
    // In kW while the field takes MW: "80" typed is 80000 here.
    double shownCapacity;  // kW, of the calculation the charts show afterwards
};

class Calculations : public HostTest, public ::testing::WithParamInterface<CalculationCase> {
public:
    static void ByHost(HostTest& test) { test.host->calculate(); }
    static void ExplorationButton(HostTest& test) { test.Click("Button3"); }
    // Opens the host's own current document as a case, so the capacity is the text the test has
    // just put into Edit9.
    static void OpenedCase(HostTest& test) { test.host->openCase(test.host->document()); }
};

TEST_P(Calculations, TellCalculatedOnlyWhenTheyRanToTheirEnd)
{
    const CalculationCase& row = GetParam();
    Find<QLineEdit>("Edit9")->setText(row.capacity);
    testing::ErrorRecorder errors;
    // Set up after the field is filled, so it counts only the signals of the calculation itself.
    QSignalSpy calculated(host, &ProjectHost::calculated);
    row.calculate(*this);
    EXPECT_EQ(calculated.count(), row.succeeds ? 1 : 0);
    // Success must come without an error and failure with at least one.
    EXPECT_EQ(errors.texts().isEmpty(), row.succeeds) << errors.texts().join('\n').toStdString();
    // A capacity that is no number stops the calculation before it clears the charts, which still
    // show the start-up figures for 55 MW; the exploration works on the last project calculation.
    ASSERT_NE(host->results(), nullptr);
    EXPECT_EQ(host->results()->state.Capacity, row.shownCapacity);
}

// In the failing rows the capacity stays at 55000, that of the earlier calculation. The
// exploration row succeeds and still expects 55000 although 80 is typed, since it doesn't
// calculate the project anew.
INSTANTIATE_TEST_SUITE_P(
    Host, Calculations,
    ::testing::Values(CalculationCase{"ProjectCalculate", "80", Calculations::ByHost, true, 80000},
                      CalculationCase{"ProjectCalculateFails", "abc", Calculations::ByHost, false, 55000},
                      CalculationCase{"ExplorationCalculate", "80", Calculations::ExplorationButton, true, 55000},
                      CalculationCase{"OpenedCase", "80", Calculations::OpenedCase, true, 80000},
                      CalculationCase{"OpenedCaseFails", "abc", Calculations::OpenedCase, false, 55000}),
    RowName<CalculationCase>);

TEST_F(HostTest, AnAmendmentIsADocumentChangeAndTheWindowKeepsWhatItShows)
{
    QSignalSpy changed(host, &ProjectHost::documentChanged);
    // Capacity is a field the window shows, so the document goes on giving the window's "55" and
    // not the "999" set here, while the change is still told once.
    host->amendDocument([](ProjectDocument& document) { document.capacity = "999"; });
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(host->document().capacity, "55");
    EXPECT_EQ(host->document(), window->CurrentDocument());
}

TEST_F(HostTest, AnOpenedCaseIsShownAsTheProjectAndMarkedModifiedAgainstTheFile)
{
    // The writer's return value tests true when it failed, hence the negated assertion.
    ASSERT_FALSE(WriteProjectFile(Path("plant.ventaro"), DefaultProject()));
    ASSERT_TRUE(window->Session().openFile(Path("plant.ventaro")));
    ProjectDocument variant = DefaultProject();
    variant.capacity = "80";
    QSignalSpy changed(host, &ProjectHost::documentChanged);
    host->openCase(variant);
    EXPECT_EQ(host->document(), variant);
    EXPECT_EQ(Find<QLineEdit>("Edit9")->text(), "80");
    // At least one: opening a case may change several things, and the number of signals is not
    // fixed here.
    EXPECT_GE(changed.count(), 1);
    // The star marks the case as differing from the file, whose name and path the session keeps.
    EXPECT_EQ(ShownTitle(*window), "plant.ventaro* - Ventaro");
    EXPECT_EQ(window->Session().path(), QFileInfo(Path("plant.ventaro")).absoluteFilePath());
}

}  // namespace
}  // namespace ventaro
