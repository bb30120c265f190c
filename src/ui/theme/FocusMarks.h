#pragma once
// A visible focus mark on the controls whose style draws none of its own (scroll bars and the
// tab bar under Fusion): a frame around the control, drawn by the style, that follows the focus.
#include <QObject>

class QFocusFrame;
class QWidget;

namespace ventaro {

class FocusMarks : public QObject {
    Q_OBJECT
public:
    explicit FocusMarks(QWidget& window);

private:
    void follow(QWidget* focus);

    QWidget& window_;
    QFocusFrame* frame_;
};

}  // namespace ventaro
