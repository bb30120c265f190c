#pragma once
// "About Ventaro": the version, the licence, and the versions of Qt and QCustomPlot in use.
#include <QDialog>

namespace ventaro {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    static QString aboutText();
};

}  // namespace ventaro
