#include "files/ResultsOut.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QSaveFile>

#include "CashFlowChart.h"
#include "ErrorReport.h"
#include "ResultsExport.h"
#include "Unit1.h"
#include "files/FileDialogs.h"

namespace ventaro {
namespace {

constexpr const char* kNoResults =
    "There are no results to take out: the last calculation did not run to its end";

const ScenarioResult* ResultsOrReport(const TForm1& window)
{
    const ScenarioResult* results = window.ShownResults();
    if (!results) ReportError(kNoResults);
    return results;
}

}  // namespace

QString CannotWrite(const QString& path, const QString& reason)
{
    return QObject::tr("%1 could not be written: %2").arg(QFileInfo(path).fileName(), reason);
}

QString ResultFileName(const QString& projectPath, const QString& fallback, const QString& suffix)
{
    if (projectPath.isEmpty()) return QDir::home().filePath(fallback + '.' + suffix);
    const QFileInfo project(projectPath);
    return project.absolutePath() + '/' + project.completeBaseName() + '.' + suffix;
}

QString ExportCashFlows(TForm1& window, const QString& projectPath)
{
    const ScenarioResult* results = ResultsOrReport(window);
    if (!results) return {};
    const QString path =
        ChooseFile(window, FileQuestion::ToSave(QObject::tr("Export cash flows"),
                                                ResultFileName(projectPath, "cash-flows", "csv"),
                                                QObject::tr("CSV files (*.csv)"), "csv"));
    if (path.isEmpty()) return {};

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(CashFlowCsv(*results)) < 0 || !file.commit()) {
        ReportError(CannotWrite(path, file.errorString()).toStdString());
        return {};
    }
    return path;
}

QString SaveChartImage(QWidget& parent, QCustomPlot& chart, const QString& suggestedPath)
{
    const QString path = ChooseFile(
        parent, FileQuestion::ToSave(QObject::tr("Save chart image"), suggestedPath,
                                     QObject::tr("PNG images (*.png);;PDF documents (*.pdf)"), "png"));
    if (path.isEmpty()) return {};

    // QCustomPlot writes the file itself and says only whether that worked.
    const bool pdf = QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) == 0;
    const bool written = pdf ? chart.savePdf(path) : chart.savePng(path, 0, 0, 2.0);
    if (!written) {
        ReportError(CannotWrite(path, QObject::tr("the folder is missing or not writable")).toStdString());
        return {};
    }
    return path;
}

QString SaveChartImage(TForm1& window, const QString& projectPath)
{
    return SaveChartImage(window, window.FrontChart(), ResultFileName(projectPath, "chart", "png"));
}

void CopyResults(const TForm1& window)
{
    const ScenarioResult* results = ResultsOrReport(window);
    if (!results) return;
    auto* data = new QMimeData;
    data->setText(QString::fromUtf8(ResultsTable(*results)));
    data->setImageData(window.FrontChart().toPixmap().toImage());
    QApplication::clipboard()->setMimeData(data);
}

}  // namespace ventaro
