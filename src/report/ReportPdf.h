#pragma once
// The report as a PDF: the project's name and date, its inputs beside the investor figures' table
// and their conventions, both cash-flow charts, both flows' cumulative cash flow, the steam field's
// part when the project uses its schedule, the finance view's figures when it uses that, the risk
// summary and the pins, laid down in that order (ReportPages), then the pinned cases' comparison
// (with their finance figures when one of them uses the finance view) on pages of its own. A part
// there is nothing for says so in words.
// Vector throughout, fonts embedded; A4, or Letter where the locale measures in US units or is
// Canadian. Needs a QGuiApplication (the charts are laid out by QCustomPlot).
#include <QByteArray>
#include <QLocale>
#include <QPageSize>
#include <QString>

#include <optional>

#include "ReportContent.h"

namespace ventaro {

QPageSize::PageSizeId ReportPageSize(const QLocale& locale);

QByteArray ReportPdf(const ReportContent& content, QPageSize::PageSizeId page);

// Through AtomicFileWriter: nullopt, or the reason the file was not written.
std::optional<QString> WriteReport(const QString& path, const ReportContent& content,
                                   QPageSize::PageSizeId page = ReportPageSize(QLocale()));

}  // namespace ventaro
