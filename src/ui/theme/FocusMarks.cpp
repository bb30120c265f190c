#include "FocusMarks.h"

#include <QApplication>
#include <QFocusFrame>
#include <QScrollBar>
#include <QTabBar>

namespace ventaro {
namespace {

bool NeedsMark(const QWidget& widget)
{
    return qobject_cast<const QScrollBar*>(&widget) || qobject_cast<const QTabBar*>(&widget);
}

}  // namespace

FocusMarks::FocusMarks(QWidget& window) : QObject(&window), window_(window), frame_(new QFocusFrame(&window))
{
    frame_->hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusMarks::follow(QWidget* focus)
{
    // As the style's own marks: shown once the keyboard has moved the focus, not for the mouse.
    if (focus && focus->window() == &window_ && NeedsMark(*focus) &&
        window_.testAttribute(Qt::WA_KeyboardFocusChange)) {
        frame_->setWidget(focus);
        frame_->show();
    } else if (!focus || focus->window() == &window_) {
        frame_->setWidget(nullptr);
    }
}

}  // namespace ventaro
