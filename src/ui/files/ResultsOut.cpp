/*
 * Takes results out of the window as CSV, PNG, PDF or clipboard data. Exporting cash flows and
 * copying first fetch the shown results through ResultsOrReport and stop if there are none; saving
 * a chart draws it as it stands. Files are built completely in memory and then go through
 * WriteOrReport, which gives back the path or reports the failure. An empty path therefore means
 * that nothing was written, whether cancelled or failed.
 */
#include "files/ResultsOut.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QPageSize>
#include <QPdfWriter>

#include <optional>

#include "AtomicFileWriter.h"
#include "CalcError.h"
#include "CashFlowChart.h"
#include "ErrorMessage.h"
#include "ErrorReport.h"
#include "ResultsExport.h"
#include "Unit1.h"
#include "files/FileDialogs.h"

namespace ventaro {
namespace {

constexpr const char* kNoResults =
    "There are no results to take out: the last calculation did not run to its end";

// The shown results with the investor's figures at the project's discount rate, or nothing after
// the report of why there are none.
std::optional<ScenarioResult> ResultsOrReport(const TForm1& window)
{
    const ScenarioResult* shown = window.ShownResults();
    if (!shown) {
        ReportError(kNoResults);
        return std::nullopt;
    }
    // A copy, so that filling in the investor's figures leaves the window's own results untouched.
    std::optional<ScenarioResult> results = *shown;
    try {
        // ValueOf can throw on the current inputs; then the whole result is withheld rather than
        // handed out without its value figures.
        results->value = ValueOf(*results, window.CurrentDocument());
        results->valueDone = true;
    } catch (const CalcError& error) {
        ReportError(error.what());
        return std::nullopt;
    }
    return results;
}

}  // namespace

// The path written, or empty after the report of why not.
QString WriteOrReport(const QString& path, const QByteArray& bytes)
{
    // WriteFileAtomically returns a reason only when it fails, so a value here means failure.
    if (const auto reason = WriteFileAtomically(path, bytes)) {
        ReportError(CannotWrite(path, *reason).toStdString());
        return {};
    }
    return path;
}

QByteArray ChartBytes(QCustomPlot& chart, bool pdf)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!pdf) {
        // Zero width and height stand for the chart's current size; at scale 2, a chart of 600 by
        // 400 gives 1200 by 800 pixels.
        QImage image = chart.toPixmap(0, 0, 2.0).toImage();
        // An inch is 0.0254 m, so 96 dots per inch is 3779.5 per metre, cut to 3779.
        constexpr int kDotsPerMeter = static_cast<int>(96 / 0.0254);
        image.setDotsPerMeterX(kDotsPerMeter);
        image.setDotsPerMeterY(kDotsPerMeter);
        image.save(&buffer, "PNG");
        return buffer.data();
    }
    QPdfWriter writer(&buffer);
    writer.setResolution(72);  // a point is a pixel of the chart
    // A chart of 600 by 400 pixels gets a page of 600 by 400 points. ExactMatch keeps Qt from
    // swapping in a standard paper size that is nearly the same, and the zero margins below leave
    // the whole page to the chart.
    writer.setPageSize(QPageSize(chart.size(), QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF());
    QCPPainter painter(&writer);
    painter.setMode(QCPPainter::pmVectorized);
    chart.toPainter(&painter);
    // Ending the painter finishes the PDF; bytes taken from the buffer before this would be an
    // incomplete document.
    painter.end();
    return buffer.data();
}

QString CannotWrite(const QString& path, const QString& reason)
{
    const QString name = QString::fromStdString(VisibleText(QFileInfo(path).fileName().toStdString()));
    return QObject::tr("%1 could not be written: %2").arg(name, reason);
}

QString ResultFileName(const QString& projectPath, const QString& fallback, const QString& suffix)
{
    if (projectPath.isEmpty()) return QDir::home().filePath(fallback + '.' + suffix);
    const QFileInfo project(projectPath);
    // Only the last suffix is replaced: "plant.v2.ventaro" gives "plant.v2.csv".
    return project.absolutePath() + '/' + project.completeBaseName() + '.' + suffix;
}

QString ExportCashFlows(TForm1& window, const QString& projectPath)
{
    // Checked before the file question, so the user is not asked for a name when there is nothing
    // to write.
    const std::optional<ScenarioResult> results = ResultsOrReport(window);
    if (!results) return {};
    const QString path =
        ChooseFile(window, FileQuestion::ToSave(QObject::tr("Export cash flows"),
                                                ResultFileName(projectPath, "cash-flows", "csv"),
                                                QObject::tr("CSV files (*.csv)"), "csv"));
    if (path.isEmpty()) return {};

    return WriteOrReport(path, CashFlowCsv(*results));
}

QString SaveChartImage(QWidget& parent, QCustomPlot& chart, const QString& suggestedPath)
{
    const QString path = ChooseFile(
        parent, FileQuestion::ToSave(QObject::tr("Save chart image"), suggestedPath,
                                     QObject::tr("PNG images (*.png);;PDF documents (*.pdf)"), "png"));
    if (path.isEmpty()) return {};

    // The name decides the format, not the filter picked in the dialog: "plot.PDF" gives a PDF,
    // and a name with another suffix gets PNG bytes.
    const bool pdf = QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) == 0;
    return WriteOrReport(path, ChartBytes(chart, pdf));
}

QString SaveChartImage(TForm1& window, const QString& projectPath)
{
    return SaveChartImage(window, window.FrontChart(), ResultFileName(projectPath, "chart", "png"));
}

void CopyResults(const TForm1& window)
{
    const std::optional<ScenarioResult> results = ResultsOrReport(window);
    if (!results) return;
    // The clipboard takes ownership in setMimeData, so this is not deleted here. Text and image
    // travel together, and the program that pastes takes the form it can use.
    auto* data = new QMimeData;
    data->setText(QString::fromUtf8(ResultsTable(*results)));
    // Drawn at the chart's own size, not doubled as for a PNG file.
    data->setImageData(window.FrontChart().toPixmap().toImage());
    QApplication::clipboard()->setMimeData(data);
}

}  // namespace ventaro
