// Results taken out of the window by its menu's keys: the cash flows as CSV, the chart in front as
// an image file, and the results on the clipboard.
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QMimeData>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cstdlib>

#include "CashFlowChart.h"
#include "ProjectWindowTest.h"
#include "TestRows.h"
#include "WindowFigures.h"

namespace ventaro {
namespace {

using test::RowName;
using testing::Bits;
using testing::ProjectWindowTest;

// Takes the calculated results out of the window as a CSV file, a chart image and clipboard
// contents, and checks them against what the charts and the window hold. The table is compared by
// one helper for both CSV and clipboard, which parses each number back and wants the identical
// double. File names are queued in the fixture's answers before the command runs, and the image
// tests bring a page to the front first, since that page decides which chart is taken.
const QKeySequence kExport(Qt::CTRL | Qt::Key_E);
const QKeySequence kCopy(Qt::CTRL | Qt::SHIFT | Qt::Key_C);

// Reads the whole text as one number. For "1.5x" strtod stops at the x, short of the end, and a
// failure is recorded; 1.5 is still returned, as the fatal googletest macros cannot be used in a
// function with a result.
double Number(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    char* end = nullptr;
    const double value = std::strtod(bytes.constData(), &end);
    if (end != bytes.constData() + bytes.size()) ADD_FAILURE() << "not a whole number text: " << bytes.data();
    return value;
}

class ResultsOut : public ProjectWindowTest {
protected:
    void ShowPage(int index) { Find<QTabWidget>("PageControl1")->setCurrentIndex(index); }
    CashFlowChart* Chart(const char* name) const { return Find<CashFlowChart>(name); }

    // The yearly rows, each cell split by `separator`, must give both charts' bars to the last bit.
    void ExpectYearRows(const QStringList& rows, QChar separator) const
    {
        const auto* project = Chart("Chart1")->bars()->data().data();
        const auto* exploration = Chart("Chart2")->bars()->data().data();
        // Guards the indexing below. A fatal failure here leaves only this helper, not the test
        // that called it.
        ASSERT_EQ(rows.size(), project->size());
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList cells = rows[i].split(separator);
            ASSERT_EQ(cells.size(), 7) << rows[i].toStdString();
            EXPECT_EQ(cells[0], QString::number(i + 1));
            // Comparing bits demands enough digits in the text: 0.1 + 0.2 written as 0.3 would
            // read back as another double and fail.
            EXPECT_EQ(Bits(Number(cells[1])), Bits(project->at(i)->value)) << rows[i].toStdString();
            EXPECT_EQ(Bits(Number(cells[2])), Bits(exploration->at(i)->value)) << rows[i].toStdString();
        }
    }
};

TEST_F(ResultsOut, ExportWritesEveryYearAsItsBarsShowFromAnyField)
{
    Type("Edit9", "61.7");  // a flow whose figures are not round
    Click("Button1");
    Find("Edit12")->setFocus();  // the keys work wherever the focus is
    answers.choose(Path("flows.csv"));
    Press(kExport);
    ASSERT_EQ(answers.fileQuestions().size(), 1);
    // With no project file open, the suggestion is a fixed name in the home folder.
    EXPECT_EQ(answers.fileQuestions().front().suggestedPath, QDir::home().filePath("cash-flows.csv"));

    const QString csv = QString::fromUtf8(ReadFile(Path("flows.csv")));
    ASSERT_TRUE(csv.endsWith("\r\n"));
    // The last line end is cut off first, or split would add an empty row after the final year.
    QStringList lines = csv.chopped(2).split("\r\n");
    EXPECT_TRUE(lines.takeFirst().startsWith(
        "Year,Cash flow after tax (M USD),Cash flow after exploration (M USD),Cumulative cash flow"));
    ExpectYearRows(lines, ',');
}

TEST_F(ResultsOut, ExportIsOfferedBesideTheProjectFileUnderItsName)
{
    answers.choose(Path("plant.ventaro"));
    Press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // An empty path stands for a cancelled dialog, so only the suggestion is tested and nothing is
    // written.
    answers.choose({});  // the user cancels
    Press(kExport);
    ASSERT_EQ(answers.fileQuestions().size(), 2);
    EXPECT_EQ(answers.fileQuestions()[1].suggestedPath, QDir(folder.path()).absoluteFilePath("plant.csv"));
}

TEST_F(ResultsOut, NothingLeavesWhileTheChartsShowNoFinishedCalculation)
{
    Type("Edit12", "abc");
    {
        // This recorder takes the calculation's own error and ends with the block, so the next one
        // counts only the refusals of export and copy.
        testing::ErrorRecorder errors;
        Click("Button3");  // the exploration chart is cleared, then its calculation fails
        ASSERT_EQ(errors.texts().size(), 1);
    }
    testing::ErrorRecorder errors;
    Press(kExport);
    Press(kCopy);
    ASSERT_EQ(errors.texts().size(), 2);
    EXPECT_TRUE(errors.texts()[0].startsWith("There are no results")) << errors.texts()[0].toStdString();
    // The refusal comes before the file question, so nobody picks a name in vain.
    EXPECT_TRUE(answers.fileQuestions().isEmpty());
}

TEST_F(ResultsOut, FileThatCannotBeWrittenIsReported)
{
    for (const char* what : {"export", "image"}) {
        answers.choose(Path("missing/out.csv"));
        testing::ErrorRecorder errors;
        if (QByteArray(what) == "export")
            Press(kExport);
        else
            Command("Save chart image…")->trigger();
        ASSERT_EQ(errors.texts().size(), 1) << what;
        EXPECT_TRUE(errors.texts().front().contains("out.csv")) << errors.texts().front().toStdString();
    }
}

struct ImageCase {
    const char* name;
    int page;
    const char* chart;
};

class ChartImage : public ResultsOut, public ::testing::WithParamInterface<ImageCase> {
protected:
    void SaveImage(const QString& name)
    {
        answers.choose(Path(name));
        Command("Save chart image…")->trigger();
    }
};

TEST_P(ChartImage, PngIsThePageChartAtTwiceItsSize)
{
    ShowPage(GetParam().page);
    SaveImage("chart");  // the suffix is added
    CashFlowChart* chart = Chart(GetParam().chart);
    const QImage image(Path("chart.png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), chart->size() * 2);
    // Both images are brought to one pixel format, because images of different formats compare
    // unequal even with the same picture. The zeros let toPixmap use the chart's own size, which
    // 2.0 then doubles.
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32),
              chart->toPixmap(0, 0, 2.0).toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_P(ChartImage, PdfByItsName)
{
    ShowPage(GetParam().page);
    // The capital suffix must select PDF and stay as typed, with no other suffix added.
    SaveImage("chart.PDF");
    EXPECT_TRUE(ReadFile(Path("chart.PDF")).startsWith("%PDF"));
}

// The first page expects Chart1 as well, so the project chart is what it exports.
INSTANTIATE_TEST_SUITE_P(Pages, ChartImage,
                         ::testing::Values(ImageCase{"Project", 1, "Chart1"},
                                           ImageCase{"Exploration", 2, "Chart2"},
                                           ImageCase{"SteamField", 0, "Chart1"}),
                         RowName<ImageCase>);

TEST_F(ResultsOut, CopyPutsTheTableTheFiguresAndTheChartInFrontOnTheClipboard)
{
    ShowPage(2);
    Find("Edit12")->setFocus();
    Press(kCopy);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data && data->hasText() && data->hasImage());

    QStringList lines = data->text().split('\n');
    EXPECT_TRUE(lines.takeFirst().startsWith(
        "Year\tCash flow after tax (M USD)\tCash flow after exploration (M USD)\tCumulative cash flow"));
    // takeLast also removes the empty piece that split leaves after the final line end; the counts
    // below rely on that.
    ASSERT_EQ(lines.takeLast(), "");  // the final line end
    constexpr int kInvestorFigures = 10;  // four per flow, the levelised cost and the break-even price
    lines = lines.mid(0, lines.size() - kInvestorFigures);
    const QStringList figures = lines.mid(lines.size() - 4);
    // Drops the four figures and the line that parts them from the table. With 30 years, 45 lines
    // become 35 without the investor figures, then 30 year rows.
    lines = lines.mid(0, lines.size() - 5);
    ExpectYearRows(lines, '\t');

    // The same figures the captions show rounded: 8.63 and 7.86 percent, 220 M USD, 16 years.
    const ScenarioResult& shown = *window->ShownResults();
    // The total investment follows from the defaults: 55 MW at 4 M USD each is 220.
    const std::pair<QString, double> expected[] = {
        {"Internal rate of return without new exploration", shown.state.ProjectIRR},
        {"Internal rate of return with one exploration", shown.exploration.ExpIRR},
        {"Total investment (M USD)", 220},
        {"Exploration cycle (years)", 16},
    };
    for (int i = 0; i < 4; ++i) {
        const QStringList cells = figures[i].split('\t');
        ASSERT_EQ(cells.size(), 2) << figures[i].toStdString();
        EXPECT_EQ(cells[0], expected[i].first);
        EXPECT_EQ(Bits(Number(cells[1])), Bits(expected[i].second)) << figures[i].toStdString();
    }
    // The rates above are expected as the window itself holds them; this ties one to a known
    // value, within half a unit of the last digit of 8.63 percent.
    EXPECT_NEAR(shown.state.ProjectIRR, 0.0863, 0.00005);
    // The clipboard image has the chart's own size, not twice that as in the image file.
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), Chart("Chart2")->size());
}

}  // namespace
}  // namespace ventaro
