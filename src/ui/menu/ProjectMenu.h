#pragma once
// The window's menu: a "Menu" button at the right end of a tab strip (its corner widget, so the
// pages and their controls keep their places) that drops down the program's commands. Each
// command is also an action of the window, so its shortcut works wherever the focus is, even
// where a field would take the keys for editing (Ctrl+E is "end of line" in X11 line edits).
#include <QAction>
#include <QKeySequence>
#include <QObject>
#include <QString>

class QMenu;
class QTabWidget;
class QToolButton;
class QWidget;

namespace ventaro {

class ProjectMenu : public QObject {
    Q_OBJECT
public:
    // `tabs` shows the button; `window` takes the shortcuts.
    ProjectMenu(QTabWidget& tabs, QWidget& window);

    // A command at the end of the menu, run by `context`'s `slot` when chosen or its keys pressed.
    template <typename Context, typename Slot>
    QAction* addAction(const QString& text, const QKeySequence& keys, Context* context, Slot slot)
    {
        QAction* action = addCommand(text, keys);
        connect(action, &QAction::triggered, context, slot);
        return action;
    }
    void addSeparator();
    // A submenu at the end of the menu, filled by its owner.
    QMenu* addSubmenu(const QString& text);
    // A command of a window that builds on this one, after the commands above and ahead of the
    // last group (Quit), so the menu keeps its closing command at its end.
    template <typename Context, typename Slot>
    QAction* addActionBeforeLastGroup(const QString& text, const QKeySequence& keys, Context* context,
                                      Slot slot)
    {
        QAction* action = addCommand(text, keys, lastSeparator());
        connect(action, &QAction::triggered, context, slot);
        return action;
    }

    QToolButton* button() const { return button_; }
    QMenu* menu() const { return menu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isCommandKey(const QKeySequence& keys) const;
    // Appended, or placed before `before`.
    QAction* addCommand(const QString& text, const QKeySequence& keys, QAction* before = nullptr);
    QAction* lastSeparator() const;

    QWidget& window_;
    QToolButton* button_;
    QMenu* menu_;
};

}  // namespace ventaro
