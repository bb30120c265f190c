#include "FixedColours.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QWidget>

namespace ventaro {
namespace {

// Black on money green is about 16:1, on sky blue about 13:1; the disabled grey keeps 4.5:1 on both.
const QColor kText(0, 0, 0);
const QColor kDisabledText(72, 72, 72);

bool DrawsTextOnParent(const QWidget& widget)
{
    return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QGroupBox*>(&widget) ||
           qobject_cast<const QStatusBar*>(&widget) ||
           (qobject_cast<const QAbstractButton*>(&widget) && !qobject_cast<const QPushButton*>(&widget));
}

// The nearest widget that paints the background behind `widget`'s text is a fixed colour when it
// fills itself from its own palette; a tab control's pane is drawn by the style, in theme colours.
bool OnFixedBackground(const QWidget& widget)
{
    for (const QWidget* under = &widget; under; under = under->parentWidget()) {
        if (qobject_cast<const QTabWidget*>(under)) return false;
        if (under->autoFillBackground()) return true;
    }
    return false;
}

}  // namespace

void KeepTextReadableOnFixedColours(QWidget& window)
{
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!DrawsTextOnParent(*widget) || !OnFixedBackground(*widget)) continue;
        QPalette palette = widget->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::WindowText, kText);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledText);
        widget->setPalette(palette);
    }
}

}  // namespace ventaro
