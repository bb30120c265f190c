#include "keyboard/CloseKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace ventaro {
namespace {

bool IsEscape(const QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
}

// Escape as a dialog takes it: a key press that no control in the window used. A combo box's open
// list closes on the key's shortcut check and lets the press itself on to the box and the window;
// that press only closed the list, so it leaves the window open.
class EscapeCloser : public QObject {
public:
    explicit EscapeCloser(QWidget& window) : QObject(&window), window_(window)
    {
        window.installEventFilter(this);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::ShortcutOverride:
                if (IsEscape(event)) {
                    const QWidget* popup = QApplication::activePopupWidget();
                    if (popup && window_.isAncestorOf(popup->parentWidget())) listClosing_ = true;
                }
                return false;
            case QEvent::KeyRelease:
                if (IsEscape(event)) listClosing_ = false;
                return false;
            case QEvent::KeyPress:
                if (watched != &window_ || !IsEscape(event)) return false;
                if (!listClosing_) window_.close();
                listClosing_ = false;
                return true;
            default:
                return false;
        }
    }

private:
    QWidget& window_;
    bool listClosing_ = false;
};

}  // namespace

void CloseOnEscapeAndCtrlW(QWidget& window)
{
    new EscapeCloser(window);
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), &window, &window, &QWidget::close);
}

}  // namespace ventaro
