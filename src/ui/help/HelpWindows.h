#pragma once
// The help page and the About box of a window, each made when first asked for and shown again,
// brought to the front, after that. Neither blocks the window.
#include <QObject>
#include <QPointer>

class QWidget;

namespace ventaro {

class AboutDialog;
class HelpDialog;

class HelpWindows : public QObject {
    Q_OBJECT
public:
    explicit HelpWindows(QWidget& window);

    void showHelp();
    void showAbout();

private:
    QWidget& window_;
    QPointer<HelpDialog> help_;
    QPointer<AboutDialog> about_;
};

}  // namespace ventaro
