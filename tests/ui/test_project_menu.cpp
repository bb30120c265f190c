// The menu button in the tab strip: its commands and keys, opened with the mouse, and keys that
// reach the commands even from a field that would take them for editing.
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "ProjectWindowTest.h"

namespace ventaro {
namespace {

using testing::ProjectWindowTest;

class ProjectMenuTest : public ProjectWindowTest {};

TEST_F(ProjectMenuTest, CornerButtonHoldsTheCommandsWithTheirKeys)
{
    auto* tabs = Find<QTabWidget>("PageControl1");
    auto* button = qobject_cast<QToolButton*>(tabs->cornerWidget(Qt::TopRightCorner));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->accessibleName(), "Menu");
    EXPECT_TRUE(button->isVisible());
    // At the right end of the tab strip, past the last tab.
    const QTabBar* bar = tabs->tabBar();
    EXPECT_GT(button->x(), bar->x() + bar->tabRect(bar->count() - 1).right());
    EXPECT_LE(button->geometry().right(), tabs->width());
    EXPECT_LE(button->geometry().bottom(), bar->geometry().bottom());

    QStringList commands;
    for (const QAction* action : window->Menu().menu()->actions()) {
        if (action->isSeparator()) continue;
        commands << action->text().remove('&') + ' ' + action->shortcut().toString();
        if (action->menu()) continue;  // a submenu has no keys of its own
        EXPECT_TRUE(window->actions().contains(action)) << action->text().toStdString();
        EXPECT_TRUE(action->isShortcutVisibleInContextMenu()) << action->text().toStdString();
    }
    EXPECT_EQ(commands, (QStringList{"New Ctrl+N", "Open… Ctrl+O", "Open Recent ", "Save Ctrl+S",
                                     "Save As… Ctrl+Shift+S",
                                     "Export cash flows… Ctrl+E", "Save chart image… ",
                                     "Copy results Ctrl+Shift+C", "Help F1", "About Ventaro ",
                                     "Quit Ctrl+Q"}));
}

TEST_F(ProjectMenuTest, ClickOpensTheMenuAndReturnPicksTheCommandGoneTo)
{
    auto* button = Find<QToolButton>("MenuButton");
    answers.choose({});
    // The menu runs its own loop; the keys go to it once it is up. Down twice: past New to Open….
    QTimer::singleShot(0, window.get(), [this] {
        QMenu* menu = window->Menu().menu();
        ASSERT_TRUE(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(answers.fileQuestions().size(), 1);
    EXPECT_EQ(answers.fileQuestions().front().kind, FileQuestion::Open);
}

TEST_F(ProjectMenuTest, F10DropsTheMenuDownFromAField)
{
    Find("Edit9")->setFocus();
    bool shown = false;
    QTimer::singleShot(0, window.get(), [this, &shown] {
        shown = window->Menu().menu()->isVisible();
        window->Menu().menu()->close();
    });
    Press(QKeySequence(Qt::Key_F10));
    EXPECT_TRUE(shown);
}

// Takes every key for itself, as an X11 line edit takes Ctrl+E for "end of line".
class GreedyField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        return QLineEdit::event(event);
    }
};

TEST_F(ProjectMenuTest, CommandKeysWinOverAFieldThatWouldTakeThem)
{
    auto* field = new GreedyField(Find("TabSheet2"));
    field->show();
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    answers.choose({});
    Press(QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_EQ(answers.fileQuestions().size(), 1);
    QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);  // not a command: the field's own
    EXPECT_EQ(answers.fileQuestions().size(), 1);
}

}  // namespace
}  // namespace ventaro
