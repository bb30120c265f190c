#pragma once
// The finance view's inputs in their groups (Money, Tax, Credits, Debt): a row per field of
// FinanceFields() with its caption (the buddy of its input), its unit and a tooltip;
// a choice where the field is one, a check box for the indexed credit. A field that the
// chosen depreciation, credit or debt does not use is greyed. A refused field can be marked.
#include <QString>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

#include "FinanceSettings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace ventaro {

class FinanceForm : public QWidget {
    Q_OBJECT
public:
    explicit FinanceForm(QWidget* parent = nullptr);

    // The fields as `settings` has them; a text that is the same stays as typed (its cursor too).
    void showSettings(const FinanceSettings& settings);
    // `settings` with every field's text or choice.
    FinanceSettings settings() const;

    // The fields' captions in the order of FinanceFields(), for their mnemonics.
    std::vector<QLabel*> captionLabels() const;
    // The input of a field by its key ("tenorYears"); null for none.
    QWidget* input(const std::string& key) const;
    // The caption the field shows, without its mnemonic mark ("Debt tenor").
    QString caption(const std::string& key) const;
    // The field `key` shown as refused (an empty key marks none).
    void markRefused(const std::string& key);
    std::string refused() const { return refused_; }

signals:
    // The user changed a field: typed into one, or chose or ticked one.
    void edited();
    // Return in a field: as in every other field of the window, the project is calculated.
    void returnPressed();

private:
    void createGroups();
    void greyUnused();

    std::map<std::string, QLineEdit*> texts_;
    std::map<std::string, QComboBox*> choices_;
    std::map<std::string, QCheckBox*> checks_;
    std::map<std::string, QWidget*> inputs_;
    std::map<std::string, QLabel*> captions_;
    std::map<std::string, QLabel*> units_;
    std::string refused_;
};

}  // namespace ventaro
