// The menu's "New" and "Open Recent", where the file dialogs start, and the status bar's word
// that a save or an export has finished.
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "ProjectFile.h"
#include "ProjectWindowTest.h"
#include "TestRows.h"
#include "files/ProjectSession.h"
#include "files/RecentFiles.h"

namespace ventaro {
namespace {

using test::RowName;
using testing::ProjectWindowTest;

// Presses the window's shortcuts and triggers its menu actions, then checks the document, path,
// title, menu entries or status text that result. A reply to a dialog is given to `answers` before
// the key press that opens it, and `answers` records what was asked, so a test can look at the
// questions afterwards. FileMenu sends the settings to a temporary folder before the window is
// built, which makes the recent list start empty for each test. RecentEntries refills the menu and
// RecentEntry only reads it, so the first has to run before the second.
const QKeySequence kNew(Qt::CTRL | Qt::Key_N);
const QKeySequence kSaveAs(Qt::CTRL | Qt::SHIFT | Qt::Key_S);

// Each test keeps its recent projects in a settings folder of its own.
class FileMenu : public ProjectWindowTest {
public:
    void SetUp() override
    {
        ASSERT_TRUE(settings.isValid());
        // QSettings::setPath has no effect on QSettings objects that already exist, so the folder
        // must be set before the base SetUp.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        ProjectWindowTest::SetUp();
    }
    void SaveAs(const QString& name)
    {
        answers.choose(Path(name));
        Press(kSaveAs);
    }
    // The entries of "Open Recent" as the menu shows them when it drops down.
    QStringList RecentEntries() const
    {
        QMenu* recent = Command("Open Recent")->menu();
        // The menu is not really popped up here, so the signal Qt sends just before showing it is
        // emitted by hand to have the entries filled.
        emit recent->aboutToShow();
        QStringList texts;
        for (const QAction* action : recent->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }
    // Reads the entries as last filled. The index counts separators too: with two projects, 2 is
    // the separator and 3 is "&Clear list".
    QAction* RecentEntry(int index) const { return Command("Open Recent")->menu()->actions().at(index); }
    QString Status() const { return Find<QStatusBar>("StatusBar1")->currentMessage(); }

    QTemporaryDir settings;
};

// ---- New ----

struct NewCase {
    const char* name;
    bool withFile;
    UnsavedChoice choice;  // the answer to the question, if asked
    // Where this is false, `choice` is never handed to `answers`, so its value in that row has no
    // effect.
    bool asked;
    bool toDefaults;
};

class NewProject : public FileMenu, public ::testing::WithParamInterface<NewCase> {};

TEST_P(NewProject, AsksAboutChangesThenShowsTheStartUpFiguresWithoutAFile)
{
    const NewCase& row = GetParam();
    // Saved before the edit, so the file holds the old capacity and 80 is the unsaved change.
    if (row.withFile) SaveAs("plant.ventaro");
    Type("Edit9", "80");
    if (row.asked) answers.answer(row.choice);
    Press(kNew);
    EXPECT_EQ(answers.unsavedQuestions().size(), row.asked ? 1 : 0);
    EXPECT_EQ(window->CurrentDocument() == DefaultProject(), row.toDefaults);
    // An empty path is expected exactly where New goes through; after Cancel the window must still
    // belong to plant.ventaro.
    EXPECT_EQ(window->Session().path().isEmpty(), row.toDefaults);
    EXPECT_EQ(ShownTitle(*window), row.toDefaults ? "Ventaro" : "plant.ventaro* - Ventaro");
    if (row.toDefaults) {
        EXPECT_FALSE(Find("Button1")->isEnabled());  // calculated at once
    }
    if (row.choice == UnsavedChoice::Save && row.asked) {
        const ProjectReadResult saved = ReadProjectFile(Path("plant.ventaro"));
        ASSERT_TRUE(saved.document);
        // The 80 was typed after the first save, so finding it in the file shows that New wrote
        // the changes before it reset the window.
        EXPECT_EQ(saved.document->capacity, "80");
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, NewProject,
                         ::testing::Values(NewCase{"WithoutFile", false, UnsavedChoice::Cancel, false, true},
                                           NewCase{"Save", true, UnsavedChoice::Save, true, true},
                                           NewCase{"Discard", true, UnsavedChoice::Discard, true, true},
                                           NewCase{"Cancel", true, UnsavedChoice::Cancel, true, false}),
                         RowName<NewCase>);

// ---- Open Recent ----

TEST_F(FileMenu, RecentProjectsAreTheLastEightOpenedOrSavedNewestFirst)
{
    EXPECT_EQ(RecentEntries(), (QStringList{"No recent projects", "-", "&Clear list"}));
    // Nine saves for eight places: p1, the oldest, drops out and p9 to p2 stay. Opening p3 then
    // moves it from seventh place to first without pushing p2 out.
    for (int i = 1; i <= 9; ++i) SaveAs(QStringLiteral("p%1.ventaro").arg(i));
    ASSERT_TRUE(window->Session().openFile(Path("p3.ventaro")));  // an entry already there moves up
    EXPECT_EQ(RecentEntries(), (QStringList{"&1 p3.ventaro", "&2 p9.ventaro", "&3 p8.ventaro", "&4 p7.ventaro",
                                            "&5 p6.ventaro", "&6 p5.ventaro", "&7 p4.ventaro", "&8 p2.ventaro",
                                            "-", "&Clear list"}));
    // The entry's text has only the file name; the tooltip carries the full path.
    EXPECT_EQ(RecentEntry(1)->toolTip(), QDir::toNativeSeparators(QFileInfo(Path("p9.ventaro")).absoluteFilePath()));

    // Kept in the settings: a window opened later offers the same.
    const auto later = OpenWindow();
    EXPECT_EQ(RecentFiles::paths().size(), RecentFiles::kKept);
    EXPECT_EQ(RecentFiles::paths().front(), QFileInfo(Path("p3.ventaro")).absoluteFilePath());
}

TEST_F(FileMenu, ARecentEntryOpensItsProjectAndClearListEmptiesTheMenu)
{
    SaveAs("plant.ventaro");
    Type("Edit9", "80");
    // Takes the 80 into other.ventaro, so nothing is unsaved when New is pressed, while
    // plant.ventaro keeps the 55 it was saved with.
    SaveAs("other.ventaro");
    Press(kNew);
    // Also refills the menu, and stops the test if entry 1 is not the project about to be opened.
    ASSERT_EQ(RecentEntries().at(1), "&2 plant.ventaro");
    RecentEntry(1)->trigger();
    EXPECT_EQ(window->Session().path(), QFileInfo(Path("plant.ventaro")).absoluteFilePath());
    EXPECT_EQ(window->CurrentDocument().capacity, "55");

    RecentEntries();
    QAction* clear = RecentEntry(3);
    ASSERT_EQ(clear->text(), "&Clear list");
    clear->trigger();
    EXPECT_EQ(RecentEntries(), (QStringList{"No recent projects", "-", "&Clear list"}));
    // In the emptied menu index 2 is "&Clear list", which is disabled while there is nothing to
    // clear.
    EXPECT_FALSE(RecentEntry(2)->isEnabled());
}

// ---- where the dialogs start ----

TEST_F(FileMenu, DialogsStartInTheHomeFolderAndThenInTheProjectsFolder)
{
    // An empty choice cancels the dialog, but the question is still recorded with the path it
    // suggested. The four dialogs are Open, Save As, Open and Export, in that order.
    answers.choose({});
    Press(QKeySequence(Qt::CTRL | Qt::Key_O));
    SaveAs("plant.ventaro");
    answers.choose({});
    Press(QKeySequence(Qt::CTRL | Qt::Key_O));
    answers.choose({});
    Press(QKeySequence(Qt::CTRL | Qt::Key_E));
    const QList<FileQuestion>& asked = answers.fileQuestions();
    ASSERT_EQ(asked.size(), 4);
    EXPECT_EQ(asked[0].suggestedPath, QDir::homePath());
    EXPECT_EQ(asked[1].suggestedPath, QDir::home().filePath("project.ventaro"));
    // Saving plant.ventaro has moved the starting point from the home folder to the project's own,
    // and the export below takes the project's name with the ending csv.
    EXPECT_EQ(asked[2].suggestedPath, QFileInfo(folder.path()).absoluteFilePath());
    EXPECT_EQ(asked[3].suggestedPath, QFileInfo(Path("plant.csv")).absoluteFilePath());
}

// ---- the word that a file was written ----

TEST_F(FileMenu, AFinishedSaveOrExportIsSaidInTheStatusBarThenTheMessageBeforeComesBack)
{
    // Read before any file is written, since this is the message that has to return at the end.
    const QString before = Status();
    answers.choose(Path("plant80.csv"));
    Press(QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(Status(), "Saved plant80.csv");
    SaveAs("plant.ventaro");
    EXPECT_EQ(Status(), "Saved plant.ventaro");
    answers.choose({});  // cancelled: nothing is said
    Press(QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(Status(), "Saved plant.ventaro");

    auto* timer = Find<QStatusBar>("StatusBar1")->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    timer->start(0);  // its time is up now rather than in five seconds
    // qWaitFor runs the event loop, without which the timer could not fire, and gives up after one
    // second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Status() == before; }, 1000)) << Status().toStdString();
}

}  // namespace
}  // namespace ventaro
