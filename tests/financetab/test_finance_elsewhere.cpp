// The finance figures beyond the Finance page: Compare and the report show them, by FinanceOf, for
// the cases that use the finance view, and nothing of them while none does.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "CompareWindow.h"
#include "FinancePresets.h"
#include "FinanceRun.h"
#include "FinanceTexts.h"
#include "MainWindowHost.h"
#include "PinnedCases.h"
#include "ProjectWindowTest.h"
#include "ReportPdf.h"

namespace ventaro {
namespace {

using testing::ProjectWindowTest;

const char* const kEquityRow = "Equity rate of return, nominal (after tax and debt)";

FinanceSettings UnitedStates() { return FinancePresets().at(1).settings; }

// The equity's nominal rate of `document` as FinanceOf gives it, in the compared rows' words.
QString EquityRate(const ProjectDocument& document)
{
    return QString::fromStdString(PercentText(FinanceOf(RunScenario(document), document).figures.equityIRR.nominal));
}

class FinanceElsewhere : public ProjectWindowTest {};

TEST_F(FinanceElsewhere, CompareShowsTheFinanceRowsOnlyWhileAPinUsesIt)
{
    auto* host = new MainWindowHost(*window);  // owned by the window
    host->amendDocument([](ProjectDocument& document) {
        PinCurrentCase(document, "Plain");
        PinCurrentCase(document, "Financed");
    });
    CompareWindow compare(*host, window.get());
    auto& table = *compare.findChild<QTableWidget*>("comparisonTable");
    const auto row = [&table](const QString& label) {
        for (int r = 0; r < table.rowCount(); ++r)
            if (table.verticalHeaderItem(r)->text() == label) return r;
        return -1;
    };
    EXPECT_EQ(row("Finance view"), -1);
    EXPECT_EQ(row(kEquityRow), -1);

    host->amendDocument([](ProjectDocument& document) { document.scenarios.at(1).inputs.finance = UnitedStates(); });
    ASSERT_GE(row("Finance view"), 0);
    EXPECT_EQ(table.item(row("Finance view"), 0)->text(), "not used");
    EXPECT_EQ(table.item(row("Finance view"), 1)->text(), "calculated");
    ASSERT_GE(row(kEquityRow), 0);
    EXPECT_TRUE(table.item(row(kEquityRow), 0)->text().isEmpty());
    EXPECT_EQ(table.item(row(kEquityRow), 1)->text(), EquityRate(host->document().scenarios.at(1).inputs));
    EXPECT_GE(row("Minimum DSCR (year)"), 0);
    EXPECT_GE(row("Debt at the start of operation (M USD, nominal)"), 0);
}

// The text of every page, pages apart by a form feed (pdftotext's own).
QString PdfText(const QString& path)
{
    QProcess tool;
    tool.start("pdftotext", {"-layout", path, "-"});
    tool.waitForFinished(30000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

TEST_F(FinanceElsewhere, TheReportHasAFinancePartOnlyWhenTheProjectUsesIt)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    ProjectDocument document = DefaultProject();
    const QString plain = Path("plain.pdf");
    ASSERT_EQ(WriteReport(plain, ReportOf("plant.ventaro", QDate(2027, 1, 1), document), QPageSize::A4), std::nullopt);
    EXPECT_FALSE(PdfText(plain).contains("Finance view"));

    document.finance = UnitedStates();
    const QString financed = Path("financed.pdf");
    ASSERT_EQ(WriteReport(financed, ReportOf("plant.ventaro", QDate(2027, 1, 1), document), QPageSize::A4),
              std::nullopt);
    const QString text = PdfText(financed);
    EXPECT_TRUE(text.contains("Finance view"));
    // The table's row: its label and FinanceOf's figure on one line.
    const QRegularExpression row(QRegularExpression::escape(kEquityRow) + " +" +
                                 QRegularExpression::escape(EquityRate(document)));
    EXPECT_TRUE(text.contains(row)) << text.toStdString();
}

}  // namespace
}  // namespace ventaro
