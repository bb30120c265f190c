// A report shown while a mouse press is held: the press ends first, so one press gives at most one
// message and one step, whatever the person does while the box is open. Presses go through the
// window, as a real mouse's do, so a modal box blocks them as it blocks a real mouse.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include "ErrorReport.h"
#include "GuiTestSupport.h"
#include "Unit1.h"

namespace ventaro {
namespace {

// Reads each error box for a while, as a person would, then presses OK. The scroll bar's
// auto-repeat starts 500 ms into a press, so a box read for longer shows whether it runs.
class BoxReader {
public:
    explicit BoxReader(int readingMs)
    {
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this, readingMs] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            if (box != current_) {
                current_ = box;
                ++boxes_;
                reading_.start();
            } else if (reading_.elapsed() >= readingMs) {
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll_.start(20);
    }

    int boxes() const { return boxes_; }

private:
    QTimer poll_;
    QPointer<QMessageBox> current_;
    QElapsedTimer reading_;
    int boxes_ = 0;
};

class HeldPress : public ::testing::Test {
protected:
    void SetUp() override
    {
        form_ = std::make_unique<TForm1>();
        form_->FormCreate();
        testing::ShowActive(*form_);
        realBoxes_ = SetErrorSink({});
    }
    void TearDown() override { SetErrorSink(realBoxes_); }

    template <typename Control>
    Control* find(const char* name) const
    {
        auto* control = form_->findChild<Control*>(name);
        if (!control) ADD_FAILURE() << "no control " << name;
        return control;
    }

    QWindow* window() const { return form_->windowHandle(); }
    QPoint inWindow(QWidget* control, QPoint local) const { return control->mapTo(form_.get(), local); }
    // The arrow that steps a horizontal scroll bar up.
    QPoint addArrow(QScrollBar* bar) const { return inWindow(bar, {bar->width() - 4, bar->height() / 2}); }

    // Presses at `at` and lets the button go `releaseMs` later, while a box may still be open.
    void pressAndRelease(QPoint at, int releaseMs)
    {
        QTimer::singleShot(releaseMs, form_.get(),
                           [this, at] { QTest::mouseRelease(window(), Qt::LeftButton, {}, at); });
        QTest::mousePress(window(), Qt::LeftButton, {}, at);
        QTest::qWait(releaseMs + 50);
    }

    testing::ModalDialogsAllowed allowed_;
    std::unique_ptr<TForm1> form_;
    ErrorSink realBoxes_;
};

TEST_F(HeldPress, ArrowHeldBehindTheBoxStepsOnceAndReportsOnce)
{
    auto* bar = find<QScrollBar>("ScrollBar1");
    find<QLineEdit>("Edit1")->setText("abc");
    BoxReader reader(700);
    pressAndRelease(addArrow(bar), 100);

    EXPECT_EQ(reader.boxes(), 1);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(find<QLabel>("Label1")->text(), "4");

    // The press is over: the next one, on another row, steps that row once.
    auto* other = find<QScrollBar>("ScrollBar2");
    pressAndRelease(addArrow(other), 100);
    EXPECT_EQ(other->value(), 1);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(find<QLabel>("Label2")->text(), "0.0082");
}

TEST_F(HeldPress, PressThatLeavesABadFieldReportsOnceAndDoesNotStep)
{
    // The press moves the focus first; leaving the field reports before the press reaches the bar.
    auto* field = find<QLineEdit>("Edit1");
    field->setFocus(Qt::OtherFocusReason);
    field->setText("abc");
    auto* bar = find<QScrollBar>("ScrollBar1");
    BoxReader reader(700);
    pressAndRelease(addArrow(bar), 100);

    EXPECT_EQ(reader.boxes(), 1);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(HeldPress, DragReportedOnTheWayIsOverAfterTheBox)
{
    auto* bar = find<QScrollBar>("ScrollBar1");
    find<QLineEdit>("Edit1")->setText("abc");
    BoxReader reader(300);
    const QPoint start = inWindow(bar, {bar->height() + 3, bar->height() / 2});  // on the thumb at 0
    QTest::mousePress(window(), Qt::LeftButton, {}, start);
    ASSERT_TRUE(bar->isSliderDown());
    QTest::mouseMove(window(), start + QPoint(6, 0));             // a step or two: reported, box read
    QTest::mouseMove(window(), start + QPoint(bar->width(), 0));  // after the box: no drag
    QTest::mouseRelease(window(), Qt::LeftButton, {}, start + QPoint(bar->width(), 0));

    EXPECT_EQ(reader.boxes(), 1);
    EXPECT_FALSE(bar->isSliderDown());
    EXPECT_LT(bar->value(), bar->maximum());
}

}  // namespace
}  // namespace ventaro
