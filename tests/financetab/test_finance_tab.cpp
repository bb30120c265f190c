// The "Finance" page as the user meets it: made when first shown after the Value page, its
// figures those of FinanceOf for the window's document, edits and presets kept in the document
// (which gains the finance view with the first change), fields greyed by their choices, a refused
// field told on the page without a box while the project's figures stay, the bridge labelled and
// described, the pro forma's rows in a window of their own, and a mnemonic of its own for every
// control.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cmath>

#include "BridgeChart.h"
#include "FinanceFiguresTable.h"
#include "FinancePage.h"
#include "FinancePresets.h"
#include "FinanceRun.h"
#include "FinanceTab.h"
#include "FinanceTexts.h"
#include "MainWindowHost.h"
#include "MetricTexts.h"
#include "ProFormaWindow.h"
#include "ProjectWindowTest.h"
#include "TestRows.h"
#include "ValuePage.h"
#include "WindowFigures.h"

namespace ventaro {
namespace {

using test::RowName;
using testing::ProjectWindowTest;

class FinancePageTest : public ProjectWindowTest {
public:
    void SetUp() override
    {
        ProjectWindowTest::SetUp();
        host = new MainWindowHost(*window);
        AddValuePage(*host);
        AddFinancePage(*host);
    }

    QTabWidget& Pages() const { return *Find<QTabWidget>("PageControl1"); }
    void ShowFinancePage() const
    {
        Pages().setCurrentIndex(Pages().count() - 1);
        Settle();
    }
    FinanceTab* Tab() const { return window->findChild<FinanceTab*>(); }
    // The figures are worked out off the window's thread: every look at them waits for them first.
    void Settle() const
    {
        const FinanceTab* tab = Tab();
        if (tab) {
            EXPECT_TRUE(QTest::qWaitFor([tab] { return !tab->working(); }, 10000));
        }
    }
    QString Cell(int row, int column = FinanceFiguresTable::Nominal) const
    {
        Settle();
        const QTableWidgetItem* item = Find<FinanceFiguresTable>("FinanceFigures")->item(row, column);
        return item ? item->text() : QString();
    }
    QString Message() const
    {
        Settle();
        const auto* message = Find<QLabel>("FinanceMessage");
        return message->isVisible() ? message->text() : QString();
    }
    QComboBox& Choice(const char* key) const { return *Find<QComboBox>(key); }
    void Choose(const char* key, int index) const
    {
        QComboBox& box = Choice(key);
        box.setCurrentIndex(index);
        emit box.activated(index);
        Settle();
    }
    void TypeInto(const char* key, const QString& text) const
    {
        auto* field = Find<QLineEdit>(key);
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        QTest::keyClicks(field, text);
        Settle();
    }
    void ChoosePreset(const char* name) const
    {
        QComboBox& preset = *Find<QComboBox>("FinancePreset");
        const int index = preset.findText(name);
        ASSERT_GE(index, 0) << name;
        preset.setCurrentIndex(index);
        emit preset.activated(index);
        Settle();
    }
    // What the page must show: FinanceOf on the window's document and results now.
    FinanceResult Expected() const
    {
        const ScenarioResult* results = host->results();
        EXPECT_NE(results, nullptr);
        return FinanceOf(*results, host->document());
    }

    MainWindowHost* host = nullptr;  // owned by the window
};

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString Caption(const std::string& key)
{
    for (const FinanceField& field : FinanceFields())
        if (key == field.key) return QString::fromUtf8(field.caption);
    ADD_FAILURE() << "no field " << key;
    return {};
}

TEST_F(FinancePageTest, IsBuiltWhenFirstShownAfterTheValuePageAndShowsFinanceOf)
{
    ASSERT_GE(Pages().count(), 2);
    EXPECT_EQ(Pages().tabText(Pages().count() - 1), "Finance");
    EXPECT_EQ(Pages().tabText(Pages().count() - 2), "Value");
    host->calculate();
    EXPECT_EQ(Tab(), nullptr);
    ShowFinancePage();
    ASSERT_NE(Tab(), nullptr);
    const FinanceFigures figures = Expected().figures;
    EXPECT_EQ(Cell(FinanceFiguresTable::EquityIrr, FinanceFiguresTable::Nominal), Text(PercentText(figures.equityIRR.nominal)));
    EXPECT_EQ(Cell(FinanceFiguresTable::EquityIrr, FinanceFiguresTable::Real), Text(PercentText(figures.equityIRR.real)));
    EXPECT_EQ(Cell(FinanceFiguresTable::BreakEvenPrice), Text(PriceText(figures.breakEvenPriceUSDPerKWh)));
    const auto* table = Find<FinanceFiguresTable>("FinanceFigures");
    EXPECT_EQ(table->verticalHeaderItem(FinanceFiguresTable::ProjectNpv)->text(),
              "Project NPV at " + Text(NominalBasisText(figures)) + " (M USD)");
    EXPECT_TRUE(Find<QLabel>("FinanceConventions")->text().contains("real: money of construction year 1"));
    // Merely looking at the page leaves a project without the finance view as it was.
    EXPECT_FALSE(host->document().finance.has_value());
    // The window keeps its size: the page fits into it.
    EXPECT_EQ(window->size(), QSize(812, 439));
    const QWidget* page = Pages().currentWidget();
    EXPECT_LE(Tab()->minimumSizeHint().height(), page->height());
    EXPECT_LE(Tab()->minimumSizeHint().width(), page->width());
}

// A page out of sight only notes a calculation, and catches up when it is shown again.
TEST_F(FinancePageTest, FollowsACalculationWhenShownAgain)
{
    ShowFinancePage();
    const QString before = Cell(FinanceFiguresTable::ProjectNpv);
    Pages().setCurrentIndex(1);
    Find<QLineEdit>("Edit9")->setText("80");
    host->calculate();
    EXPECT_EQ(Cell(FinanceFiguresTable::ProjectNpv), before);
    ShowFinancePage();
    EXPECT_NE(Cell(FinanceFiguresTable::ProjectNpv), before);
    EXPECT_EQ(Cell(FinanceFiguresTable::ProjectNpv), Text(MoneyText(Expected().figures.projectNPVMUSD)));
}

TEST_F(FinancePageTest, EditsReachTheDocumentAndTheFiguresFollowAtOnce)
{
    ShowFinancePage();
    const QString before = Cell(FinanceFiguresTable::EquityIrr);
    TypeInto("inflationRate", "0.03");
    ASSERT_TRUE(host->document().finance.has_value());
    EXPECT_EQ(host->document().finance->inflationRate, "0.03");
    EXPECT_NE(Cell(FinanceFiguresTable::EquityIrr), before);
    EXPECT_EQ(Cell(FinanceFiguresTable::EquityIrr), Text(PercentText(Expected().figures.equityIRR.nominal)));

    Choose("depreciation", static_cast<int>(DepreciationKind::Macrs5));
    EXPECT_EQ(host->document().finance->depreciation, DepreciationKind::Macrs5);
    Choose("credit", static_cast<int>(CreditKind::Ptc));
    QTest::mouseClick(Find<QCheckBox>("ptcIndexed"), Qt::LeftButton);
    EXPECT_FALSE(host->document().finance->ptcIndexed);
    // "Custom" while the fields match no preset.
    EXPECT_EQ(Find<QComboBox>("FinancePreset")->currentIndex(), -1);
}

// Only the fields that the chosen depreciation, credit and debt read are open.
struct GreyingCase {
    std::string name;
    const char* choice;
    int index;
    std::vector<const char*> open;
    std::vector<const char*> grey;
};

class Greying : public FinancePageTest, public ::testing::WithParamInterface<GreyingCase> {};

TEST_P(Greying, FollowsTheChoice)
{
    ShowFinancePage();
    Choose(GetParam().choice, GetParam().index);
    for (const char* key : GetParam().open) EXPECT_TRUE(Find(key)->isEnabled()) << key;
    for (const char* key : GetParam().grey) EXPECT_FALSE(Find(key)->isEnabled()) << key;
}

INSTANTIATE_TEST_SUITE_P(
    FinancePage, Greying,
    ::testing::Values(
        GreyingCase{"NoDepreciation", "depreciation", 0, {"makeUp"}, {"depreciationYears", "bonusDepreciation"}},
        GreyingCase{"StraightLine", "depreciation", 1, {"depreciationYears", "bonusDepreciation"}, {}},
        GreyingCase{"Macrs", "depreciation", 2, {"bonusDepreciation"}, {"depreciationYears"}},
        GreyingCase{"NoCredit", "credit", 0, {}, {"itcRate", "ptcUSDPerKWh", "ptcYears", "ptcIndexed", "creditPrice"}},
        GreyingCase{"InvestmentCredit", "credit", 1, {"itcRate", "creditPrice"}, {"ptcUSDPerKWh", "ptcYears", "ptcIndexed"}},
        GreyingCase{"ProductionCredit", "credit", 2, {"ptcUSDPerKWh", "ptcYears", "ptcIndexed", "creditPrice"}, {"itcRate"}},
        GreyingCase{"NoDebt", "debt", 0, {}, {"debtShare", "targetDSCR", "maxDebtShare", "interestRate", "tenorYears", "repayment", "drawFromYear"}},
        GreyingCase{"ShareOfTheSpend", "debt", 1, {"debtShare", "interestRate", "tenorYears", "repayment", "drawFromYear"}, {"targetDSCR", "maxDebtShare"}},
        GreyingCase{"Sculpted", "debt", 2, {"targetDSCR", "maxDebtShare", "constructionInterestRate", "tenorYears"}, {"debtShare", "repayment"}}),
    RowName<GreyingCase>);

TEST_F(FinancePageTest, APresetFillsTheFieldsAndNamesItsAssumptions)
{
    ShowFinancePage();
    ChoosePreset("United States, 2027");
    ASSERT_TRUE(host->document().finance.has_value());
    EXPECT_EQ(*host->document().finance, FinancePresets().at(1).settings);
    EXPECT_EQ(Find<QLineEdit>("inflationRate")->text(), "0.025");
    EXPECT_EQ(Choice("depreciation").currentIndex(), static_cast<int>(DepreciationKind::Macrs5));
    EXPECT_EQ(Choice("credit").currentIndex(), static_cast<int>(CreditKind::Itc));
    EXPECT_EQ(Find<QLineEdit>("itcRate")->text(), "0.3");
    EXPECT_EQ(Choice("lossTreatment").currentIndex(), static_cast<int>(LossTreatment::CarriedForward));
    EXPECT_EQ(Choice("debt").currentIndex(), static_cast<int>(DebtKind::Share));
    EXPECT_EQ(Find<QLineEdit>("debtShare")->text(), "0.6");
    EXPECT_EQ(Find<QLineEdit>("interestRate")->text(), "0.07");
    EXPECT_EQ(Find<QLineEdit>("tenorYears")->text(), "18");
    const QString note = Find<QLabel>("PresetNote")->text();
    for (const char* words : {"2027", "2.5 %", "MACRS 5-year", "30 %", "carried forward", "60 %", "18 years"})
        EXPECT_TRUE(note.contains(words)) << words;
    EXPECT_EQ(Cell(FinanceFiguresTable::DebtAtOperation),
              Text(MoneyText(Expected().figures.debt.atOperationMUSD) + " (" +
                   PercentText(Expected().figures.debt.share) + ")"));

    ChoosePreset("Neutral");
    EXPECT_EQ(host->document().finance, std::optional<FinanceSettings>(FinanceSettings{}));
    EXPECT_EQ(Find<QLineEdit>("inflationRate")->text(), "0");
    EXPECT_FALSE(Find("tenorYears")->isEnabled());
}

// The bridge from the project's real rate to the equity's: a bar per step, each labelled, and
// the same in words for a screen reader.
TEST_F(FinancePageTest, TheBridgeLabelsEveryBarAndTellsItInWords)
{
    ShowFinancePage();
    ChoosePreset("United States, 2027");
    const std::vector<BridgeStep> bridge = Expected().figures.bridge;
    ASSERT_EQ(bridge.size(), 5u);
    const auto* chart = Find<BridgeChart>("BridgeChart");
    ASSERT_EQ(chart->labels().size(), 6);
    EXPECT_EQ(chart->labels().front()->text(), Text(PercentText(bridge.front().realIRR)));
    EXPECT_EQ(chart->labels().back()->text(), Text(PercentText(bridge.back().realIRR)));
    for (int place = 0; place < 6; ++place) {
        const QCPItemRect* bar = chart->bars().at(place);
        ASSERT_NE(bar, nullptr) << place;
        const double to = bridge.at(static_cast<std::size_t>(std::min(place, 4))).realIRR * 100;
        const double from = place == 0 || place == 5 ? 0 : bridge.at(static_cast<std::size_t>(place - 1)).realIRR * 100;
        EXPECT_DOUBLE_EQ(bar->topLeft->coords().y(), std::max(from, to)) << place;
        EXPECT_DOUBLE_EQ(bar->bottomRight->coords().y(), std::min(from, to)) << place;
    }
    const QString words = chart->accessibleDescription();
    EXPECT_TRUE(words.contains("the project's own " + Text(PercentText(bridge.front().realIRR)))) << words.toStdString();
    EXPECT_TRUE(words.contains("the equity's " + Text(PercentText(bridge.back().realIRR)))) << words.toStdString();
}

// A refused field is told on the page, in words that name it as the page does, marked and given
// the focus; no box opens and the project's own figures stay as they were.
struct RefusalCase {
    std::string name;
    const char* debt;  // the debt chosen first, "" for none
    const char* key;
    const char* text;
};

class Refusals : public FinancePageTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, AreToldOnThePageAndLeaveTheProjectsFigures)
{
    testing::ErrorRecorder reports;
    ShowFinancePage();
    if (*GetParam().debt) Choose("debt", Choice("debt").findText(GetParam().debt));
    const testing::WindowFigures project = testing::FiguresOf(*window);
    const double rate = host->results()->state.ProjectIRR;
    ShowFinancePage();
    TypeInto(GetParam().key, GetParam().text);

    QWidget* field = Find(GetParam().key);
    EXPECT_TRUE(Message().contains(Caption(GetParam().key)))
        << Message().toStdString();
    EXPECT_TRUE(field->property("refused").toBool());
    EXPECT_TRUE(Cell(FinanceFiguresTable::EquityIrr).isEmpty());
    // Refused again by a calculation while the focus is elsewhere: the field takes it.
    Find("FinancePreset")->setFocus(Qt::OtherFocusReason);
    host->calculate();
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_FALSE(Find<QPushButton>("ShowProForma")->isEnabled());
    EXPECT_TRUE(reports.texts().isEmpty());
    EXPECT_EQ(host->results()->state.ProjectIRR, rate);
    EXPECT_EQ(testing::FiguresOf(*window), project);

    TypeInto(GetParam().key, "1");
    EXPECT_TRUE(Message().isEmpty()) << Message().toStdString();
    EXPECT_FALSE(field->property("refused").toBool());
    EXPECT_FALSE(Cell(FinanceFiguresTable::EquityIrr).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(FinancePage, Refusals,
                         ::testing::Values(RefusalCase{"InflationAtMinusOne", "", "inflationRate", "-1"},
                                           RefusalCase{"NoNumber", "", "priceEscalation", "abc"},
                                           RefusalCase{"TenorOfNoYears", "share of the spend", "tenorYears", "0"},
                                           RefusalCase{"ShareAboveOne", "share of the spend", "debtShare", "1.5"}),
                         RowName<RefusalCase>);

TEST_F(FinancePageTest, TheProFormaWindowHoldsFinanceOfsRowsAndCopiesAndExportsThem)
{
    ShowFinancePage();
    ChoosePreset("United States, 2027");
    QTest::mouseClick(Find<QPushButton>("ShowProForma"), Qt::LeftButton);
    auto* proForma = window->findChild<ProFormaWindow*>();
    ASSERT_NE(proForma, nullptr);
    EXPECT_TRUE(proForma->isVisible());
    const std::vector<ProFormaYear> years = Expected().years;
    QTableWidget& table = proForma->table();
    ASSERT_EQ(table.rowCount(), static_cast<int>(years.size()));
    ASSERT_EQ(table.columnCount(), 19);
    EXPECT_EQ(table.horizontalHeaderItem(18)->text(), "Equity flow (nominal M USD)");
    testing::ShowActive(*proForma);
    testing::ExpectOneTabStop(table);

    QTest::mouseClick(proForma->findChild<QPushButton*>("CopyProForma"), Qt::LeftButton);
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), static_cast<int>(years.size()) + 1);
    EXPECT_EQ(lines.front().split('\t').size(), 19);
    // Every cell reads back to the double of its row's member, in the header's order.
    using Member = long double ProFormaYear::*;
    const Member members[] = {&ProFormaYear::investmentMUSD, &ProFormaYear::revenueMUSD, &ProFormaYear::omMUSD,
                              &ProFormaYear::makeUpMUSD, &ProFormaYear::depreciationMUSD, &ProFormaYear::interestMUSD,
                              &ProFormaYear::taxableIncomeMUSD, &ProFormaYear::lossCarriedMUSD, &ProFormaYear::taxMUSD,
                              &ProFormaYear::creditsMUSD, &ProFormaYear::cfadsMUSD, &ProFormaYear::drawMUSD,
                              &ProFormaYear::constructionInterestMUSD, &ProFormaYear::debtServiceMUSD,
                              &ProFormaYear::balanceMUSD, &ProFormaYear::dscr, &ProFormaYear::projectFlowMUSD,
                              &ProFormaYear::equityFlowMUSD};
    for (std::size_t k = 0; k < years.size(); ++k) {
        const QStringList cells = lines[static_cast<int>(k) + 1].split('\t');
        ASSERT_EQ(cells.size(), 19);
        EXPECT_EQ(cells[0].toInt(), years[k].year);
        for (std::size_t c = 0; c < std::size(members); ++c) {
            const double expected = static_cast<double>(years[k].*members[c]);
            const QString& cell = cells[static_cast<int>(c) + 1];
            if (std::isnan(expected))
                EXPECT_TRUE(cell.isEmpty()) << "year " << k + 1 << " column " << c + 1;
            else
                EXPECT_EQ(cell.toDouble(), expected) << "year " << k + 1 << " column " << c + 1;
        }
    }

    answers.choose(Path("pro-forma.csv"));
    QTest::mouseClick(proForma->findChild<QPushButton*>("ExportProForma"), Qt::LeftButton);
    const QByteArray csv = ReadFile(Path("pro-forma.csv"));
    EXPECT_TRUE(csv.startsWith("year,investmentMUSD,"));
    EXPECT_EQ(csv.count("\r\n"), static_cast<qsizetype>(years.size()) + 1);
    EXPECT_EQ(QString::fromUtf8(csv).replace(',', '\t').remove('\r'), QApplication::clipboard()->text());

    // It follows the page while it is open, and Ctrl+W closes it.
    TypeInto("tenorYears", "12");
    EXPECT_EQ(table.item(0, 18)->text(), QString::number(static_cast<double>(Expected().years[0].equityFlowMUSD), 'f', 2));
    testing::ShowActive(*proForma);
    QTest::keyClick(proForma, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(proForma->isVisible());
}

// Each control is reached by a mnemonic of its own, captions name the fields for a screen reader,
// and each combo box is tied to its caption by a buddy.
TEST_F(FinancePageTest, EveryControlHasAMnemonicOfItsOwnAndANameFromItsCaption)
{
    ShowFinancePage();
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() && label->isVisibleTo(window.get())) texts << label->text();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window.get())) texts << button->text();
    const QMap<QString, QString> owners = testing::MnemonicOwners(texts);
    for (const FinanceField& field : FinanceFields()) {
        QWidget* input = Find(field.key);
        EXPECT_TRUE(input->accessibleName().startsWith(QString::fromUtf8(field.caption))) << field.key;
        EXPECT_FALSE(input->toolTip().isEmpty()) << field.key;
        bool captioned = false;
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->buddy() != input) continue;
            captioned = true;
            // Without one only where every letter of the caption is another control's.
            if (!QKeySequence::mnemonic(label->text()).isEmpty()) continue;
            for (const QChar letter : label->text().toUpper()) {
                if (letter.isLetter()) {
                    EXPECT_TRUE(owners.contains(QKeySequence(Qt::ALT | letter.unicode()).toString()))
                        << field.key << ": " << QString(letter).toStdString() << " is free";
                }
            }
        }
        EXPECT_TRUE(captioned) << field.key;
    }
    EXPECT_GE(owners.size(), 20);
    // A combo box is heard by its caption, its choice being its value; the figures are one Tab stop.
    QAccessibleInterface* debt = QAccessible::queryAccessibleInterface(Find("debt"));
    ASSERT_NE(debt, nullptr);
    EXPECT_EQ(debt->text(QAccessible::Name), "Debt");
    EXPECT_EQ(debt->text(QAccessible::Value), Choice("debt").currentText());
    testing::ExpectOneTabStop(*Find<FinanceFiguresTable>("FinanceFigures"));
    // Alt and the letter of a field's caption puts the focus into it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Find("FinancePreset"));
}

}  // namespace
}  // namespace ventaro
