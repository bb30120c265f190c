/*
 * Follows an error from the place where it is thrown to the box the user sees. RunGuarded runs a
 * callable, catches what it throws and hands a text, a caption and an informative line to the
 * current error sink, or shows a real message box when the sink is empty. ErrorStep objects on the
 * stack supply the informative line. Most tests put a recorder in the sink's place and compare
 * what it collected; the last one empties the sink and drives the real box from a timer.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

#include "ErrorReport.h"
#include "GuiTestSupport.h"

namespace ventaro {
namespace {

struct TextCase {
    const char* name;
    std::string message;
    QString shown;
};

class ReportTextTest : public ::testing::TestWithParam<TextCase> {};

// The last character decides. "code 5" ends in '5' (0x35), above '.' (0x2E), and gets a full stop;
// "50%" ends in '%' (0x25) and stays as it is. "Done." ends in the full stop itself, which is not
// above it, so none is doubled. An empty message stays empty.
TEST_P(ReportTextTest, AppendsFullStopOnlyAfterCharactersSortingAfterIt)
{
    EXPECT_EQ(ReportText(GetParam().message), GetParam().shown);
}

// '.' is 0x2E: '%' and ')' sort before it, digits and letters after.
INSTANTIATE_TEST_SUITE_P(Messages, ReportTextTest,
                         ::testing::Values(TextCase{"Empty", "", ""},
                                           TextCase{"Letter", "Range check error", "Range check error."},
                                           TextCase{"Quote", "'abc' is not a valid integer value",
                                                    "'abc' is not a valid integer value."},
                                           TextCase{"FullStop", "Done.", "Done."},
                                           TextCase{"Percent", "50%", "50%"},
                                           TextCase{"Parenthesis", "(x)", "(x)"},
                                           TextCase{"Digit", "code 5", "code 5."},
                                           TextCase{"Slash", "a/", "a/."}),
                         [](const auto& info) { return std::string(info.param.name); });

// "/opt/bin/VENTARO.Bin.x" loses its folders, is cut at the first dot to "VENTARO", keeps its
// first letter and has the rest put in lower case: "Ventaro". The first letter is not raised, so
// "ventaro" stays so. A name that starts with a dot leaves nothing.
TEST(ApplicationTitle, IsFileNameCutAtFirstDotWithTailInLowerCase)
{
    EXPECT_EQ(ApplicationTitleOf("/opt/bin/VENTARO.Bin.x"), "Ventaro");
    EXPECT_EQ(ApplicationTitleOf("/usr/bin/ventaro"), "ventaro");
    EXPECT_EQ(ApplicationTitleOf("rel/Geo.Calc"), "Geo");
    EXPECT_EQ(ApplicationTitleOf("/usr/bin/.hidden"), "");
    // Without an argument the title comes from the running program, here this test's own
    // executable.
    EXPECT_EQ(ApplicationTitle(), "test_error_report");
}

TEST(RunGuarded, ReportsEveryKindOfErrorAndCarriesOn)
{
    testing::ErrorRecorder recorder;
    RunGuarded([] { throw CalcError("'x' is not a valid floating point value"); });
    RunGuarded([] { throw std::bad_alloc(); });
    // A standard exception's own text is shown, with the full stop added as for a CalcError;
    // bad_alloc above gets a fixed text instead.
    RunGuarded([] { throw std::logic_error("broken invariant"); });
    // An int has no message to read, so it must end in the general text.
    RunGuarded([] { throw 42; });
    bool ran = false;
    RunGuarded([&] { ran = true; });

    EXPECT_TRUE(ran);
    EXPECT_EQ(recorder.texts(), QStringList({"'x' is not a valid floating point value.", "Out of memory.",
                                             "broken invariant.", "Unexpected error."}));
    // Four copies of the title, one for each report: the callable that did not throw added none.
    EXPECT_EQ(recorder.captions(), QStringList(4, "test_error_report"));
}

TEST(ErrorStep, InnermostStepOfTheFailureNamesIt)
{
    testing::ErrorRecorder recorder;
    RunGuarded([] {
        ErrorStep outer("while doing the whole");
        {
            // Ends normally before the throw, so it must not be named in the report.
            ErrorStep done("while doing a part that ends well");
        }
        // Replaces the text of the outer step. It still goes unreported, because a step inside it
        // is open when the error is thrown.
        outer.next("while doing the second part");
        ErrorStep inner("while doing the part that fails");
        throw CalcError("Range check error");
    });
    // Runs after a failure that had its own steps: its report must name its own step, and the run
    // after it, with no step, must have an empty line.
    RunGuarded([] {
        ErrorStep step("while doing the whole");
        throw CalcError("Range check error");
    });
    RunGuarded([] { throw CalcError("Range check error"); });
    EXPECT_EQ(recorder.informatives(), QStringList({"This happened while doing the part that fails.",
                                                    "This happened while doing the whole.", ""}));
}

TEST(ErrorStep, ContextOfAnErrorCaughtElsewhereIsNotReported)
{
    testing::ErrorRecorder recorder;
    // The step is left by an exception that never reaches RunGuarded. What it noted must not turn
    // up in the next, unrelated report.
    try {
        ErrorStep step("while doing something caught");
        throw CalcError("Range check error");
    } catch (const CalcError&) {
    }
    RunGuarded([] { throw CalcError("Range check error"); });
    EXPECT_EQ(recorder.informatives(), QStringList({""}));
}

TEST(ReportError, ShowsModalErrorBoxWithSingleOkButtonThatEscapeCloses)
{
    testing::ModalDialogsAllowed allowed;
    // Keeps the sink that was in place, to put it back after the box is closed.
    const ErrorSink recorderless = SetErrorSink({});
    QString title, text, informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
    QList<Qt::TextFormat> shownFormats;  // of the message and of the informative line
    // Must be queued before the error is thrown: RunGuarded does not return while the modal box is
    // open, so this runs inside the box's own event loop.
    QTimer::singleShot(0, qApp, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        informative = box->informativeText();
        icon = box->icon();
        buttons = box->buttons();
        // Labels without text, such as one that holds a picture, are passed over.
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty()) shownFormats << label->textFormat();
        QTest::keyClick(box, Qt::Key_Escape);  // closes it, as OK does
        // If Escape failed, OK is clicked so that the modal loop ends and the test can go on to
        // report it.
        if (box->isVisible()) {
            ADD_FAILURE() << "Escape left the box open";
            box->button(QMessageBox::Ok)->click();
        }
    });

    // Markup typed into a field shows as typed: not bold, no line break.
    RunGuarded([] {
        ErrorStep step("while computing the rate of return");
        throw CalcError("'<b>55</b><br>' is not a valid floating point value");
    });
    SetErrorSink(recorderless);

    EXPECT_EQ(title, "test_error_report");
    EXPECT_EQ(text, "'<b>55</b><br>' is not a valid floating point value.");
    // With Qt's automatic format the <b> and <br> would be taken as markup, so both labels must be
    // set to plain text.
    EXPECT_EQ(shownFormats, QList<Qt::TextFormat>(2, Qt::PlainText));
    EXPECT_EQ(informative, "This happened while computing the rate of return.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    // The box may be gone by now, so the button pointers are counted but not followed.
    EXPECT_EQ(buttons.size(), 1);
}

}  // namespace
}  // namespace ventaro
