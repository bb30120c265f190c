/*
 * Builds one input row for each entry of FinanceFields(), sorted into four group boxes, and
 * carries values between these widgets and a FinanceSettings. Rows are registered by field key in
 * maps: one for each kind of input, and one each for inputs, captions and units. createGroups()
 * has to run first, because the other methods walk these maps or look fields up in them. Values
 * come in through showSettings() and go out through settings(), both as field text. An edit by the
 * user leaves as a signal, while a changed choice, whoever changed it, also runs greyUnused() to
 * open or close the rows that depend on it.
 */
#include "FinanceForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <vector>

namespace ventaro {
namespace {

// The enumerators are used as indexes into kGroupTitles and into the grids of createGroups(), so
// the order here and in the titles has to stay the same.
enum class Group { Money, Tax, Credits, Debt };
const char* const kGroupTitles[] = {"Money", "Tax", "Credits", "Debt"};

// How each field of FinanceFields() is shown: its group and its tooltip.
struct FieldLook {
    const char* key;
    Group group;
    const char* tip;
};

// The key ties an entry to its field and has to match it exactly. The order of the rows on the
// page follows FinanceFields(), not this table.
const FieldLook kLooks[] = {
    {"inflationRate", Group::Money,
     "Inflation i: the project's amounts are money of construction year 1; a cost of year t is that amount "
     "times (1 + i)^(t - 1), and the discount rate becomes (1 + r)(1 + i) - 1"},
    {"priceEscalation", Group::Money,
     "Nominal price escalation e: the electricity price of year t is the project's price times (1 + e)^(t - 1)"},
    {"lossTreatment", Group::Tax,
     "A commercial year's negative taxable income: lost (the project's own rule), carried forward against "
     "later income without limit, or used at once as a saving that year (an owner with other income)"},
    {"depreciation", Group::Tax,
     "Tax depreciation of the spend from the first commercial year: none, straight line with the half-year "
     "convention, or the US MACRS half-year tables as published (IRS Publication 946, Table A-1)"},
    {"depreciationYears", Group::Tax, "Years of straight-line depreciation, a whole number from 1 to 100"},
    {"bonusDepreciation", Group::Tax,
     "Share of the depreciable basis deducted in the first commercial year; the rest follows the schedule"},
    {"makeUp", Group::Tax,
     "Make-up wells as a cost of their year (as the project has them) or depreciated from their year by the "
     "same rule"},
    {"credit", Group::Credits,
     "A tax credit: an investment credit (ITC) on the spend, earned in the first commercial year, or a "
     "production credit (PTC) per kWh sold; cash in the year earned and not taxed"},
    {"itcRate", Group::Credits, "Investment credit as a share of the whole spend, 0 to 1"},
    {"ptcUSDPerKWh", Group::Credits, "Production credit per kWh sold, in money of construction year 1"},
    {"ptcYears", Group::Credits, "Commercial years that earn the production credit, from the first"},
    {"ptcIndexed", Group::Credits, "The production credit rises with inflation"},
    {"creditPrice", Group::Credits,
     "Cash per dollar of credit, 0 to 1: 1 when the credit is used in full or transferred at par"},
    {"debt", Group::Debt,
     "No debt; a share of each construction year's spend; or sculpted: the largest debt whose service keeps "
     "the target DSCR in every year it is repaid"},
    {"debtShare", Group::Debt, "Share of each construction year's spend drawn as debt, 0 to 1"},
    {"targetDSCR", Group::Debt, "Cash flow available for debt service over the service, in every year of the tenor"},
    {"maxDebtShare", Group::Debt, "The sculpted debt's share of the spend at most, 0 to 1"},
    {"interestRate", Group::Debt, "Nominal interest rate of the debt once it is repaid, per year"},
    {"constructionInterestRate", Group::Debt,
     "Nominal interest during construction on the balance of the year before, added to the debt"},
    {"drawFromYear", Group::Debt, "The first construction year whose spend draws debt"},
    {"tenorYears", Group::Debt, "Years of repayment from the first commercial year, at most the commercial period"},
    {"repayment", Group::Debt, "Level payments (annuity) or the same principal every year"},
};

// The words a choice shows, in the order of its enumeration and of FinanceChoices(key).
QStringList ChoiceWords(const std::string& key)
{
    // The position of a word is what links it to a stored value: picking "sculpted to a DSCR"
    // gives index 2, and settings() then stores FinanceChoices("debt").at(2). Adding or moving a
    // word here alone would store a different choice from the one shown.
    if (key == "lossTreatment") return {"lost", "carried forward", "used at once"};
    if (key == "depreciation")
        return {"none", "straight line", "MACRS 5-year", "MACRS 7-year", "MACRS 15-year", "MACRS 20-year"};
    if (key == "makeUp") return {"expensed", "capitalized"};
    if (key == "credit") return {"none", "investment (ITC)", "production (PTC)"};
    if (key == "debt") return {"none", "share of the spend", "sculpted to a DSCR"};
    if (key == "repayment") return {"annuity", "equal principal"};
    return {};
}
const FieldLook& LookOf(const std::string& key)
{
    for (const FieldLook& look : kLooks)
        if (key == look.key) return look;
    return kLooks[0];
}

// Works on a copy because remove() changes the string in place. A caption that was given a
// mnemonic, such as "Debt &tenor", comes back as "Debt tenor".
QString Plain(const QString& caption) { return QString(caption).remove('&'); }

}  // namespace

FinanceForm::FinanceForm(QWidget* parent) : QWidget(parent)
{
    setObjectName("FinanceForm");
    createGroups();
    // The boxes settled on their first item before their signals were connected, so the first
    // greying has to be asked for here.
    greyUnused();
}

void FinanceForm::createGroups()
{
    // Indexed by Group; the loop below fills each place before a field is added to it.
    QGridLayout* grids[std::size(kGroupTitles)];
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (std::size_t g = 0; g < std::size(kGroupTitles); ++g) {
        auto* box = new QGroupBox(tr(kGroupTitles[g]), this);
        // Uses the untranslated title, so the object name stays the same in every language.
        box->setObjectName(QStringLiteral("Finance%1").arg(kGroupTitles[g]));
        grids[g] = new QGridLayout(box);
        grids[g]->setVerticalSpacing(2);
        grids[g]->setContentsMargins(6, 4, 6, 4);
        // Column 3 holds no widget. Its stretch takes up the spare width, which keeps caption,
        // input and unit together on the left.
        grids[g]->setColumnStretch(3, 1);
        column->addWidget(box);
    }
    column->addStretch(1);

    // Room for about twelve digits, taken from the font so that it grows with the text size.
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("0.0000")) * 2;
    for (const FinanceField& field : FinanceFields()) {
        const FieldLook& look = LookOf(field.key);
        const std::string key = field.key;
        QWidget* input = nullptr;
        if (field.kind == FinanceFieldKind::Choice) {
            auto* box = new QComboBox(this);
            box->addItems(ChoiceWords(key));
            choices_[key] = box;
            // activated comes only from a choice the user makes, so showSettings() does not report
            // an edit. currentIndexChanged also comes when the program sets the index, so the
            // greying follows settings that were just loaded. Both are connected after addItems(),
            // which would otherwise set off the greying while the form is half built.
            connect(box, &QComboBox::activated, this, &FinanceForm::edited);
            connect(box, &QComboBox::currentIndexChanged, this, &FinanceForm::greyUnused);
            input = box;
        } else if (field.kind == FinanceFieldKind::Flag) {
            auto* check = new QCheckBox(this);
            checks_[key] = check;
            connect(check, &QCheckBox::clicked, this, &FinanceForm::edited);
            input = check;
        } else {
            auto* edit = new QLineEdit(this);
            edit->setFixedWidth(width);
            texts_[key] = edit;
            // textEdited is not sent for setText(), just as clicked is not sent for setChecked():
            // filling the form from a document does not count as an edit.
            connect(edit, &QLineEdit::textEdited, this, &FinanceForm::edited);
            connect(edit, &QLineEdit::returnPressed, this, &FinanceForm::returnPressed);
            input = edit;
        }
        input->setObjectName(QString::fromUtf8(field.key));
        const QString caption = tr(field.caption);
        // A choice or the check box has no unit to show, and a caption that names its unit already
        // ("Debt tenor, years") is not followed by it again.
        const bool typed = field.kind == FinanceFieldKind::Number || field.kind == FinanceFieldKind::WholeNumber;
        // Both sides are compared as translated, so a translated caption has to end in ", " and
        // the translated unit for the unit to be left out here.
        const QString unit = !typed || caption.endsWith(", " + tr(field.unit)) ? QString() : tr(field.unit);
        auto* label = new QLabel(caption, this);
        label->setBuddy(input);
        auto* unitLabel = new QLabel(unit, this);
        // A long unit takes two lines rather than the figures' room.
        unitLabel->setWordWrap(true);
        unitLabel->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("fraction per year,")) + 10);
        const QString tip = tr(look.tip);
        for (QWidget* part : {static_cast<QWidget*>(label), input, static_cast<QWidget*>(unitLabel)})
            part->setToolTip(unit.isEmpty() ? tip : tip + " (" + unit + ")");
        input->setAccessibleName(unit.isEmpty() ? caption : caption + ", " + unit);
        input->setAccessibleDescription(tip);
        QGridLayout* grid = grids[static_cast<int>(look.group)];
        // Qt counts one row even in an empty grid, so the first field goes into row 1 and row 0
        // stays empty; every further field is appended below.
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        // A choice or the check box takes the unit's room too.
        if (!typed) {
            grid->addWidget(input, row, 1, 1, 2, Qt::AlignLeft);
            // The label is hidden rather than left out, so that units_ has an entry for every key
            // and greyUnused() can look each one up with at().
            unitLabel->hide();
        } else {
            grid->addWidget(input, row, 1);
            grid->addWidget(unitLabel, row, 2);
        }
        // The size of inputs_ tells greyUnused() whether the form is complete, so a field has to
        // be entered here exactly once.
        inputs_[key] = input;
        captions_[key] = label;
        units_[key] = unitLabel;
    }
    // One caption width in every group, so the fields of all four stand in one column; a caption
    // longer than the usual ones takes two lines.
    int captionWidth = 0;
    // Measured over all groups, because separate grids do not share their column widths, and
    // before word wrap is turned on, which would change the size hints.
    for (const auto& [key, label] : captions_) captionWidth = std::max(captionWidth, label->sizeHint().width());
    // With a widest caption of 140 and a limit of 160 pixels the column gets 140; with a widest
    // caption of 210 it gets 160, and that caption wraps.
    captionWidth = std::min(captionWidth, fontMetrics().horizontalAdvance(QStringLiteral("Construction interest rate")) + 8);
    for (const auto& [key, label] : captions_) {
        label->setWordWrap(true);
        label->setFixedWidth(captionWidth);
    }
    // The widest box sets the width of all, so the choices line up without cutting the words of
    // any.
    int choiceWidth = 0;
    for (const auto& [key, box] : choices_) choiceWidth = std::max(choiceWidth, box->sizeHint().width());
    for (const auto& [key, box] : choices_) box->setFixedWidth(choiceWidth);
}

void FinanceForm::showSettings(const FinanceSettings& settings)
{
    for (const auto& [key, edit] : texts_) {
        const QString text = QString::fromStdString(FinanceFieldText(settings, key));
        if (edit->text() != text) edit->setText(text);
    }
    for (const auto& [key, box] : choices_) {
        // The position of the stored value in FinanceChoices() is the index of the box, which
        // works because ChoiceWords() lists its words in the same order. A new index sends
        // currentIndexChanged and so updates the greying.
        const std::vector<std::string> words = FinanceChoices(key);
        const auto chosen = std::find(words.begin(), words.end(), FinanceFieldText(settings, key));
        box->setCurrentIndex(static_cast<int>(chosen - words.begin()));
    }
    // Only the exact text "true" ticks the box.
    for (const auto& [key, check] : checks_) check->setChecked(FinanceFieldText(settings, key) == "true");
}

FinanceSettings FinanceForm::settings() const
{
    // Starts from the defaults and overwrites them field by field. Typed text is handed on as it
    // stands, without a check here; a refusal comes back later through markRefused(). Greyed
    // fields are read too, so their values are kept while they are not in use.
    FinanceSettings settings;
    for (const auto& [key, edit] : texts_) SetFinanceFieldText(settings, key, edit->text().toStdString());
    // Needs a current item in every box: an index of -1 would turn into a huge position, and at()
    // would throw.
    for (const auto& [key, box] : choices_)
        SetFinanceFieldText(settings, key, FinanceChoices(key).at(static_cast<std::size_t>(box->currentIndex())));
    for (const auto& [key, check] : checks_) SetFinanceFieldText(settings, key, check->isChecked() ? "true" : "false");
    return settings;
}

std::vector<QLabel*> FinanceForm::captionLabels() const
{
    std::vector<QLabel*> labels;
    // Walks FinanceFields() rather than captions_, because the map is sorted by key and not in the
    // order of the page.
    for (const FinanceField& field : FinanceFields()) labels.push_back(captions_.at(field.key));
    return labels;
}

QWidget* FinanceForm::input(const std::string& key) const
{
    const auto found = inputs_.find(key);
    return found == inputs_.end() ? nullptr : found->second;
}

QString FinanceForm::caption(const std::string& key) const
{
    const auto found = captions_.find(key);
    return found == captions_.end() ? QString() : Plain(found->second->text());
}

void FinanceForm::markRefused(const std::string& key)
{
    // At most one field is marked at a time. The earlier mark is taken off before the new key is
    // stored, and an empty key finds no input, so it only clears.
    if (key == refused_) return;
    if (QWidget* before = input(refused_)) {
        // An empty palette drops the colours set below and lets the field inherit those of its
        // surroundings again.
        before->setPalette(QPalette());
        before->setProperty("refused", false);
    }
    refused_ = key;
    if (QWidget* now = input(key)) {
        QPalette palette = now->palette();
        palette.setColor(QPalette::Base, QColor(255, 205, 205));
        // The text is set to black along with the pale red base, so it stays readable where the
        // theme uses light text.
        palette.setColor(QPalette::Text, Qt::black);
        now->setPalette(palette);
        now->setProperty("refused", true);
    }
}

// Only the fields the chosen depreciation, credit and debt read are open to typing.
void FinanceForm::greyUnused()
{
    if (inputs_.size() < FinanceFields().size()) return;  // still being built
    // The index is cast straight to the enumeration, so the words in ChoiceWords() have to keep
    // the order of the enumerators.
    const auto chosen = [this](const char* key) { return choices_.at(key)->currentIndex(); };
    const auto depreciation = static_cast<DepreciationKind>(chosen("depreciation"));
    const auto credit = static_cast<CreditKind>(chosen("credit"));
    const auto debt = static_cast<DebtKind>(chosen("debt"));
    // Each row pairs a field with the condition under which it is open. With the investment credit
    // chosen, itcRate and creditPrice are open and the three production credit fields are closed.
    // Fields that are not listed, such as inflationRate, stay open whatever is chosen.
    const std::pair<const char*, bool> used[] = {
        {"depreciationYears", depreciation == DepreciationKind::StraightLine},
        {"bonusDepreciation", depreciation != DepreciationKind::None},
        {"itcRate", credit == CreditKind::Itc},
        {"ptcUSDPerKWh", credit == CreditKind::Ptc},
        {"ptcYears", credit == CreditKind::Ptc},
        {"ptcIndexed", credit == CreditKind::Ptc},
        {"creditPrice", credit != CreditKind::None},
        {"debtShare", debt == DebtKind::Share},
        {"repayment", debt == DebtKind::Share},
        {"targetDSCR", debt == DebtKind::Dscr},
        {"maxDebtShare", debt == DebtKind::Dscr},
        {"interestRate", debt != DebtKind::None},
        {"constructionInterestRate", debt != DebtKind::None},
        {"drawFromYear", debt != DebtKind::None},
        {"tenorYears", debt != DebtKind::None},
    };
    // Disabling leaves the contents alone, so a field shows its former value when it is opened
    // again.
    for (const auto& [key, open] : used)
        for (QWidget* part : {inputs_.at(key), static_cast<QWidget*>(captions_.at(key)),
                              static_cast<QWidget*>(units_.at(key))})
            part->setEnabled(open);
}

}  // namespace ventaro
