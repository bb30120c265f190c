// Project files in the window, driven as a user drives it: Save As, Save and Open by their keys,
// a file dropped on the window, the title and the question before unsaved changes are lost.
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QUrl>

#include <gtest/gtest.h>

#include <ostream>

#include "HostileFiles.h"
#include "ProjectFile.h"
#include "ProjectWindowTest.h"
#include "TestRows.h"
#include "WindowFigures.h"
#include "files/ProjectSession.h"

namespace ventaro {

// Failures show the document as a file would hold it.
inline void PrintTo(const ProjectDocument& document, std::ostream* out)
{
    *out << SerializeProject(document).toStdString();
}

namespace {

using test::RowName;
using testing::FiguresOf;
using testing::ProjectWindowTest;

const QKeySequence kOpen(Qt::CTRL | Qt::Key_O);
const QKeySequence kSave(Qt::CTRL | Qt::Key_S);
const QKeySequence kSaveAs(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
const QKeySequence kQuit(Qt::CTRL | Qt::Key_Q);

// Tests queue the user's replies in `answers` before the key or click that raises the question, so
// a reply is waiting when the window asks. Names given to the helpers are relative to the test's
// folder; `window` is the fixture's own window, and further windows are passed explicitly.
class ProjectFiles : public ProjectWindowTest {
public:
    void SaveAs(const QString& name)
    {
        // The name has to be queued first: the key press on the next line is what asks for it.
        answers.choose(Path(name));
        Press(kSaveAs);
    }
    void Open(TForm1& form, const QString& name)
    {
        answers.choose(Path(name));
        // Press takes no window, so the form is made active before the key goes out. Without this
        // a second window's Open could land in the fixture's window.
        form.activateWindow();
        Press(kOpen);
    }
    QString Title() const { return ShownTitle(*window); }
};

// ---- round trip ----

struct RoundTripCase {
    const char* name;
    // A plain function pointer, so a static member or a lambda without captures fits; whatever it
    // needs it reaches through the fixture passed in.
    void (*change)(ProjectFiles& test);
};

// Each case changes the window through `change`; the one test body then saves, opens the file in a
// second window and compares the two.
class RoundTrip : public ProjectFiles, public ::testing::WithParamInterface<RoundTripCase> {
public:
    // Eight construction years and something changed on every row of the window.
    static void EightYears(ProjectFiles& test)
    {
        // The duration comes first because it decides which sliders are shown: TrackBar8, moved
        // next, is still hidden at seven years, and a hidden slider cannot take the focus.
        test.Click("RadioButton3");
        for (const char* name : {"TrackBar7", "TrackBar8", "TrackBar2"}) {
            auto* slider = test.Find<QSlider>(name);
            slider->setFocus(Qt::TabFocusReason);
            for (int step = 0; step < 5; ++step) QTest::keyClick(slider, Qt::Key_Down);
        }
        for (const char* name : {"ScrollBar1", "ScrollBar4"}) {
            auto* slider = test.Find<QScrollBar>(name);
            slider->setFocus(Qt::TabFocusReason);
            for (int step = 0; step < 3; ++step) QTest::keyClick(slider, Qt::Key_Right);
        }
        test.Type("Edit2", "6.25");
        test.Type("Edit3", "0.0075");
        test.Type("Edit9", "72.5");
        test.Type("Edit11", "25");
        test.Type("Edit13", "4");
        test.Type("Edit14", "0.3");
        test.Click("Button1");
        test.Type("Edit12", "0.15");
        test.Type("Edit16", "40");
        test.Click("Button3");
    }
};

TEST_P(RoundTrip, ReopenedFileShowsTheSameFiguresToTheLastBit)
{
    GetParam().change(*this);
    // Taken before the save, so the reopened window is compared with what the user had, not with
    // whatever the file came to hold.
    const ProjectDocument saved = window->CurrentDocument();
    const testing::WindowFigures figures = FiguresOf(*window);
    // Checks that there is something to compare. The listing has one line per bar and no line
    // break after the last, so three bars would mean two breaks plus one.
    ASSERT_EQ(figures.listing.count('\n') + 1, static_cast<int>(figures.project.bars.size()));
    SaveAs("plant");  // the suffix is added

    auto reopened = OpenWindow();
    // Opened with the full name although it was saved as "plant", so this works only if the save
    // added the suffix.
    Open(*reopened, "plant.ventaro");
    EXPECT_EQ(reopened->CurrentDocument(), saved);
    EXPECT_EQ(FiguresOf(*reopened), figures);
    // Visibility is compared between the windows instead of with fixed values, because the right
    // answer depends on the duration the case chose.
    for (const char* name : {"TrackBar7", "TrackBar8", "Label6", "Label7"})
        EXPECT_EQ(Find(*reopened, name)->isVisible(), Find(name)->isVisible()) << name;
    // Nobody clicked Button1 in the second window. Opening the file has already calculated, as the
    // equal figures show, and the button has to reflect that.
    EXPECT_FALSE(Find<QAbstractButton>(*reopened, "Button1")->isEnabled());
    EXPECT_EQ(ShownTitle(*reopened), "plant.ventaro - Ventaro");
}

INSTANTIATE_TEST_SUITE_P(Projects, RoundTrip,
                         ::testing::Values(RoundTripCase{"Defaults", [](ProjectFiles&) {}},
                                           RoundTripCase{"EightYears", &RoundTrip::EightYears}),
                         RowName<RoundTripCase>);

TEST_F(ProjectFiles, OpeningRunsNoHandlerAndShowsDurationAsItsButtonWould)
{
    // Seven years, and a value text that the slider and limits would not give: it is kept.
    ProjectDocument document = DefaultProject();
    document.constructionYears = 7;
    document.investment.value = "4.4";
    // Index 6 is the seventh entry, counted from zero, so the changed position belongs to the last
    // of the seven years.
    document.yearSliders[6] = 2;
    // The result of WriteProjectFile converts to true on failure, so ASSERT_FALSE means the file
    // was written. The window takes no part in writing it.
    ASSERT_FALSE(WriteProjectFile(Path("seven.ventaro"), document));
    std::vector<std::string> handlers;
    window->InterceptHandlers([&handlers](const char* handler) { handlers.emplace_back(handler); });
    Open(*window, "seven.ventaro");
    // The hook is taken off again because it refers to the local `handlers`, while the window
    // belongs to the fixture and outlives this function.
    window->InterceptHandlers({});
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(handlers.empty()) << handlers.front();
    EXPECT_EQ(window->CurrentDocument(), document);
    EXPECT_TRUE(Find("TrackBar7")->isVisible() && Find("Label6")->isVisible());
    EXPECT_FALSE(Find("TrackBar8")->isVisible() || Find("Label7")->isVisible());
    EXPECT_TRUE(Find<QRadioButton>("RadioButton2")->isChecked());
    // The chart is filled although no handler ran, so opening has to calculate and draw by a path
    // of its own.
    EXPECT_EQ(Find<CashFlowChart>("Chart1")->bars()->data()->size(), 37);
}

TEST_F(ProjectFiles, CalculationErrorOfAnOpenedFileIsReportedAndItsTextsStay)
{
    // The inputs are kept as texts, so "lots" is no reason to refuse the file. It fails only when
    // the opened inputs are calculated, which is why the window keeps the text and takes the
    // file's title, unlike a refused file.
    WriteFile("bad.ventaro", R"({"format": "ventaro-project", "version": 1, "capacityMW": "lots"})");
    testing::ErrorRecorder errors;
    Open(*window, "bad.ventaro");
    ASSERT_EQ(errors.texts().size(), 1);
    EXPECT_TRUE(errors.texts().front().contains("lots")) << errors.texts().front().toStdString();
    EXPECT_EQ(Find<QLineEdit>("Edit9")->text(), "lots");
    EXPECT_EQ(Title(), "bad.ventaro - Ventaro");
}

TEST_F(ProjectFiles, StatusBarSpeaksOfAnOpenedFileAsOfACalculation)
{
    // There is no format line here; naming a known input, taxRate, is enough for the file to be
    // read.
    WriteFile("odd.ventaro", R"({"taxRate": "1.5"})");
    Open(*window, "odd.ventaro");
    EXPECT_TRUE(Find<QStatusBar>("StatusBar1")->currentMessage().contains("tax rate"))
        << Find<QStatusBar>("StatusBar1")->currentMessage().toStdString();
}

// ---- reading ----

struct RefusedFile {
    const char* name;
    const char* content;  // nullptr: there is no such file
    const char* problem;  // a part of the message
};

// These files fail while being read, before any input is taken over, so the window, its title and
// its session must all stay as they were.
class Refused : public ProjectFiles, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(Refused, ReportsFileAndProblemAndLeavesWindowAsItWas)
{
    const QString name = QStringLiteral("case.ventaro");
    // With null content nothing is written, and the Open below goes to a path that does not exist.
    if (GetParam().content) WriteFile(name, GetParam().content);
    Type("Edit9", "60");  // not calculated: a window half changed by a file would show
    // The document already holds the typed 60 while the figures still come from the earlier
    // calculation. Comparing both shows a refused file that changed the inputs and also one that
    // set off a recalculation.
    const ProjectDocument before = window->CurrentDocument();
    const testing::WindowFigures figures = FiguresOf(*window);

    testing::ErrorRecorder errors;
    Open(*window, name);
    ASSERT_EQ(errors.texts().size(), 1);
    const QString message = errors.texts().front();
    EXPECT_TRUE(message.contains(name)) << message.toStdString();
    EXPECT_TRUE(message.contains(GetParam().problem)) << message.toStdString();
    EXPECT_EQ(window->CurrentDocument(), before);
    EXPECT_EQ(FiguresOf(*window), figures);
    EXPECT_EQ(Title(), "Ventaro");
    // The session must not adopt the refused path, or the next Save would write over that file.
    EXPECT_TRUE(window->Session().path().isEmpty());
}

// The \n inside NotJson puts the missing value on the second line, which the message must name.
// NoInputNamed has neither a format line nor a known input; a file without the format line is
// accepted if it names an input, as hand.ventaro does further down.
INSTANTIATE_TEST_SUITE_P(
    Files, Refused,
    ::testing::Values(
        RefusedFile{"NotJson", "{\"format\": \"ventaro-project\",\n  \"capacityMW\": }", "line 2"},
        RefusedFile{"NotAProject", R"({"format": "spreadsheet", "capacityMW": "80"})",
                    "not a Ventaro project"},
        RefusedFile{"NoInputNamed", R"({"name": "plant"})", "not a Ventaro project"},
        RefusedFile{"NewerVersion", R"({"format": "ventaro-project", "version": 6})", "newer"},
        RefusedFile{"PositionOutOfRange",
                    R"({"format": "ventaro-project", "yearSliderPositions": [16,14,14,3,0,3,16,17]})",
                    "yearSliderPositions"},
        RefusedFile{"PositionNotWhole",
                    R"({"format": "ventaro-project", "investmentMUSDPerMW": {"position": 2.5}})",
                    "investmentMUSDPerMW"},
        RefusedFile{"DurationFive", R"({"format": "ventaro-project", "constructionYears": 5})",
                    "constructionYears"},
        RefusedFile{"Missing", nullptr, "cannot be read"}),
    RowName<RefusedFile>);

class HostileFile : public ProjectFiles, public ::testing::WithParamInterface<test::HostileFile> {};

// The unsaved edits are saved first, then the file is refused without a byte of it read, and the
// window goes on with its own file.
TEST_P(HostileFile, IsRefusedAfterTheQuestionAboutUnsavedChanges)
{
    SaveAs("plant.ventaro");
    // Typing after the save makes the document differ from its file; without a difference there
    // would be no question to answer.
    Type("Edit9", "60");
    const ProjectDocument edited = window->CurrentDocument();
    const QString path = GetParam().make(QDir(folder.path()));
    // Set up once the path exists and before the key press, so it is in place for the whole
    // attempt to open.
    const test::PipeRelease release(path);
    testing::ErrorRecorder errors;
    // Two replies for one key press: Save answers the question about the changes, then the path
    // answers which file to open. The save itself needs no name, since the window already has a
    // file.
    answers.answer(UnsavedChoice::Save);
    answers.choose(path);
    Press(kOpen);
    EXPECT_FALSE(release.released());
    EXPECT_EQ(answers.unsavedQuestions(), QStringList{"plant.ventaro"});
    ASSERT_EQ(errors.texts().size(), 1);
    EXPECT_EQ(errors.texts().front().toStdString(), path.toStdString() + ": " + GetParam().problem + ".");
    // The save is complete before the new file is looked at, so the refusal does not undo it:
    // plant.ventaro holds 60.
    EXPECT_EQ(ReadProjectFile(Path("plant.ventaro")).document, edited);
    EXPECT_EQ(window->CurrentDocument(), edited);
    EXPECT_EQ(Title(), "plant.ventaro - Ventaro");
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFile, ::testing::ValuesIn(test::kHostileFiles), RowName<test::HostileFile>);

TEST_F(ProjectFiles, ForgivingReadTakesDefaultsForMissingKeysAndNumbersAsTheirTexts)
{
    // Written by hand: no format line, numbers as JSON numbers, a key of no input.
    WriteFile("hand.ventaro", R"({"capacityMW": 80.5, "taxRate": 0.3, "comment": "ignored"})");
    Type("Edit10", "0.9");  // a missing key takes its start-up value, not the window's
    Open(*window, "hand.ventaro");
    ProjectDocument expected = DefaultProject();
    expected.capacity = "80.5";
    expected.taxRate = "0.3";
    EXPECT_EQ(window->CurrentDocument(), expected);
    EXPECT_EQ(Find<CashFlowChart>("Chart1")->foot()->text(), "Total investment 322 M USD");  // 80.5 MW at 4
}

// ---- saving ----

TEST_F(ProjectFiles, FailedSaveReportsAndLeavesTheFileAsItWas)
{
    SaveAs("plant.ventaro");
    const QByteArray before = ReadFile(Path("plant.ventaro"));
    ASSERT_FALSE(before.isEmpty());
    Type("Edit9", "60");
    // A folder that bears a project file's name: a save cannot replace it with a file.
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.ventaro"));
    // Two ways to fail: the folder to write into does not exist, or the name is taken by a folder.
    for (const QString& target :
         {QStringLiteral("missing/plant.ventaro"), QStringLiteral("folder.ventaro")}) {
        // A new recorder for each target, so that one message is expected each time instead of a
        // running total.
        testing::ErrorRecorder errors;
        SaveAs(target);
        ASSERT_EQ(errors.texts().size(), 1) << target.toStdString();
        EXPECT_TRUE(errors.texts().front().contains(QFileInfo(target).fileName()))
            << errors.texts().front().toStdString();
    }
    EXPECT_EQ(ReadFile(Path("plant.ventaro")), before);
    EXPECT_EQ(Title(), "plant.ventaro* - Ventaro");  // still that file, still changed
    // No name is queued here. Save has to go to plant.ventaro, not to the last target that failed.
    Press(kSave);
    EXPECT_EQ(ReadProjectFile(Path("plant.ventaro")).document, window->CurrentDocument());
    EXPECT_EQ(Title(), "plant.ventaro - Ventaro");
}

TEST_F(ProjectFiles, SaveWithoutFileAsksForOneAndThenWritesThere)
{
    answers.choose(Path("first.ventaro"));
    Press(kSave);
    ASSERT_EQ(answers.fileQuestions().size(), 1);
    EXPECT_EQ(answers.fileQuestions().front().filter, "Ventaro projects (*.ventaro)");
    EXPECT_EQ(answers.fileQuestions().front().defaultSuffix, "ventaro");
    Type("Edit9", "60");
    Press(kSave);  // no second question
    EXPECT_EQ(answers.fileQuestions().size(), 1);
    EXPECT_EQ(ReadProjectFile(Path("first.ventaro")).document->capacity, "60");
}

// ---- title and unsaved changes ----

TEST_F(ProjectFiles, TitleMarksChangesUntilTheInputsAreAsSavedAgain)
{
    EXPECT_EQ(Title(), "Ventaro");
    Type("Edit9", "60");
    EXPECT_EQ(Title(), "Ventaro");  // no file, no mark
    SaveAs("plant.ventaro");
    EXPECT_EQ(Title(), "plant.ventaro - Ventaro");

    // A step acts on the state the step before it left, so the order of the table matters.
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* title;
    };
    auto* slider = Find<QScrollBar>("ScrollBar1");
    // The steps come in pairs, a change and its reversal. The reference is the saved state with
    // capacity 60, not the start-up value 55, so typing 61 sets the mark and typing 60 clears it.
    const Step steps[] = {
        {"typed", [&] { Type("Edit9", "61"); }, "plant.ventaro* - Ventaro"},
        {"typed back", [&] { Type("Edit9", "60"); }, "plant.ventaro - Ventaro"},
        {"slider", [&] { QTest::keyClick(slider, Qt::Key_Right); }, "plant.ventaro* - Ventaro"},
        {"slider back", [&] { QTest::keyClick(slider, Qt::Key_Left); }, "plant.ventaro - Ventaro"},
        // A limit changes the value shown beside the slider only when its field is left.
        {"limit", [&] { Type("Edit1", "3"); }, "plant.ventaro* - Ventaro"},
        {"limit back", [&] { Type("Edit1", "4"); }, "plant.ventaro - Ventaro"},
        {"duration", [&] { Click("RadioButton2"); }, "plant.ventaro* - Ventaro"},
        {"duration back", [&] { Click("RadioButton1"); }, "plant.ventaro - Ventaro"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Title(), step.title) << step.what;
    }
}

struct CloseCase {
    const char* name;
    UnsavedChoice choice;
    bool staysOpen;
    // Whether the file ends up with the typed 60; otherwise it still holds the 55 it was saved
    // with.
    bool fileHasChanges;
};

class CloseWithChanges : public ProjectFiles, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseWithChanges, AsksSaveDiscardOrCancel)
{
    SaveAs("plant.ventaro");
    Type("Edit9", "60");
    answers.answer(GetParam().choice);
    Click("Button2");  // Exit
    EXPECT_EQ(answers.unsavedQuestions(), QStringList{"plant.ventaro"});
    // The fixture still owns the window after it closes, so its visibility can be asked and tells
    // whether the close went through.
    EXPECT_EQ(window->isVisible(), GetParam().staysOpen);
    EXPECT_EQ(ReadProjectFile(Path("plant.ventaro")).document->capacity,
              GetParam().fileHasChanges ? "60" : "55");
}

INSTANTIATE_TEST_SUITE_P(Choices, CloseWithChanges,
                         ::testing::Values(CloseCase{"Save", UnsavedChoice::Save, false, true},
                                           CloseCase{"Discard", UnsavedChoice::Discard, false, false},
                                           CloseCase{"Cancel", UnsavedChoice::Cancel, true, false}),
                         RowName<CloseCase>);

TEST_F(ProjectFiles, CloseStaysOpenWhenTheChosenSaveFails)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("gone"));
    SaveAs("gone/plant.ventaro");
    // The session keeps a path whose folder is now gone, so the Save chosen below fails. Closing
    // has to depend on the save's result, not just on the choice.
    ASSERT_TRUE(QDir(Path("gone")).removeRecursively());
    Type("Edit9", "60");
    answers.answer(UnsavedChoice::Save);
    testing::ErrorRecorder errors;
    Click("Button2");
    EXPECT_EQ(errors.texts().size(), 1);
    EXPECT_TRUE(window->isVisible());  // the changes are not lost
    EXPECT_EQ(Title(), "plant.ventaro* - Ventaro");
}

TEST_F(ProjectFiles, EveryWayOfClosingAsksAndNoneAsksWithoutChanges)
{
    SaveAs("plant.ventaro");
    Type("Edit9", "60");
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Quit", [] { Press(kQuit); }},
        {"Exploration's Exit", [&] { Click("Button4"); }},
        {"close box", [&] { window->close(); }},
    };
    for (const auto& [way, close] : ways) {
        // One reply for each way. Cancel keeps the window open and the change unsaved, so the next
        // way starts from the same state.
        answers.answer(UnsavedChoice::Cancel);
        close();
        EXPECT_TRUE(window->isVisible()) << way;
    }
    EXPECT_EQ(answers.unsavedQuestions().size(), 3);
    // The value is back to what the file holds, so Quit closes at once and the count of questions
    // stays at three.
    Type("Edit9", "55");  // as saved again
    Press(kQuit);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(answers.unsavedQuestions().size(), 3);
}

// The question goes with the title's mark: both need a file to differ from. A typed 60 without a
// file therefore closes with no question.
TEST_F(ProjectFiles, ClosingWithoutFileNeverAsks)
{
    Type("Edit9", "60");
    Click("Button2");
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(answers.unsavedQuestions().isEmpty());
}

TEST_F(ProjectFiles, OpeningAnotherFileWithChangesAsksFirst)
{
    // Written directly, so the window's session knows nothing of this file until it is opened.
    ASSERT_FALSE(WriteProjectFile(Path("other.ventaro"), DefaultProject()));
    SaveAs("plant.ventaro");
    Type("Edit9", "60");
    answers.answer(UnsavedChoice::Cancel);
    Open(*window, "other.ventaro");
    EXPECT_EQ(Find<QLineEdit>("Edit9")->text(), "60");
    EXPECT_EQ(Title(), "plant.ventaro* - Ventaro");

    answers.answer(UnsavedChoice::Discard);
    Open(*window, "other.ventaro");
    // plant.ventaro on disk also holds 55, so the text alone does not tell which file was loaded;
    // the title on the next line does.
    EXPECT_EQ(Find<QLineEdit>("Edit9")->text(), "55");
    EXPECT_EQ(Title(), "other.ventaro - Ventaro");
    // The outer parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(answers.unsavedQuestions(), (QStringList{"plant.ventaro", "plant.ventaro"}));
}

// ---- drop ----

TEST_F(ProjectFiles, DroppedFileOpens)
{
    ProjectDocument document = DefaultProject();
    // Differs from the start-up 55, so the comparison at the end can succeed only if the file was
    // really opened.
    document.capacity = "70";
    ASSERT_FALSE(WriteProjectFile(Path("dropped.ventaro"), document));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Path("dropped.ventaro"))});
    const QPoint at(400, 200);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    // Stops here if the drag is refused, since a drop only follows an accepted drag.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    QApplication::processEvents();  // the file opens once the drop has ended
    EXPECT_EQ(window->CurrentDocument(), document);
    EXPECT_EQ(Title(), "dropped.ventaro - Ventaro");
}

TEST_F(ProjectFiles, DragOfTextOrSeveralFilesIsNotTaken)
{
    QMimeData text;
    text.setText("55");
    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(Path("a.ventaro")), QUrl::fromLocalFile(Path("b.ventaro"))});
    for (QMimeData* data : {&text, &two}) {
        QDragEnterEvent enter(QPoint(400, 200), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // Starts the event as refused, so isAccepted() can turn true only if the window accepts
        // it.
        enter.ignore();
        QApplication::sendEvent(window.get(), &enter);
        EXPECT_FALSE(enter.isAccepted());
    }
}

}  // namespace
}  // namespace ventaro
