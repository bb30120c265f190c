// The window driven with a real mouse on a real X server (Xvfb, moved and clicked by xdotool, with
// openbox as the window manager where it is installed): the window system's own press and
// release, which QTest's synthetic events bypass, and every box closed by a click on its OK. The
// program starts its own Xvfb and skips itself where Xvfb or xdotool is not installed.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include "Unit1.h"

namespace ventaro {
namespace {

bool g_haveServer = false;

// A real click at a point of the screen.
void ClickAt(QPoint global)
{
    QProcess::execute(QStringLiteral("xdotool"), {"mousemove", QString::number(global.x()),
                                                  QString::number(global.y()), "click", "1"});
}

QPoint CentreOf(const QWidget& widget) { return widget.mapToGlobal(widget.rect().center()); }

// Counts each error box and closes it by clicking its OK with the mouse, as most people do.
class BoxClicker {
public:
    BoxClicker()
    {
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == current_ || !box->isVisible()) return;
            current_ = box;
            ++boxes_;
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            // Once the box is on the screen where the pointer can reach it.
            QTimer::singleShot(300, box, [ok] { ClickAt(CentreOf(*ok)); });
        });
        poll_.start(20);
    }
    int boxes() const { return boxes_; }

private:
    QTimer poll_;
    QPointer<QMessageBox> current_;
    int boxes_ = 0;
};

class RealClicks : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!g_haveServer) GTEST_SKIP() << "needs Xvfb and xdotool";
        form_ = std::make_unique<TForm1>();
        form_->FormCreate();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        ClickAt(form_->mapToGlobal(QPoint(400, 5)));  // into the window, without a window manager
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }

    template <typename Control>
    Control* find(const char* name) const
    {
        return form_->findChild<Control*>(name);
    }

    // Waits until the boxes have been answered and nothing more happens; the counts that follow
    // say whether the waits were met.
    static void Settle(const BoxClicker& clicker, int boxesAtLeast)
    {
        (void)QTest::qWaitFor(
            [&] { return clicker.boxes() >= boxesAtLeast && !QApplication::activeModalWidget(); }, 10'000);
        QTest::qWait(800);  // a second box would be up by now
        (void)QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 10'000);
    }

    std::unique_ptr<TForm1> form_;
};

TEST_F(RealClicks, AClickOnAnArrowThatLeavesABadFieldGivesOneMessageAndNoStep)
{
    auto* edit = find<QLineEdit>("Edit1");
    auto* bar = find<QScrollBar>("ScrollBar1");
    BoxClicker clicker;
    // Type "abc" and leave the field: one message; after OK the focus is back in the field.
    ClickAt(CentreOf(*edit));
    (void)QTest::qWaitFor([edit] { return edit->hasFocus(); }, 5000);  // typing into it shows whether it came
    edit->selectAll();
    QProcess::execute(QStringLiteral("xdotool"), {"type", "abc"});
    QProcess::execute(QStringLiteral("xdotool"), {"key", "Tab"});
    Settle(clicker, 1);
    ASSERT_EQ(clicker.boxes(), 1);
    // The focus comes back to the window, as a window manager gives it back once the box has gone.
    QProcess::execute(QStringLiteral("xdotool"), {"windowfocus", QString::number(form_->winId())});
    ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }, 5000));

    // One click on the slider's right arrow, which would step it: leaving the field reports, and
    // that is all.
    const int position = bar->value();
    ASSERT_LT(position, bar->maximum());
    ClickAt(bar->mapToGlobal(QPoint(bar->width() - 6, bar->height() / 2)));
    Settle(clicker, 2);
    EXPECT_EQ(clicker.boxes(), 2);
    EXPECT_EQ(bar->value(), position);
}

}  // namespace
}  // namespace ventaro

// Starts an X server of the test's own and opens the window there, not on the offscreen platform.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QProcess xvfb;
    if (!QStandardPaths::findExecutable("Xvfb").isEmpty() && !QStandardPaths::findExecutable("xdotool").isEmpty()) {
        // -displayfd: the server picks a free display and writes its number.
        xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        if (xvfb.waitForStarted() && xvfb.waitForReadyRead(10'000)) {
            const QByteArray display = xvfb.readLine().trimmed();
            qputenv("DISPLAY", ":" + display);
            qputenv("QT_QPA_PLATFORM", "xcb");
            ventaro::g_haveServer = !display.isEmpty();
        }
    }
    // A window manager, where one is installed: it moves the focus as on a desktop.
    QProcess manager;
    if (ventaro::g_haveServer && !QStandardPaths::findExecutable("openbox").isEmpty()) {
        manager.start("openbox", {});
        manager.waitForStarted();
        QTest::qSleep(500);
    }
    if (!ventaro::g_haveServer) qputenv("QT_QPA_PLATFORM", "offscreen");
    int status = 0;
    {
        QApplication app(argc, argv);
        status = RUN_ALL_TESTS();
    }
    manager.terminate();
    manager.waitForFinished(5000);
    xvfb.terminate();
    xvfb.waitForFinished(5000);
    return status;
}
