#include "menu/ProjectMenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace ventaro {

ProjectMenu::ProjectMenu(QTabWidget& tabs, QWidget& window)
    : QObject(&window), window_(window), button_(new QToolButton(&tabs)), menu_(new QMenu(button_))
{
    button_->setObjectName("MenuButton");
    button_->setText(tr("Menu"));
    button_->setAccessibleName(tr("Menu"));
    button_->setToolTip(tr("Open, save, export, copy and help (F10)"));
    button_->setMenu(menu_);
    button_->setPopupMode(QToolButton::InstantPopup);
    // A raised button draws its own face in the theme's colours, so its text stays readable on
    // the window's fixed green under any theme.
    button_->setAutoRaise(false);
    // Out of the tab order, which stays as it was; F10 drops the menu down, as on most desktops.
    button_->setFocusPolicy(Qt::NoFocus);
    auto* drop = new QAction(button_);
    drop->setShortcut(Qt::Key_F10);
    window_.addAction(drop);
    connect(drop, &QAction::triggered, button_, &QToolButton::showMenu);
    tabs.setCornerWidget(button_, Qt::TopRightCorner);
    // Every widget of the window, whenever it was made, asks here before it claims a key.
    qApp->installEventFilter(this);
}

QAction* ProjectMenu::addCommand(const QString& text, const QKeySequence& keys, QAction* before)
{
    auto* action = new QAction(text, menu_);
    menu_->insertAction(before, action);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // A button's menu counts as a context menu, which hides shortcuts unless told otherwise.
    action->setShortcutVisibleInContextMenu(true);
    window_.addAction(action);
    return action;
}

void ProjectMenu::addSeparator() { menu_->addSeparator(); }

QMenu* ProjectMenu::addSubmenu(const QString& text)
{
    auto* submenu = new QMenu(text, menu_);
    menu_->addMenu(submenu);
    return submenu;
}

QAction* ProjectMenu::lastSeparator() const
{
    const QList<QAction*> actions = menu_->actions();
    const auto last =
        std::find_if(actions.rbegin(), actions.rend(), [](const QAction* a) { return a->isSeparator(); });
    return last == actions.rend() ? nullptr : *last;
}

bool ProjectMenu::isCommandKey(const QKeySequence& keys) const
{
    const QList<QAction*> commands = menu_->actions();
    return std::any_of(commands.begin(), commands.end(), [&keys](const QAction* command) {
        return command->isEnabled() && !command->shortcut().isEmpty() && command->shortcut() == keys;
    });
}

// A widget that accepts the override takes the key press itself; refused here, the shortcut runs.
bool ProjectMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != &window_)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!isCommandKey(QKeySequence(key->keyCombination()))) return false;
    event->ignore();
    return true;
}

}  // namespace ventaro
