/*
 * Edits a steam field's settings in the project document, runs their schedule on a worker thread,
 * and shows the result as a chart, totals and a yearly table. An edit goes round through the host:
 * takeInputs amends the document, documentChanged calls showDocument, and that ends in
 * recalculate, whose run comes back to showRun. The document is thus the source of the settings,
 * and showing_ keeps the widgets from writing back what they are being shown. A uniform campaign
 * chosen from the schedule reaches the project through a command on the undo stack.
 */
#include "SteamFieldTab.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrent>

#include <functional>

#include "CalcError.h"
#include "ErrorMessage.h"
#include "ErrorReport.h"
#include "ProjectHost.h"
#include "SteamFieldApply.h"
#include "SteamFieldChart.h"
#include "SteamFieldExport.h"
#include "SteamFieldRun.h"
#include "YearlyTableWindow.h"
#include "numtext.h"

namespace ventaro {
namespace {

// One text input of the page. The key is both the edit's object name and its place in edits_, so
// it must be unique. The accessor gives a reference into the settings, so showDocument reads and
// takeInputs writes through the same function.
struct Field {
    const char* key;
    const char* caption;
    const char* tip;
    std::function<std::string&(SteamFieldSettings&)> text;
};

// The return type is spelled out because a lambda without it would return a copy of the string,
// and what takeInputs assigns would be lost.
#define MEMBER(name) [](SteamFieldSettings& s) -> std::string& { return s.name; }
#define COEFFICIENT(i) [](SteamFieldSettings& s) -> std::string& { return s.costCoefficients[i]; }

// The order here is the order of the rows, and kUnits is read by the same index: an input added,
// moved or removed needs the same change there.
const Field kFields[] = {
    {"wellOutputMW", "Well &output q0", "MW a new production well delivers in its first year", MEMBER(wellOutputMW)},
    {"initialWells", "&Initial wells", "Production wells at the start of operation; empty: enough for capacity plus the margin",
     MEMBER(initialWells)},
    {"reserveMargin", "&Reserve margin",
     "Fraction of capacity the field holds beyond it: the initial wells, and what holding tops up to (0.1 = 10 %)",
     MEMBER(reserveMargin)},
    {"declineRate", "Decline ra&te D", "Initial annual decline, fraction per year (0.05 = 5 %)", MEMBER(declineRate)},
    {"declineExponent", "&Exponent b", "Hyperbolic decline exponent, above 0 and below 1", MEMBER(declineExponent)},
    {"plateauYears", "P&lateau", "Years at full output before the decline starts", MEMBER(plateauYears)},
    {"successRate", "&Success rate s", "Share of drilled production wells that produce, above 0 and at most 1",
     MEMBER(successRate)},
    {"injectorsPerProducer", "In&jectors per well", "Injection wells drilled and costed with each production well",
     MEMBER(injectorsPerProducer)},
    {"campaignYears", "Campaign e&very", "Years between campaigns (campaign policy)", MEMBER(campaignYears)},
    {"rigLimit", "Ri&g limit", "Production wells a year at most; empty: no limit", MEMBER(rigLimit)},
    {"wellDepthM", "Well dept&h", "Depth of a well for the cost correlation, m", MEMBER(wellDepthM)},
    {"costA", "Cost &a", "a of cost(d) = a·d² + b·d + c, USD with d in metres", COEFFICIENT(0)},
    {"costB", "Cost &b", "b of cost(d) = a·d² + b·d + c, USD with d in metres", COEFFICIENT(1)},
    {"costC", "Cost &c", "c of cost(d) = a·d² + b·d + c, USD", COEFFICIENT(2)},
};
// Empty: the figure has no unit, and the row no unit label.
const char* const kUnits[] = {"MW", "wells", "", "/yr", "", "years", "", "", "years", "wells/yr", "m", "USD/m²", "USD/m", "USD"};

#undef MEMBER
#undef COEFFICIENT

// The make-up inputs that "Apply to Project" writes, so that Undo can put them back.
struct MakeUpInputs {
    std::string wellsPerCampaign;
    std::string yearsBetweenCampaigns;
    ValueRow makeUpCost;

    static MakeUpInputs Of(const ProjectDocument& document)
    {
        return {document.wellsPerCampaign, document.yearsBetweenCampaigns, document.makeUpCost};
    }
    void layInto(ProjectDocument& document) const
    {
        document.wellsPerCampaign = wellsPerCampaign;
        document.yearsBetweenCampaigns = yearsBetweenCampaigns;
        document.makeUpCost = makeUpCost;
    }
};

// Holds both sets of inputs by value, so it still works after a newer run has replaced schedule_.
// Pushing it calls redo at once, and that is what first writes the campaign into the project.
class ApplyCommand : public QUndoCommand {
public:
    ApplyCommand(ProjectHost& host, const MakeUpInputs& before, const MakeUpInputs& after, const QString& summary)
        : QUndoCommand(QObject::tr("Apply %1").arg(summary)), host_(host), before_(before), after_(after),
          summary_(summary)
    {
    }
    void redo() override
    {
        show(after_, QObject::tr("Steam field applied to the project: %1 (Ctrl+Z puts the old values back)")
                         .arg(summary_));
    }
    void undo() override
    {
        show(before_, QObject::tr("The project's make-up inputs are back as they were before %1").arg(summary_));
    }

private:
    // Shown as a typed project is: the figures calculate as if these had been typed.
    void show(const MakeUpInputs& inputs, const QString& message)
    {
        // Starts from the document as it is now, not as it was at Apply, so edits made since to
        // other inputs survive an undo. The three make-up inputs are replaced even if they were
        // retyped in between.
        ProjectDocument document = host_.document();
        inputs.layInto(document);
        host_.openCase(document);
        if (auto* bar = host_.window().findChild<QStatusBar*>()) bar->showMessage(message);
    }
    ProjectHost& host_;
    MakeUpInputs before_;
    MakeUpInputs after_;
    QString summary_;
};

QComboBox* Choice(const QStringList& words, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    // Filled before createInputs connects the box, so the jump to the first entry does not call
    // takeInputs while edits_ is still empty.
    box->addItems(words);
    return box;
}

// The run of a document, on a worker thread: nothing when a newer edit cancelled it.
std::optional<SteamFieldRun> RunCancellable(const ProjectDocument& document, std::shared_ptr<std::atomic<bool>> cancelled)
{
    try {
        // The worker holds its own share of the flag, so recalculate can make a new one for the
        // next run while this run still reads the old.
        return RunSteamField(document, cancelled.get());
    } catch (const ScheduleCancelled&) {
        return std::nullopt;
    } catch (...) {
        // An exception that left the worker would be thrown again by watcher_.result() in showRun,
        // outside its try block. It travels as an error text instead.
        SteamFieldRun run;
        run.error = "Steam field: " + CaughtErrorMessage();
        return run;
    }
}

// Trailing zeros stay: 0.9 at three decimals reads 0.900.
QString Fixed(long double value, int decimals) { return QString::number(StoreDouble(value), 'f', decimals); }

QString TotalsText(const SteamFieldSchedule& s)
{
    // Years below 1 mark that no such campaign was found; applyToProject tests for it in the same
    // way.
    const QString neverShort = s.neverShort.yearsBetweenCampaigns < 1
                                   ? QObject::tr("none keeps the field at demand")
                                   : CampaignText(s.neverShort, s.constructionYears);
    // Each arg call fills the lowest-numbered places left, so the order of the calls matters: six
    // texts take %1 to %6, the count %7, the last four %8 to %11. Texts given in one call are not
    // searched for places again, so a percent sign in the well cost basis stays as it is.
    return QObject::tr("Initial wells %1; %2 make-up wells (%3 dry, %4 injection); make-up capital %5 M USD; "
                       "average capacity factor %6 (%7 short years).\nOne well %8 M USD (%9).\n"
                       "Closest uniform campaign: %10.\nFewest wells never short: %11.")
        .arg(Fixed(s.initialWells, 0), Fixed(s.wellsDrilled, 0), Fixed(s.dryWells, 1), Fixed(s.injectionWells, 1),
             Fixed(s.makeUpCapitalMUSD, 1), Fixed(s.averageCapacityFactor, 3))
        .arg(s.shortYears.size())
        .arg(Fixed(s.wellCostMUSD, 3), QString::fromStdString(s.wellCostBasis),
             CampaignText(s.bestCampaign, s.constructionYears), neverShort);
}

// With the same terms there is nothing for the user to choose, so applyToProject does not ask.
bool SameTerms(const UniformCampaign& a, const UniformCampaign& b)
{
    return a.wellsPerCampaign == b.wellsPerCampaign && a.yearsBetweenCampaigns == b.yearsBetweenCampaigns;
}

}  // namespace

// createActions connects widgets that createInputs makes, so it comes second. The tab is not
// visible yet, so this first showDocument fills the inputs but leaves the run to showEvent.
SteamFieldTab::SteamFieldTab(ProjectHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName("SteamFieldTab");
    createInputs();
    createActions();
    connect(&watcher_, &QFutureWatcher<std::optional<SteamFieldRun>>::finished, this, &SteamFieldTab::showRun);
    showDocument();
    connect(&host_, &ProjectHost::documentChanged, this, &SteamFieldTab::showDocument);
}

SteamFieldTab::~SteamFieldTab()
{
    // A run in flight stops at its next year rather than keep the window's end waiting.
    if (cancelled_) *cancelled_ = true;
    // The flag only asks the run to stop; waiting makes sure it has ended before the tab is gone.
    watcher_.waitForFinished();
}

void SteamFieldTab::createInputs()
{
    auto* inputs = new QGridLayout;
    inputs->setVerticalSpacing(2);
    const auto addRow = [&](int index, const QString& caption, QWidget* input, const QString& tip, const QString& unit) {
        // Nine rows to a block, and three grid columns (label, input, unit) to each block: index
        // 12 gives row 12 % 9 = 3 and column 12 / 9 * 3 = 3, the fourth row of the second block.
        const int row = index % 9;
        const int column = index / 9 * 3;
        auto* label = new QLabel(caption, this);
        label->setBuddy(input);
        input->setToolTip(tip);
        input->setAccessibleName(QString(caption).remove('&'));
        input->setAccessibleDescription(tip);
        inputs->addWidget(label, row, column);
        inputs->addWidget(input, row, column + 1);
        if (!unit.isEmpty()) inputs->addWidget(new QLabel(unit, this), row, column + 2);
    };
    // The words must stand in the order of the DeclineKind values, because showDocument and
    // takeInputs cast between index and enum. The same holds for the two boxes below and their
    // enums.
    decline_ = Choice({"exponential", "harmonic", "hyperbolic"}, this);
    decline_->setObjectName("decline");
    policy_ = Choice({"hold", "campaigns", "none"}, this);
    policy_->setObjectName("policy");
    wellCost_ = Choice({"project", "depth"}, this);
    wellCost_->setObjectName("wellCost");
    addRow(0, tr("&Decline"), decline_, tr("Arps decline of each well"), "");
    addRow(1, tr("&Make-up policy"), policy_,
           tr("hold: drill whenever below demand plus the reserve margin; campaigns: every few years, topping up "
              "to demand; none: the plant derates"),
           "");
    addRow(2, tr("&Well cost"), wellCost_, tr("project: the Project tab's make-up well cost; depth: the correlation"), "");
    for (QComboBox* box : {decline_, policy_, wellCost_})
        connect(box, &QComboBox::currentIndexChanged, this, &SteamFieldTab::takeInputs);
    // The three boxes hold places 0 to 2, so kFields[6], the success rate, gets place 9 and opens
    // the second block.
    int index = 3;
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(kFields[i].key);
        edit->setMaximumWidth(80);
        edits_[kFields[i].key] = edit;
        addRow(index++, tr(kFields[i].caption), edit, tr(kFields[i].tip), kUnits[i]);
        // Sent on Return or when the focus leaves, not at each key, so a half-typed number starts
        // no run.
        connect(edit, &QLineEdit::editingFinished, this, &SteamFieldTab::takeInputs);
    }

    chart_ = new SteamFieldChart(this);
    totals_ = new QLabel(this);
    totals_->setObjectName("SteamFieldTotals");
    totals_->setWordWrap(true);
    totals_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    totals_->setAccessibleName(tr("Steam field totals"));

    auto* left = new QVBoxLayout;
    left->addLayout(inputs);
    left->addWidget(totals_, 1);
    auto* buttons = new QHBoxLayout;
    apply_ = new QPushButton(tr("Apply to &Project"), this);
    apply_->setObjectName("ApplyToProject");
    apply_->setToolTip(tr("Writes a uniform campaign (the closest, or the fewest wells never short) and the cost of "
                          "one well into the Project tab"));
    table_ = new QPushButton(tr("&Yearly Table…"), this);
    table_->setObjectName("ShowYearlyTable");
    buttons->addWidget(apply_);
    buttons->addWidget(table_);
    buttons->addStretch();
    left->addLayout(buttons);
    useSchedule_ = new QCheckBox(tr("&Use the yearly schedule"), this);
    useSchedule_->setObjectName("UseSchedule");
    useSchedule_->setToolTip(tr("The Value page also shows the investor figures on this schedule's yearly make-up "
                                "cost and energy, beside those of the uniform campaign; the Project page is unchanged"));
    useSchedule_->setAccessibleDescription(useSchedule_->toolTip());
    left->addWidget(useSchedule_);
    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->addLayout(left, 0);
    page->addWidget(chart_, 1);
}

void SteamFieldTab::createActions()
{
    undo_ = new QUndoStack(this);
    QAction* undo = undo_->createUndoAction(this, tr("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    // The action belongs to the host's window and its shortcut to the whole of it, so Ctrl+Z also
    // takes back an Apply while the focus is outside this tab.
    undo->setShortcutContext(Qt::WindowShortcut);
    host_.window().addAction(undo);
    connect(apply_, &QPushButton::clicked, this, &SteamFieldTab::applyToProject);
    connect(useSchedule_, &QCheckBox::toggled, this, [this](bool on) {
        // setChecked in showDocument sends toggled too; without the first test, showing a document
        // would amend it.
        if (showing_ || host_.document().steamField.useSchedule == on) return;
        host_.amendDocument([on](ProjectDocument& document) { document.steamField.useSchedule = on; });
    });
    connect(table_, &QPushButton::clicked, this, [this] {
        if (!schedule_) return;
        // Made at the first click and kept, so later clicks refill the same window.
        if (!tableWindow_) tableWindow_ = new YearlyTableWindow(&host_.window());
        tableWindow_->show(*schedule_);
    });
}

void SteamFieldTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Makes up for the run put off while the page was hidden. isVisible() is already true when
    // this event arrives, so recalculate does not put it off again.
    if (outOfDate_) recalculate();
}

void SteamFieldTab::showDocument()
{
    SteamFieldSettings settings = host_.document().steamField;
    // Setting a box sends its change signal at once, when the widgets after it still hold the old
    // document. takeInputs would then write that mixture back, so it returns while this is set.
    showing_ = true;
    for (const Field& field : kFields) {
        QLineEdit* edit = edits_.at(field.key);
        const QString text = QString::fromStdString(field.text(settings));
        // setText moves the cursor to the end and clears the edit's own undo history, so an
        // unchanged text is left alone.
        if (edit->text() != text) edit->setText(text);
    }
    decline_->setCurrentIndex(static_cast<int>(settings.decline));
    policy_->setCurrentIndex(static_cast<int>(settings.policy));
    wellCost_->setCurrentIndex(static_cast<int>(settings.wellCost));
    useSchedule_->setChecked(settings.useSchedule);
    showing_ = false;
    recalculate();
}

void SteamFieldTab::takeInputs()
{
    if (showing_) return;
    // Starts from the document's settings so that what is not read below, such as useSchedule,
    // keeps its value.
    SteamFieldSettings settings = host_.document().steamField;
    for (const Field& field : kFields) field.text(settings) = edits_.at(field.key)->text().toStdString();
    settings.decline = static_cast<DeclineKind>(decline_->currentIndex());
    settings.policy = static_cast<MakeUpPolicy>(policy_->currentIndex());
    settings.wellCost = static_cast<WellCostSource>(wellCost_->currentIndex());
    // An edit also reports that it is finished when nothing was typed; that must not amend the
    // document.
    if (settings == host_.document().steamField) return;
    // Amending tells documentChanged, which shows the document and calculates again.
    host_.amendDocument([&settings](ProjectDocument& document) { document.steamField = settings; });
}

void SteamFieldTab::recalculate()
{
    // Hidden, with no yearly table open, nothing needs the schedule: it runs when the page shows.
    outOfDate_ = !isVisible() && !(tableWindow_ && tableWindow_->isVisible());
    if (outOfDate_) return;
    const ProjectDocument document = host_.document();
    // The schedule on show already belongs to this document. After a failed run schedule_ is
    // empty, so the same document is run again.
    if (schedule_ && !working_ && document == scheduled_) return;
    // The old flag is raised before the pointer is replaced, since the tab cannot reach it
    // afterwards. Each run has a flag of its own: resetting a common one could let the old run go
    // on.
    if (cancelled_) *cancelled_ = true;
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    // Kept for the comparison above and for showRun, which takes the demand from the document that
    // was run, not from one edited since.
    scheduled_ = document;
    working_ = true;
    // The old chart and totals stay on view during the run, but cannot be applied or opened as a
    // table until showRun decides on the buttons.
    apply_->setEnabled(false);
    table_->setEnabled(false);
    // The arguments are copied for the worker, so later edits do not reach this run. The watcher
    // reports the end on the GUI thread, where showRun may touch the widgets.
    watcher_.setFuture(QtConcurrent::run(RunCancellable, document, cancelled_));
}

void SteamFieldTab::showRun()
{
    const std::optional<SteamFieldRun> run = watcher_.result();
    if (!run) return;  // cancelled: the newer run's result follows
    working_ = false;
    schedule_ = run->schedule;
    try {
        // Thrown so that a failed run and an exception while showing the schedule end alike: no
        // schedule, an empty chart, the message in place of the totals and both buttons off.
        if (!schedule_) throw CalcError(run->error);
        showSchedule(*schedule_, SteamFieldProjectOf(scheduled_).capacityMW);
    } catch (const std::exception& error) {
        schedule_.reset();
        chart_->clear();
        showTotals(QString::fromStdString(error.what()));
    }
    apply_->setEnabled(schedule_.has_value());
    table_->setEnabled(schedule_.has_value());
}

void SteamFieldTab::showSchedule(const SteamFieldSchedule& schedule, long double demandMW)
{
    chart_->show(schedule, demandMW);
    showTotals(TotalsText(schedule));
    // A closed table is not brought up by a new run; its button hands it the current schedule.
    if (tableWindow_ && tableWindow_->isVisible()) tableWindow_->show(schedule);
}

void SteamFieldTab::showTotals(const QString& text)
{
    totals_->setText(text);
    // A screen reader reads a label by its name; the figures are its description.
    totals_->setAccessibleDescription(text);
    QAccessibleEvent event(totals_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void SteamFieldTab::applyToProject()
{
    // This can be called without the button, so disabling the button during a run is not enough.
    if (!schedule_ || working_) return;
    const SteamFieldSchedule& s = *schedule_;
    // There is a question only when a never-short campaign exists and differs from the closest. If
    // both are 2 wells every 3 years, the closest is applied at once.
    if (s.neverShort.yearsBetweenCampaigns < 1 || SameTerms(s.bestCampaign, s.neverShort))
        return applyCampaign(Campaign::Closest);
    QMessageBox ask(QMessageBox::Question, tr("Apply to Project"), tr("Which uniform campaign should the project use?"),
                    QMessageBox::Cancel, this);
    ask.setObjectName("ChooseCampaign");
    ask.setInformativeText(tr("Closest to the schedule: %1.\nFewest wells never short: %2.")
                               .arg(CampaignText(s.bestCampaign, s.constructionYears),
                                    CampaignText(s.neverShort, s.constructionYears)));
    QPushButton* closest = ask.addButton(tr("&Closest"), QMessageBox::AcceptRole);
    closest->setObjectName("ApplyClosest");
    QPushButton* enough = ask.addButton(tr("&Never short"), QMessageBox::AcceptRole);
    enough->setObjectName("ApplyNeverShort");
    ask.setDefaultButton(enough);
    // exec runs an event loop of its own, in which a run may start or end and replace schedule_.
    // So s is not used past this point, and applyCampaign tests schedule_ and working_ afresh.
    // Cancel and Escape match neither button and apply nothing.
    ask.exec();
    if (ask.clickedButton() == closest) applyCampaign(Campaign::Closest);
    if (ask.clickedButton() == enough) applyCampaign(Campaign::NeverShort);
}

void SteamFieldTab::applyCampaign(Campaign which)
{
    if (!schedule_ || working_) return;
    const ProjectDocument document = host_.document();
    const UniformCampaign& campaign = which == Campaign::Closest ? schedule_->bestCampaign : schedule_->neverShort;
    RunGuarded([&] {
        try {
            // A SteamFieldError from here or the next step is caught before the push, so the
            // project and the undo stack stay as they were.
            const SteamFieldInputs inputs = ReadSteamFieldInputs(document.steamField);
            const AppliedCampaign applied = ApplySteamField(document, campaign, *schedule_, inputs.injectorsPerProducer);
            // Only the make-up inputs of applied.document are used; the host gets them when push
            // calls redo.
            undo_->push(new ApplyCommand(host_, MakeUpInputs::Of(document), MakeUpInputs::Of(applied.document),
                                         QString::fromStdString(applied.summary) + ": " +
                                             ShortnessText(campaign, schedule_->constructionYears)));
        } catch (const SteamFieldError& error) {
            showTotals(tr("Steam field: %1").arg(error.what()));
        }
    });
}

}  // namespace ventaro
