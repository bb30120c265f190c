/*
 * Gives the combo boxes of marked windows an accessible interface that reports the current item as
 * the value and leaves the name to QAccessibleWidget. KeepComboBoxNamesWithin installs the factory
 * for the whole program but marks just one window with a property. When Qt asks for an interface,
 * CreateInterface climbs the box's parents and answers only if one of them carries the mark.
 */
#include "NamedComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QWidget>

namespace ventaro {
namespace {

constexpr const char* kNamedBoxes = "ventaroNamedComboBoxes";

class NamedComboBoxAccessible : public QAccessibleWidget {
public:
    explicit NamedComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) return box()->currentText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        return state;
    }

    // The list it opens, as Qt's own combo box has it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    // Must mirror child: the list's view is 0, and anything else, null included, is -1.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == box()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because the constructor accepts nothing but a QComboBox.
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* CreateInterface(const QString&, QObject* object)
{
    auto* box = qobject_cast<QComboBox*>(object);
    if (!box) return nullptr;
    for (const QObject* above = box->parent(); above; above = above->parent())
        if (above->property(kNamedBoxes).toBool()) return new NamedComboBoxAccessible(box);
    // Null passes the object on to Qt's other factories, so a box outside a marked window keeps
    // its usual interface.
    return nullptr;
}

}  // namespace

void KeepComboBoxNamesWithin(QWidget& window)
{
    QAccessible::installFactory(CreateInterface);  // kept once however often it is installed
    window.setProperty(kNamedBoxes, true);
}

}  // namespace ventaro
