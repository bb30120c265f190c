// A figure that its slider does not give (a sweep cell opened, the steam field applied) stays as
// the focus passes through its row's limit fields, and only then: a changed limit, a move of the
// slider or a key on it give the slider's figure again, as they always have.
#include <QAbstractSlider>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MainWindowHost.h"
#include "ProjectWindowTest.h"
#include "SliderValue.h"
#include "SteamFieldPage.h"
#include "SteamFieldTab.h"
#include "SweepCommand.h"
#include "SweepWindow.h"
#include "TestRows.h"

namespace ventaro {
namespace {

using testing::ProjectWindowTest;

struct CaseRow {
    std::string name;
    // Opens the case in the window through `host` and returns the figure it set.
    std::function<QString(ProjectWindowTest& test, MainWindowHost& host)> open;
    const char* low;
    const char* high;
    const char* slider;
    const char* label;
    const char* place;  // the figure's tooltip while it stays
};

class TypedFigure : public ProjectWindowTest, public ::testing::WithParamInterface<CaseRow> {
protected:
    void SetUp() override
    {
        ProjectWindowTest::SetUp();
        host_ = new MainWindowHost(*window);
        AddSteamFieldPage(*host_);
        AddSweepCommand(*host_);
        figure_ = GetParam().open(*this, *host_);
        Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
        QApplication::processEvents();
    }
    QString Shown() const { return Find<QLabel>(GetParam().label)->text(); }
    // Into the low limit and Tab through the row (its slider sits between or after the limits),
    // typing nothing.
    void TabThroughLimits() const
    {
        Find<QLineEdit>(GetParam().low)->setFocus(Qt::TabFocusReason);
        QWidget* high = Find<QLineEdit>(GetParam().high);
        for (int step = 0; step < 2 && QApplication::focusWidget() != high; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), high);
        QTest::keyClick(high, Qt::Key_Tab);
    }
    // The figure the slider gives where it stands, between the limits as typed.
    QString SlidersFigure() const
    {
        const auto* slider = Find<QAbstractSlider>(GetParam().slider);
        return QString::fromStdString(SliderValueText(slider->value(), slider->maximum(),
                                                      ReadLimit(Find<QLineEdit>(GetParam().low)->text().toStdString()),
                                                      ReadLimit(Find<QLineEdit>(GetParam().high)->text().toStdString())));
    }

    MainWindowHost* host_ = nullptr;  // owned by the window
    QString figure_;
};

TEST_P(TypedFigure, StaysAsTheFocusPassesThroughTheLimits)
{
    ASSERT_NE(figure_, SlidersFigure());
    EXPECT_EQ(Find<QLabel>(GetParam().label)->toolTip(), GetParam().place);
    EXPECT_EQ(Find<QLabel>(GetParam().label)->accessibleDescription(), GetParam().place);
    TabThroughLimits();
    EXPECT_EQ(Shown(), figure_);
    Click("Button1");
    EXPECT_EQ(Shown(), figure_);
    ASSERT_NE(window->ShownResults(), nullptr);
    const ProjectDocument shown = window->CurrentDocument();
    const ValueRow& row = std::string(GetParam().label) == "Label1" ? shown.investment : shown.makeUpCost;
    EXPECT_EQ(QString::fromStdString(row.value), figure_);
}

TEST_P(TypedFigure, GivesWayToAChangedLimit)
{
    QLineEdit* high = Find<QLineEdit>(GetParam().high);
    Type(GetParam().high, high->text() + "0");  // "5.50": the same limit, typed anew
    EXPECT_EQ(Shown(), SlidersFigure());
    EXPECT_TRUE(Find<QLabel>(GetParam().label)->toolTip().isEmpty());
    TabThroughLimits();
    EXPECT_EQ(Shown(), SlidersFigure());
}

TEST_P(TypedFigure, GivesWayToAKeyOnTheSliderThatLeavesItInPlace)
{
    auto* slider = Find<QAbstractSlider>(GetParam().slider);
    const int position = slider->value();
    slider->setFocus(Qt::TabFocusReason);
    QTest::keyClick(slider, position == 0 ? Qt::Key_Home : Qt::Key_Left);
    QTest::keyClick(slider, position == 0 ? Qt::Key_Home : Qt::Key_Right);
    EXPECT_EQ(slider->value(), position);
    EXPECT_EQ(Shown(), SlidersFigure());
    EXPECT_TRUE(Find<QLabel>(GetParam().label)->toolTip().isEmpty());
}

TEST_P(TypedFigure, GivesWayToTheSliderMovedAndBack)
{
    auto* slider = Find<QAbstractSlider>(GetParam().slider);
    const int position = slider->value();
    slider->setValue(position + 1);
    slider->setValue(position);  // back where the figure was shown: it is the slider's now
    EXPECT_EQ(Shown(), SlidersFigure());
    TabThroughLimits();
    EXPECT_EQ(Shown(), SlidersFigure());
}

// The default sweep runs the investment between its limits in 21 steps: 4.075 is its second.
QString OpenSweepCell(ProjectWindowTest& test, MainWindowHost&)
{
    auto* sweep = test.window->findChild<SweepWindow*>();
    if (!sweep) {
        ProjectWindowTest::Press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
        sweep = test.window->findChild<SweepWindow*>();
    }
    if (!sweep) return {};
    QSignalSpy finished(sweep, &SweepWindow::RunFinished);
    if (!sweep->Picture().plan && !finished.wait(60'000)) return {};
    const CaseQuestion previous = SetCaseQuestion([](QWidget&, const QString&) { return true; });
    const int64_t columns = static_cast<int64_t>(sweep->Picture().plan->axes[1].texts.size());
    sweep->OpenCell(1 * columns);
    SetCaseQuestion(previous);
    sweep->close();
    test.window->activateWindow();
    testing::ShowActive(*test.window);
    return test.Find<QLabel>("Label1")->text();
}

// One injection well to twenty producers: a well costs 7 x 1.05 = 7.35 M USD, between the
// make-up row's positions 1 (7.2) and 2 (7.4). The closest campaign is the one asked for.
QString ApplySteamField(ProjectWindowTest& test, MainWindowHost& host)
{
    host.amendDocument([](ProjectDocument& document) { document.steamField.injectorsPerProducer = "0.05"; });
    test.Find<QTabWidget>("PageControl1")->setCurrentIndex(0);
    QApplication::processEvents();
    const auto* tab = test.window->findChild<SteamFieldTab*>();
    if (!tab || !QTest::qWaitFor([tab] { return !tab->working(); }, 10000)) return {};
    testing::ModalDialogsAllowed allowed;
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->findChild<QPushButton*>("ApplyClosest")->click();
    });
    test.Click("ApplyToProject");
    testing::ShowActive(*test.window);  // as the window manager gives the focus back
    return test.Find<QLabel>("Label4")->text();
}

INSTANTIATE_TEST_SUITE_P(
    OpenedCase, TypedFigure,
    ::testing::Values(CaseRow{"SweepCell", OpenSweepCell, "Edit1", "Edit2", "ScrollBar1", "Label1",
                              "4.075, typed; between positions 0 and 1"},
                      CaseRow{"SteamFieldApplied", ApplySteamField, "Edit7", "Edit8", "ScrollBar4", "Label4",
                              "7.35, typed; between positions 1 and 2"}),
    test::RowName<CaseRow>);

}  // namespace
}  // namespace ventaro
