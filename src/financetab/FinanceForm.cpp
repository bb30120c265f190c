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

enum class Group { Money, Tax, Credits, Debt };
const char* const kGroupTitles[] = {"Money", "Tax", "Credits", "Debt"};

using Text = std::string FinanceSettings::*;

// How each field of FinanceFields() is shown: its group, its tooltip and, for a text, the member.
struct FieldLook {
    const char* key;
    Group group;
    const char* tip;
    Text text;  // null for a choice or the check box
};

const FieldLook kLooks[] = {
    {"inflationRate", Group::Money,
     "Inflation i: the project's amounts are money of construction year 1; a cost of year t is that amount "
     "times (1 + i)^(t - 1), and the discount rate becomes (1 + r)(1 + i) - 1",
     &FinanceSettings::inflationRate},
    {"priceEscalation", Group::Money,
     "Nominal price escalation e: the electricity price of year t is the project's price times (1 + e)^(t - 1)",
     &FinanceSettings::priceEscalation},
    {"lossTreatment", Group::Tax,
     "A commercial year's negative taxable income: lost (the project's own rule), carried forward against "
     "later income without limit, or used at once as a saving that year (an owner with other income)",
     nullptr},
    {"depreciation", Group::Tax,
     "Tax depreciation of the spend from the first commercial year: none, straight line with the half-year "
     "convention, or the US MACRS half-year tables as published (IRS Publication 946, Table A-1)",
     nullptr},
    {"depreciationYears", Group::Tax, "Years of straight-line depreciation, a whole number from 1 to 100",
     &FinanceSettings::depreciationYears},
    {"bonusDepreciation", Group::Tax,
     "Share of the depreciable basis deducted in the first commercial year; the rest follows the schedule",
     &FinanceSettings::bonusDepreciation},
    {"makeUp", Group::Tax,
     "Make-up wells as a cost of their year (as the project has them) or depreciated from their year by the "
     "same rule",
     nullptr},
    {"credit", Group::Credits,
     "A tax credit: an investment credit (ITC) on the spend, earned in the first commercial year, or a "
     "production credit (PTC) per kWh sold; cash in the year earned and not taxed",
     nullptr},
    {"itcRate", Group::Credits, "Investment credit as a share of the whole spend, 0 to 1", &FinanceSettings::itcRate},
    {"ptcUSDPerKWh", Group::Credits, "Production credit per kWh sold, in money of construction year 1",
     &FinanceSettings::ptcUSDPerKWh},
    {"ptcYears", Group::Credits, "Commercial years that earn the production credit, from the first",
     &FinanceSettings::ptcYears},
    {"ptcIndexed", Group::Credits, "The production credit rises with inflation", nullptr},
    {"creditPrice", Group::Credits,
     "Cash per dollar of credit, 0 to 1: 1 when the credit is used in full or transferred at par",
     &FinanceSettings::creditPrice},
    {"debt", Group::Debt,
     "No debt; a share of each construction year's spend; or sculpted: the largest debt whose service keeps "
     "the target DSCR in every year it is repaid",
     nullptr},
    {"debtShare", Group::Debt, "Share of each construction year's spend drawn as debt, 0 to 1",
     &FinanceSettings::debtShare},
    {"targetDSCR", Group::Debt, "Cash flow available for debt service over the service, in every year of the tenor",
     &FinanceSettings::targetDSCR},
    {"maxDebtShare", Group::Debt, "The sculpted debt's share of the spend at most, 0 to 1",
     &FinanceSettings::maxDebtShare},
    {"interestRate", Group::Debt, "Nominal interest rate of the debt once it is repaid, per year",
     &FinanceSettings::interestRate},
    {"constructionInterestRate", Group::Debt,
     "Nominal interest during construction on the balance of the year before, added to the debt",
     &FinanceSettings::constructionInterestRate},
    {"drawFromYear", Group::Debt, "The first construction year whose spend draws debt", &FinanceSettings::drawFromYear},
    {"tenorYears", Group::Debt, "Years of repayment from the first commercial year, at most the commercial period",
     &FinanceSettings::tenorYears},
    {"repayment", Group::Debt, "Level payments (annuity) or the same principal every year", nullptr},
};

// The words of each choice, in the order of its enumeration.
struct Choice {
    const char* key;
    QStringList words;
    int (*get)(const FinanceSettings&);
    void (*set)(FinanceSettings&, int);
};

template <typename Enum, Enum FinanceSettings::*member>
int Get(const FinanceSettings& s)
{
    return static_cast<int>(s.*member);
}
template <typename Enum, Enum FinanceSettings::*member>
void Set(FinanceSettings& s, int index)
{
    s.*member = static_cast<Enum>(index);
}
#define CHOICE(key, Enum, words) \
    Choice { #key, words, &Get<Enum, &FinanceSettings::key>, &Set<Enum, &FinanceSettings::key> }

const Choice kChoices[] = {
    CHOICE(lossTreatment, LossTreatment, (QStringList{"lost", "carried forward", "used at once"})),
    CHOICE(depreciation, DepreciationKind,
           (QStringList{"none", "straight line", "MACRS 5-year", "MACRS 7-year", "MACRS 15-year", "MACRS 20-year"})),
    CHOICE(makeUp, MakeUpTreatment, (QStringList{"expensed", "capitalized"})),
    CHOICE(credit, CreditKind, (QStringList{"none", "investment (ITC)", "production (PTC)"})),
    CHOICE(debt, DebtKind, (QStringList{"none", "share of the spend", "sculpted to a DSCR"})),
    CHOICE(repayment, Repayment, (QStringList{"annuity", "equal principal"})),
};
#undef CHOICE

const FieldLook& LookOf(const std::string& key)
{
    for (const FieldLook& look : kLooks)
        if (key == look.key) return look;
    return kLooks[0];
}

QString Plain(const QString& caption) { return QString(caption).remove('&'); }

}  // namespace

FinanceForm::FinanceForm(QWidget* parent) : QWidget(parent)
{
    setObjectName("FinanceForm");
    createGroups();
    greyUnused();
}

void FinanceForm::createGroups()
{
    QGridLayout* grids[std::size(kGroupTitles)];
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (std::size_t g = 0; g < std::size(kGroupTitles); ++g) {
        auto* box = new QGroupBox(tr(kGroupTitles[g]), this);
        box->setObjectName(QStringLiteral("Finance%1").arg(kGroupTitles[g]));
        grids[g] = new QGridLayout(box);
        grids[g]->setVerticalSpacing(2);
        grids[g]->setContentsMargins(6, 4, 6, 4);
        grids[g]->setColumnStretch(3, 1);
        column->addWidget(box);
    }
    column->addStretch(1);

    const int width = fontMetrics().horizontalAdvance(QStringLiteral("0.0000")) * 2;
    for (const FinanceField& field : FinanceFields()) {
        const FieldLook& look = LookOf(field.key);
        const std::string key = field.key;
        QWidget* input = nullptr;
        if (look.text) {
            auto* edit = new QLineEdit(this);
            edit->setFixedWidth(width);
            texts_[key] = edit;
            connect(edit, &QLineEdit::textEdited, this, &FinanceForm::edited);
            connect(edit, &QLineEdit::returnPressed, this, &FinanceForm::returnPressed);
            input = edit;
        } else if (key == "ptcIndexed") {
            ptcIndexed_ = new QCheckBox(this);
            connect(ptcIndexed_, &QCheckBox::clicked, this, &FinanceForm::edited);
            input = ptcIndexed_;
        } else {
            auto* box = new QComboBox(this);
            for (const Choice& choice : kChoices)
                if (key == choice.key) box->addItems(choice.words);
            choices_[key] = box;
            connect(box, &QComboBox::activated, this, &FinanceForm::edited);
            connect(box, &QComboBox::currentIndexChanged, this, &FinanceForm::greyUnused);
            input = box;
        }
        input->setObjectName(QString::fromUtf8(field.key));
        const QString caption = tr(field.caption);
        const QString unit = tr(field.unit);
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
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        // A choice or the check box has no unit: it takes the unit's room too.
        if (!look.text) {
            grid->addWidget(input, row, 1, 1, 2, Qt::AlignLeft);
            unitLabel->hide();
        } else {
            grid->addWidget(input, row, 1);
            grid->addWidget(unitLabel, row, 2);
        }
        inputs_[key] = input;
        captions_[key] = label;
        units_[key] = unitLabel;
    }
    // One caption width in every group, so the fields of all four stand in one column; a caption
    // longer than the usual ones takes two lines.
    int captionWidth = 0;
    for (const auto& [key, label] : captions_) captionWidth = std::max(captionWidth, label->sizeHint().width());
    captionWidth = std::min(captionWidth, fontMetrics().horizontalAdvance(QStringLiteral("Construction interest rate")) + 8);
    for (const auto& [key, label] : captions_) {
        label->setWordWrap(true);
        label->setFixedWidth(captionWidth);
    }
    int choiceWidth = 0;
    for (const auto& [key, box] : choices_) choiceWidth = std::max(choiceWidth, box->sizeHint().width());
    for (const auto& [key, box] : choices_) box->setFixedWidth(choiceWidth);
}

void FinanceForm::showSettings(const FinanceSettings& settings)
{
    for (const auto& [key, edit] : texts_) {
        const QString text = QString::fromStdString(settings.*LookOf(key).text);
        if (edit->text() != text) edit->setText(text);
    }
    for (const Choice& choice : kChoices) choices_.at(choice.key)->setCurrentIndex(choice.get(settings));
    ptcIndexed_->setChecked(settings.ptcIndexed);
}

FinanceSettings FinanceForm::settings() const
{
    FinanceSettings settings;
    for (const auto& [key, edit] : texts_) settings.*LookOf(key).text = edit->text().toStdString();
    for (const Choice& choice : kChoices) choice.set(settings, choices_.at(choice.key)->currentIndex());
    settings.ptcIndexed = ptcIndexed_->isChecked();
    return settings;
}

std::vector<QLabel*> FinanceForm::captionLabels() const
{
    std::vector<QLabel*> labels;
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
    if (key == refused_) return;
    if (QWidget* before = input(refused_)) {
        before->setPalette(QPalette());
        before->setProperty("refused", false);
    }
    refused_ = key;
    if (QWidget* now = input(key)) {
        QPalette palette = now->palette();
        palette.setColor(QPalette::Base, QColor(255, 205, 205));
        palette.setColor(QPalette::Text, Qt::black);
        now->setPalette(palette);
        now->setProperty("refused", true);
    }
}

// Only the fields the chosen depreciation, credit and debt read are open to typing.
void FinanceForm::greyUnused()
{
    if (choices_.size() < std::size(kChoices) || !ptcIndexed_) return;  // still being built
    const auto chosen = [this](const char* key) { return choices_.at(key)->currentIndex(); };
    const auto depreciation = static_cast<DepreciationKind>(chosen("depreciation"));
    const auto credit = static_cast<CreditKind>(chosen("credit"));
    const auto debt = static_cast<DebtKind>(chosen("debt"));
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
    for (const auto& [key, open] : used)
        for (QWidget* part : {inputs_.at(key), static_cast<QWidget*>(captions_.at(key)),
                              static_cast<QWidget*>(units_.at(key))})
            part->setEnabled(open);
}

}  // namespace ventaro
