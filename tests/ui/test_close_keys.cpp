// Escape and Ctrl+W close a window of its own, but Escape with a combo box's list open closes the
// list alone: the user only meant to leave the list.
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "keyboard/CloseKeys.h"

namespace ventaro {
namespace {

TEST(CloseKeys, EscapeClosesAnOpenListFirstThenTheWindow)
{
    QWidget window;
    auto* box = new QComboBox(&window);
    box->addItems({"Rate of return", "NPV"});
    (new QVBoxLayout(&window))->addWidget(box);
    CloseOnEscapeAndCtrlW(window);
    testing::ShowActive(window);
    box->setFocus(Qt::OtherFocusReason);

    box->showPopup();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // As the window system sends it: to the window that has the keyboard, not to the list.
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
    EXPECT_TRUE(window.isVisible());

    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    testing::ShowActive(window);
    QTest::keyClick(box, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace ventaro
