#include "menu/ProjectMenu.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace ventaro {

ProjectMenu::ProjectMenu(QTabWidget& tabs, QWidget& window)
    : QObject(&window), window_(window), button_(new QToolButton(&tabs)), menu_(new QMenu(button_))
{
    button_->setObjectName("MenuButton");
    button_->setText(tr("Menu"));
    button_->setAccessibleName(tr("Menu"));
    button_->setToolTip(tr("Open, save, export and copy"));
    button_->setMenu(menu_);
    button_->setPopupMode(QToolButton::InstantPopup);
    button_->setAutoRaise(true);
    // Reached with the mouse or its own keys, so the window's tab order stays as it is.
    button_->setFocusPolicy(Qt::NoFocus);
    tabs.setCornerWidget(button_, Qt::TopRightCorner);
}

QAction* ProjectMenu::addCommand(const QString& text, const QKeySequence& keys)
{
    QAction* action = menu_->addAction(text);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window_.addAction(action);
    return action;
}

void ProjectMenu::addSeparator() { menu_->addSeparator(); }

}  // namespace ventaro
