#pragma once
// The help page: what every input means, what the Min and Max fields and the sliders do, how
// the exploration funding works, and how to read the charts and the listing. A window of its
// own beside the main one, so the user can read it while changing the inputs; Escape closes it.
#include <QDialog>

namespace ventaro {

class HelpDialog : public QDialog {
    Q_OBJECT
public:
    explicit HelpDialog(QWidget* parent = nullptr);

    static QString pageText();  // the page as HTML
};

}  // namespace ventaro
