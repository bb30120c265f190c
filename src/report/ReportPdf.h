#pragma once
// The report as a PDF: the first page holds the project's name and date, its inputs, both
// cash-flow charts, the investor figures with their conventions and the risk summary; the finance
// view's figures follow on a page of their own when the project uses it, and the pinned cases'
// comparison (with their finance figures when one of them uses it) on pages of its own. A part there is nothing for says so in words.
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
