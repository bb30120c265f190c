#pragma once
// The "Value" page: the discount rate and the discounting, which live in the project document,
// the investor's figures of the last calculation for both flows, and their cumulative cash flow.
// It follows every calculation, but while it is not shown only notes that it is out of date and
// catches up when it is shown, so a calculation costs nothing more while the page is hidden.
#include <QWidget>

#include "ProjectHost.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace ventaro {

class CumulativeChart;
class ValueTable;

class ValueTab : public QWidget {
    Q_OBJECT
public:
    explicit ValueTab(ProjectHost& host, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void layOut();
    void connectHost();
    void connectControls();
    // The rate and the discounting as the document has them (a file opened, a case shown).
    void showDocument();
    void setDiscounting(int index);
    void refresh();

    ProjectHost& host_;
    QLineEdit* rate_ = nullptr;
    QComboBox* discounting_ = nullptr;
    QCheckBox* discounted_ = nullptr;
    ValueTable* table_ = nullptr;
    CumulativeChart* chart_ = nullptr;
    bool outOfDate_ = true;
};

}  // namespace ventaro
