#include "ValueTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrent>

#include "CumulativeChart.h"
#include "CumulativeFlows.h"
#include "ErrorReport.h"
#include "ValueTable.h"
#include "NamedComboBox.h"
#include "accessibility/AccessibleControls.h"

namespace ventaro {
namespace {

// The combo box is filled in this order and its index is used as an index here, so IndexOf must
// give the same positions.
constexpr Discounting kDiscountings[] = {Discounting::EndOfYear, Discounting::FirstYearUndiscounted};

QString ChoiceText(Discounting discounting)
{
    return discounting == Discounting::EndOfYear
               ? QStringLiteral("end-of-year (year 1 discounted once)")
               : QStringLiteral("first year undiscounted (year 1 at time zero)");
}

int IndexOf(Discounting discounting) { return discounting == Discounting::EndOfYear ? 0 : 1; }

}  // namespace

ValueTab::ValueTab(ProjectHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    KeepComboBoxNamesWithin(*this);
    createControls();
    layOut();
    DescribeControls(*this);
    showDocument();
    connectHost();
    connectControls();
}

// The worker holds only its own copy; it is waited for so that it never outlives the program.
ValueTab::~ValueTab() { watcher_.waitForFinished(); }

void ValueTab::createControls()
{
    rate_ = new QLineEdit(this);
    rate_->setObjectName("DiscountRate");
    rate_->setMaximumWidth(rate_->fontMetrics().horizontalAdvance("0.08") * 4);
    discounting_ = new QComboBox(this);
    discounting_->setObjectName("Discounting");
    discounting_->setAccessibleName(tr("Discounting"));
    for (Discounting discounting : kDiscountings) discounting_->addItem(ChoiceText(discounting));
    discounted_ = new QCheckBox(tr("Discounted &chart"), this);
    discounted_->setObjectName("DiscountedChart");
    table_ = new ValueTable(this);
    table_->setObjectName("ValueTable");
    table_->setAccessibleName(tr("Investor figures"));
    chart_ = new CumulativeChart(this);
    chart_->setObjectName("CumulativeChart");
    scheduleNote_ = new QLabel(this);
    scheduleNote_->setObjectName("ScheduleNote");
    scheduleNote_->setWordWrap(true);
    scheduleNote_->hide();
}

void ValueTab::layOut()
{
    // Mnemonics of their own: none of the window's other pages is in view with them.
    auto* rateLabel = new QLabel(tr("&Discount rate"), this);
    rateLabel->setBuddy(rate_);
    auto* discountingLabel = new QLabel(tr("Discoun&ting"), this);
    discountingLabel->setBuddy(discounting_);

    auto* controls = new QHBoxLayout;
    controls->addWidget(rateLabel);
    controls->addWidget(rate_);
    controls->addSpacing(16);
    controls->addWidget(discountingLabel);
    controls->addWidget(discounting_);
    controls->addStretch(1);
    controls->addWidget(discounted_);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(4);
    page->addLayout(controls);
    page->addWidget(table_);
    page->addWidget(scheduleNote_);
    page->addWidget(chart_, 1);
}

void ValueTab::connectHost()
{
    connect(&host_, &ProjectHost::calculated, this, &ValueTab::refresh);
    // Both slots run on each document change, in the order connected here: first the controls,
    // then the figures.
    connect(&host_, &ProjectHost::documentChanged, this, &ValueTab::showDocument);
    connect(&host_, &ProjectHost::documentChanged, this, &ValueTab::followSteamField);
    connect(&watcher_, &QFutureWatcher<ValueView>::finished, this, &ValueTab::showView);
}

void ValueTab::connectControls()
{
    // textEdited comes from typing only, not from setText, so showDocument can set the field
    // without amending the document again. The figures wait for the next refresh.
    connect(rate_, &QLineEdit::textEdited, this, [this](const QString& text) {
        host_.amendDocument(
            [&text](ProjectDocument& document) { document.discountRate = text.toStdString(); });
    });
    // As Return in any other field: the project is calculated, and this page follows.
    connect(rate_, &QLineEdit::returnPressed, this, [this] { host_.calculate(); });
    connect(discounting_, &QComboBox::currentIndexChanged, this, &ValueTab::setDiscounting);
    // Goes straight to the chart, with no new run: the flows it was given hold both the plain and
    // the discounted totals.
    connect(discounted_, &QCheckBox::toggled, chart_, &CumulativeChart::setDiscounted);
}

void ValueTab::showDocument()
{
    const ProjectDocument document = host_.document();
    const QString rate = QString::fromStdString(document.discountRate);
    // Only a text that differs is set, so typing keeps its cursor.
    if (rate_->text() != rate) rate_->setText(rate);
    // Without the blocker a new index would call setDiscounting, which would amend the document
    // while a change of it is being shown.
    const QSignalBlocker blocker(discounting_);
    discounting_->setCurrentIndex(IndexOf(document.discounting));
}

// The cash flows stay as they are: the figures of the last calculation follow at once.
void ValueTab::setDiscounting(int index)
{
    host_.amendDocument([index](ProjectDocument& document) { document.discounting = kDiscountings[index]; });
    refresh();
}

void ValueTab::followSteamField()
{
    if (host_.document().steamField == steamField_) return;
    // With this page in view the steam field changes only with the whole document (a file opened,
    // a case shown), and a calculation follows whose refresh reports a bad rate: once, not twice.
    if (host_.results()) refreshFigures(false);
}

void ValueTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // outOfDate_ starts out true, so the first showing also works the figures out.
    if (outOfDate_) refresh();
}

void ValueTab::refreshFigures(bool reportBadRate)
{
    outOfDate_ = !isVisible();
    if (outOfDate_) return;
    RunGuarded([this, reportBadRate] {
        const ScenarioResult* results = host_.results();
        if (!results) {
            working_ = false;
            watcher_.setFuture({});
            table_->clearFigures();
            chart_->clearFlows();
            scheduleNote_->hide();
            return;
        }
        const ProjectDocument document = host_.document();
        steamField_ = document.steamField;
        double rate = 0;
        try {
            // Read here, so a rate that is no number is reported at once as the field's.
            ErrorStep step([this] { return InputContext(*rate_); });
            rate = ReadDiscountRate(document.discountRate);
        } catch (...) {
            if (reportBadRate) throw;
            ForgetErrorContext();
            return;
        }
        working_ = true;
        watcher_.setFuture(QtConcurrent::run(
            [result = *results, document, rate] { return ComputeValueView(result, document, rate); }));
    });
}

void ValueTab::showView()
{
    if (!working_) return;
    working_ = false;
    const ValueView view = watcher_.result();
    RunGuarded([&] {
        // The worker passes its failure as text; it is thrown again here, on the window's thread,
        // to be reported like any other. Chart and table are then left as they were.
        if (!view.error.empty()) {
            // A rate that cannot discount, or totals beyond range from one near -1: the field's.
            ErrorStep step([this] { return InputContext(*rate_); });
            throw CalcError(view.error);
        }
        chart_->showFlows(view.flows);
        table_->showFigures(view.metrics, view.withSchedule);
        scheduleNote_->setText(QString::fromStdString(view.scheduleError));
        scheduleNote_->setVisible(!view.scheduleError.empty());
    });
}

}  // namespace ventaro
