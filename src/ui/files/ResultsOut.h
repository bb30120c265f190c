#pragma once
// The window's results taken out to other programs: the cash flows as a CSV file, the chart in
// front as a PNG or PDF file, and the results on the clipboard (a table and the chart's image).
// Only results that both charts show from one finished calculation leave; otherwise the user is
// told why there are none. Every file is written whole or not at all (AtomicFileWriter), and one
// that cannot be is reported with the system's reason.
#include <QByteArray>
#include <QString>

class QCustomPlot;
class QWidget;

namespace ventaro {

class TForm1;

// The name a file of results is offered under: "plant.csv" beside "plant.ventaro", or
// `fallback` + suffix in the home folder without a project file.
QString ResultFileName(const QString& projectPath, const QString& fallback, const QString& suffix);

// "<file name> could not be written: <reason>", as every failed write of results says it.
QString CannotWrite(const QString& path, const QString& reason);

// The path once `bytes` are its whole contents, or empty after the report of why not.
QString WriteOrReport(const QString& path, const QByteArray& bytes);
// The chart drawn in memory, so that the file is written whole or not at all. PNG at twice the
// screen's resolution, marked 96 dots per inch as QCustomPlot marks its own; PDF in vectors on a
// page of the chart's size in points.
QByteArray ChartBytes(QCustomPlot& chart, bool pdf);

// Each that writes a file returns its path once written, or an empty path (cancelled, refused).
QString ExportCashFlows(TForm1& window, const QString& projectPath);
// Asks for a file and saves `chart` there: PDF (vector) for a ".pdf" name, otherwise PNG at twice
// the screen's resolution. `suggestedPath` is the name the question offers.
QString SaveChartImage(QWidget& parent, QCustomPlot& chart, const QString& suggestedPath);
// The window's chart in front.
QString SaveChartImage(TForm1& window, const QString& projectPath);
void CopyResults(const TForm1& window);

}  // namespace ventaro
