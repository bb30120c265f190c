/*
 * Connects the form of finance inputs with the project document and shows the figures worked out
 * from both. Edits and presets are written to the document through the host, and the host's
 * documentChanged signal fills the page from it again. refresh() copies what the calculation needs
 * and starts it on a worker thread; when it is done, the watcher calls showView(), which fills the
 * page or passes a refusal to showRefusal(). A page that is not visible puts the work off until
 * showEvent(). The settings noted when a run starts serve both to skip needless runs and to word
 * the conventions.
 */
#include "FinanceTab.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrent>

#include "BridgeChart.h"
#include "ErrorReport.h"
#include "FinanceFiguresTable.h"
#include "FinanceForm.h"
#include "FinancePresets.h"
#include "FinanceTexts.h"
#include "Mnemonics.h"
#include "NamedComboBox.h"
#include "ProFormaWindow.h"
#include "accessibility/ScreenReaderEvents.h"

namespace ventaro {
namespace {

// A document without finance settings is treated as one with the defaults, so the callers need no
// case of their own for it.
FinanceSettings SettingsOf(const ProjectDocument& document) { return document.finance.value_or(FinanceSettings{}); }

// Sends a name change for the widget, so that assistive technology can learn of new contents
// although the focus has not moved.
void TellNameOf(QWidget& widget)
{
    QAccessibleEvent event(&widget, QAccessible::NameChanged);
    Tell(event);
}

}  // namespace

FinanceTab::FinanceTab(ProjectHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName("FinanceTab");
    // A combo box is heard by its caption, its choice its value: before the boxes exist.
    KeepComboBoxNamesWithin(*this);
    createControls();
    layOut();
    // Needs the controls to exist. If the host already has results, this reaches refresh(), which
    // only marks the page out of date as long as it is not visible.
    showDocument();
    connectHost();
    connectControls();
}

// The worker holds only its own copy; it is waited for so that it never outlives the program.
FinanceTab::~FinanceTab() { watcher_.waitForFinished(); }

void FinanceTab::createControls()
{
    preset_ = new QComboBox(this);
    preset_->setObjectName("FinancePreset");
    // Shown while the current index is -1, which is how showDocument() marks settings that match
    // no preset.
    preset_->setPlaceholderText(tr("Custom"));
    for (const FinancePreset& preset : FinancePresets()) {
        preset_->addItem(tr(preset.name));
        preset_->setItemData(preset_->count() - 1, tr(preset.assumptions), Qt::ToolTipRole);
    }
    preset_->setToolTip(tr("Fills every finance field with a ready-made case; \"Custom\" while the fields "
                           "match none"));
    preset_->setAccessibleName(tr("Preset"));
    presetNote_ = new QLabel(this);
    presetNote_->setObjectName("PresetNote");
    presetNote_->setWordWrap(true);
    presetNote_->setAccessibleName(tr("Preset assumptions"));

    form_ = new FinanceForm(this);
    inputs_ = new QScrollArea(this);
    inputs_->setObjectName("FinanceInputs");
    inputs_->setFrameShape(QFrame::NoFrame);
    inputs_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inputs_->setWidgetResizable(true);
    // Its fields are stops of their own and come into view as they take the focus: the area is none.
    inputs_->setFocusPolicy(Qt::NoFocus);
    auto* scrolled = new QWidget(inputs_);
    auto* column = new QVBoxLayout(scrolled);
    column->setContentsMargins(0, 0, 4, 0);
    column->addWidget(presetNote_);
    column->addWidget(form_);
    inputs_->setWidget(scrolled);
    // Horizontal scrolling is off, so the area has to be wide enough for the form, the vertical
    // scroll bar and the margin; anything beyond would be out of reach.
    inputs_->setFixedWidth(form_->sizeHint().width() + inputs_->verticalScrollBar()->sizeHint().width() + 8);

    message_ = new QLabel(this);
    message_->setObjectName("FinanceMessage");
    message_->setWordWrap(true);
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText, QColor(170, 0, 0));
    message_->setPalette(palette);
    message_->hide();
    figures_ = new FinanceFiguresTable(this);
    figures_->setObjectName("FinanceFigures");
    figures_->setAccessibleName(tr("Finance figures"));
    conventions_ = new QLabel(this);
    conventions_->setObjectName("FinanceConventions");
    conventions_->setWordWrap(true);
    conventions_->setAccessibleName(tr("Conventions of the finance figures"));
    chart_ = new BridgeChart(this);
    chart_->setObjectName("BridgeChart");
    proForma_ = new QPushButton(tr("Pro forma…"), this);
    proForma_->setObjectName("ShowProForma");
    proForma_->setEnabled(false);  // until there are rows to show
    proForma_->setToolTip(tr("The yearly rows every finance figure is read from, in a window of their own"));
}

void FinanceTab::layOut()
{
    auto* presetLabel = new QLabel(tr("Preset"), this);
    // The combo box is announced by its current text; the buddy relation gives it its caption.
    presetLabel->setBuddy(preset_);
    // A letter for every control that can have one, the page's own two first.
    std::vector<QWidget*> captioned{presetLabel, proForma_};
    // Runs parallel to `captioned`: entry i of both lists belongs to the same control, so they
    // have to grow together for the loop below to write each caption back to its owner.
    QStringList captions{presetLabel->text(), proForma_->text()};
    for (QLabel* label : form_->captionLabels()) {
        captioned.push_back(label);
        captions << label->text();
    }
    captions = WithMnemonics(captions, 2);
    for (std::size_t i = 0; i < captioned.size(); ++i) {
        if (auto* label = qobject_cast<QLabel*>(captioned[i])) label->setText(captions[static_cast<int>(i)]);
        if (auto* button = qobject_cast<QPushButton*>(captioned[i])) button->setText(captions[static_cast<int>(i)]);
    }
    auto* presetRow = new QHBoxLayout;
    presetRow->addWidget(presetLabel);
    presetRow->addWidget(preset_, 1);

    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addLayout(presetRow);
    left->addWidget(inputs_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(conventions_, 1);
    buttons->addWidget(proForma_, 0, Qt::AlignBottom);

    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(message_);
    right->addWidget(figures_);
    right->addLayout(buttons);
    right->addWidget(chart_, 1);

    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(8);
    page->addLayout(left);
    page->addLayout(right, 1);
    // Exactly high enough for the header, all rows and the frame at top and bottom. With a header
    // of 24, rows of 20 and a frame of 1 pixel, five rows would need 24 + 100 + 2 = 126.
    figures_->setFixedHeight(figures_->horizontalHeader()->sizeHint().height() +
                             FinanceFiguresTable::RowCount * figures_->verticalHeader()->defaultSectionSize() +
                             2 * figures_->frameWidth());
}

void FinanceTab::connectHost()
{
    connect(&host_, &ProjectHost::calculated, this, &FinanceTab::refresh);
    connect(&host_, &ProjectHost::documentChanged, this, &FinanceTab::showDocument);
    // The watcher lives in the window's thread and sends its signal there, so showView() may touch
    // the widgets.
    connect(&watcher_, &QFutureWatcher<FinanceAttempt>::finished, this, &FinanceTab::showView);
}

void FinanceTab::connectControls()
{
    connect(form_, &FinanceForm::edited, this, &FinanceTab::takeInputs);
    connect(form_, &FinanceForm::returnPressed, this, [this] { host_.calculate(); });
    connect(preset_, &QComboBox::activated, this, &FinanceTab::choosePreset);
    connect(proForma_, &QPushButton::clicked, this, [this] {
        // The window takes its rows from the figures on the page, so there is nothing to open
        // without them.
        if (!shown_) return;
        if (!proFormaWindow_) proFormaWindow_ = new ProFormaWindow(&host_.window());
        proFormaWindow_->showYears(shown_->years, conventionsText());
    });
    // A field reached by its mnemonic is scrolled into view, as one reached by Tab is.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The signal comes for the whole application, and `now` is null when the focus leaves it,
        // so everything but the form's own fields is filtered out.
        if (now && form_->isAncestorOf(now)) inputs_->ensureWidgetVisible(now);
    });
}

void FinanceTab::showDocument()
{
    const FinanceSettings settings = SettingsOf(host_.document());
    showing_ = true;
    form_->showSettings(settings);
    // Stays -1 when no preset equals the settings; the box then shows its placeholder and the note
    // speaks of custom settings. The United States case gives 1.
    int preset = -1;
    for (std::size_t i = 0; i < FinancePresets().size(); ++i)
        if (FinancePresets()[i].settings == settings) preset = static_cast<int>(i);
    {
        // Keeps the box silent while the program selects the entry, since this is not a choice by
        // the user.
        const QSignalBlocker blocker(preset_);
        preset_->setCurrentIndex(preset);
    }
    presetNote_->setText(preset < 0 ? tr("Custom settings: the fields as typed.")
                                    : tr(FinancePresets()[static_cast<std::size_t>(preset)].assumptions));
    preset_->setAccessibleDescription(presetNote_->text());
    presetNote_->setAccessibleDescription(presetNote_->text());
    showing_ = false;
    followDocument();
}

void FinanceTab::takeInputs()
{
    if (showing_) return;
    const FinanceSettings settings = form_->settings();
    // Nothing is written when the document already holds these settings. Once it has finance
    // settings of its own, going back to the defaults is written like any other change, so they
    // stay in the document.
    if (settings == SettingsOf(host_.document()) && host_.document().finance) return;
    // The document gains the finance view with the first change; a field typed back as it was
    // leaves a project without one as it is.
    if (!host_.document().finance && settings == FinanceSettings{}) return;
    host_.amendDocument([&settings](ProjectDocument& document) { document.finance = settings; });
}

void FinanceTab::choosePreset(int index)
{
    // Replaces all finance settings at once and leaves the form alone, which is filled by
    // showDocument(). Unlike takeInputs(), it also writes the defaults to a document that has no
    // finance settings yet.
    if (index < 0) return;
    const FinanceSettings settings = FinancePresets().at(static_cast<std::size_t>(index)).settings;
    host_.amendDocument([&settings](ProjectDocument& document) { document.finance = settings; });
}

void FinanceTab::followDocument()
{
    const ProjectDocument document = host_.document();
    // Compares with what the last run was started with, so a change elsewhere in the document does
    // not set off a new one. Before the first run settings_ is empty and the test fails, which
    // lets it through.
    if (settings_ && *settings_ == SettingsOf(document) && discounting_ == document.discounting) return;
    if (host_.results()) refresh();
}

void FinanceTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt already counts the page as visible when this event arrives, so refresh() does not put the
    // work off again.
    if (outOfDate_) refresh();
}

void FinanceTab::refresh()
{
    outOfDate_ = !isVisible();
    if (outOfDate_) return;
    RunGuarded([this] {
        const ProjectDocument document = host_.document();
        // Noted when the run starts, not when it ends, so that followDocument() recognises the
        // same inputs while the figures are still being worked out.
        settings_ = SettingsOf(document);
        discounting_ = document.discounting;
        const ScenarioResult* results = host_.results();
        if (!results || !results->projectDone) {
            // Cleared before the future is replaced: an empty future counts as finished, and
            // showView() must not ask it for a result.
            working_ = false;
            watcher_.setFuture({});
            clearFigures(tr("No calculation to show: press Calculate on the Project page."));
            return;
        }
        working_ = true;
        // The worker gets its own copies of the result and the document, so later edits cannot
        // reach it. Setting a new future detaches the watcher from the earlier one, whose result
        // is then never shown.
        watcher_.setFuture(QtConcurrent::run(
            [result = *results, document] { return TryFinanceOf(result, document, true); }));
    });
}

void FinanceTab::showView()
{
    // A finished signal without a run that is waited for, such as that of the empty future, ends
    // here.
    if (!working_) return;
    working_ = false;
    const FinanceAttempt attempt = watcher_.result();
    if (!attempt.result) {
        showRefusal(attempt);
        return;
    }
    shown_ = attempt.result;
    form_->markRefused({});
    message_->hide();
    figures_->showFigures(shown_->figures);
    chart_->showBridge(shown_->figures.bridge);
    conventions_->setText(conventionsText());
    // Its name says what it is; its words reach a screen reader as its description.
    conventions_->setAccessibleDescription(conventions_->text());
    proForma_->setEnabled(true);
    // An open pro forma window follows the new figures; a closed one gets its rows when the button
    // is pressed.
    if (proFormaWindow_ && proFormaWindow_->isVisible()) proFormaWindow_->showYears(shown_->years, conventionsText());
    TellNameOf(*figures_);
}

// On the page, never in a box: the message names the field as the page shows it, the field is
// marked and, unless the user is typing in another one, has the focus.
void FinanceTab::showRefusal(const FinanceAttempt& attempt)
{
    // The old figures go first, so that the message never stands beside figures of other settings.
    clearFigures(QString::fromStdString(attempt.error));
    form_->markRefused(attempt.field);
    QWidget* field = form_->input(attempt.field);
    // Not every refusal belongs to a field; without one the message alone has to do.
    if (!field) return;
    const QWidget* focus = QApplication::focusWidget();
    // If the interest rate is refused while the user types in the debt share, the rate is only
    // marked and the cursor stays where it is. Focus on a choice or a check box does not count as
    // typing.
    const bool typingElsewhere = focus && focus != field && qobject_cast<const QLineEdit*>(focus) && form_->isAncestorOf(focus);
    if (isVisible() && field->isEnabled() && !typingElsewhere) field->setFocus(Qt::OtherFocusReason);
}

void FinanceTab::clearFigures(const QString& why)
{
    // Emptied first, since a pro forma window can be opened and conventions worded only while this
    // holds a result.
    shown_.reset();
    figures_->clearFigures();
    chart_->clearBridge();
    conventions_->setText(QString());
    conventions_->setAccessibleDescription(QString());
    proForma_->setEnabled(false);
    if (proFormaWindow_) proFormaWindow_->hide();
    message_->setText(why);
    message_->setAccessibleName(why);
    // An empty reason clears the page without leaving a blank message on it.
    message_->setVisible(!why.isEmpty());
    TellNameOf(*message_);
}

QString FinanceTab::conventionsText() const
{
    if (!shown_) return {};
    // Shown only once the finance view took the inflation rate, so its text reads as a number.
    const double inflation = QString::fromStdString(settings_.value_or(FinanceSettings{}).inflationRate).toDouble();
    // A project rate of 8 % and an inflation of 2.5 % give 1.08 × 1.025 - 1 = 10.7 % by the
    // formula in this text.
    return tr("Nominal: money of each year; real: money of construction year 1, at %1 inflation a year. "
              "Discounted at %2 = (1 + the project's rate)(1 + inflation) - 1.")
        .arg(QString::fromStdString(PercentText(inflation)), QString::fromStdString(NominalBasisText(shown_->figures)));
}

}  // namespace ventaro
