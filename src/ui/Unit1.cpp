#include "Unit1.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "DeferredListing.h"
#include "ErrorReport.h"
#include "Presentation.h"
#include "accessibility/AccessibleControls.h"
#include "accessibility/SpokenStatus.h"
#include "accessibility/YearShares.h"
#include "files/ProjectSession.h"
#include "files/RecentFiles.h"
#include "files/ResultsOut.h"
#include "help/HelpWindows.h"
#include "keyboard/KeyboardRules.h"
#include "menu/ProjectMenu.h"
#include "pages/LazyPage.h"
#include "pages/PageChart.h"
#include "status/SavedNotice.h"
#include "theme/FixedColours.h"
#include "theme/FocusMarks.h"
#include "ui_Unit1.h"

namespace ventaro {
namespace {

// The keys as the system's own sliders take them, whatever the orientation: left and up go
// towards the minimum, right and down towards the maximum. Qt's defaults differ by orientation.
std::optional<QAbstractSlider::SliderAction> SliderActionForKey(int key)
{
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            return QAbstractSlider::SliderSingleStepSub;
        case Qt::Key_Right:
        case Qt::Key_Down:
            return QAbstractSlider::SliderSingleStepAdd;
        case Qt::Key_PageUp:
            return QAbstractSlider::SliderPageStepSub;
        case Qt::Key_PageDown:
            return QAbstractSlider::SliderPageStepAdd;
        case Qt::Key_Home:
            return QAbstractSlider::SliderToMinimum;
        case Qt::Key_End:
            return QAbstractSlider::SliderToMaximum;
        default:
            return std::nullopt;
    }
}

// Focus that goes with the whole window, or to a popup or the menu bar, comes back to the field
// afterwards: the field has not been left for another control.
bool LeavesForAnotherControl(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

// Pixel sizes keep the fonts in proportion to the pixel layout on every screen (Designer can set
// only point sizes). Full hinting gives whole-pixel glyph advances, as the layout was measured
// with: the labels come out at its widths and "1" to "6" under the year sliders where it has them.
QFont PixelFont(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// "MS Sans Serif" is seldom installed, and the usual stand-in for a missing face is much wider:
// Arial or its metric twin is nearest in width, so the value labels keep clear of the fields.
// Substituting before the controls exist lets them measure their texts once, in the right face.
// Qt tries the substitutes in order only when the face itself is not installed, and matches each by
// its installed name, so nothing needs to be looked up here: the font database is read once, when
// the first text is measured.
void SubstituteMissingSansFace()
{
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
}

template <typename Control>
const Control* Lookup(const std::unordered_map<std::string, const Control*>& controls,
                      const std::string& name, const char* kind)
{
    const auto found = controls.find(name);
    if (found == controls.end())
        throw std::logic_error("the window has no " + std::string(kind) + " '" + name + "'");
    return found->second;
}

template <typename Control>
void RegisterNamed(const QWidget& window, std::unordered_map<std::string, const Control*>& controls)
{
    for (const Control* control : window.findChildren<Control*>()) {
        if (!control->objectName().isEmpty()) controls.emplace(control->objectName().toStdString(), control);
    }
}

}  // namespace

void AutoSizeLabel::setText(const QString& text)
{
    QLabel::setText(text);
    adjustSize();
    emit textShown();
}

void AutoSizeLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) adjustSize();
}

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), kept_(DefaultProject())
{
    // The window's font is set before its controls exist, so they inherit it as they are made
    // rather than each being told of a font change.
    SubstituteMissingSansFace();
    setFont(PixelFont(QFont(QStringLiteral("Times New Roman")), 11));
    InstallAccessibleInterfaces();
    ui->setupUi(this);
    listing_ = new DeferredListing(*ui->Memo1, ui->StatusBar1);
    SetPixelFonts();
    RegisterInputs();
    ConnectHandlers();
    KeepTypedValues();
    SetUpKeyboard();
    SetUpAccessibility();
    KeepTextReadableOnFixedColours(*this);
    new FocusMarks(*this);
    ReportInputChanges();
    CreateMenu();
}

TForm1::~TForm1()
{
    // Hidden first, while every control is still there: the focus leaves the pages that other
    // windows added, and what their fields do on leaving may read this window's inputs.
    hide();
    // Before any control goes: the teardown frees the pages' controls in its own order, and a
    // focus change on one of them would reach rules that read another one already freed.
    delete keyboard_;
}

void TForm1::SetPixelFonts()
{
    for (QWidget* valueLabel : {ui->Label1, ui->Label2, ui->Label3, ui->Label4})
        valueLabel->setFont(PixelFont(valueLabel->font(), 12));
    ui->Memo1->setFont(PixelFont(ui->Memo1->font(), 15));
}

void TForm1::RegisterInputs()
{
    RegisterNamed(*this, labels_);
    RegisterNamed(*this, edits_);
    RegisterNamed(*this, radioButtons_);
    RegisterNamed(*this, sliders_);
}

// A handler with its name, for the test hook.
// clang-format off
#define HANDLER(name) Handler{#name, &TForm1::name}
// clang-format on

void TForm1::ConnectHandlers()
{
    const std::pair<QAbstractButton*, Handler> exitButtons[] = {
        {ui->Button2, HANDLER(Button2Click)},
        {ui->Button4, HANDLER(Button4Click)},
    };
    for (const auto& [button, handler] : exitButtons)
        connect(button, &QAbstractButton::clicked, this, [this, handler = handler] { Run(handler); });
    // A calculation the user asked for tells the status bar how it ended.
    status_ = std::make_unique<CalculationStatus>(*ui->StatusBar1);
    using Calculation = CalculationStatus::Calculation;
    const std::tuple<QAbstractButton*, Handler, Calculation> calculateButtons[] = {
        {ui->Button1, HANDLER(Button1Click), Calculation::Project},
        {ui->Button3, HANDLER(Button3Click), Calculation::Exploration},
    };
    for (const auto& [button, handler, calculation] : calculateButtons) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler = handler, calculation = calculation] { RunCalculation(handler, calculation); });
    }

    // Only the button that becomes selected runs its handler: not the ones deselected, and not a
    // click on the one already selected (that emits nothing).
    const std::pair<QAbstractButton*, Handler> radioButtons[] = {
        {ui->RadioButton1, HANDLER(RadioButton1Click)},
        {ui->RadioButton2, HANDLER(RadioButton2Click)},
        {ui->RadioButton3, HANDLER(RadioButton3Click)},
    };
    for (const auto& [button, handler] : radioButtons) {
        connect(button, &QAbstractButton::toggled, this, [this, handler = handler](bool checked) {
            if (checked) Run(handler);
        });
    }

    const std::pair<QAbstractSlider*, Handler> valueSliders[] = {
        {ui->ScrollBar1, HANDLER(ScrollBar1Change)},
        {ui->ScrollBar2, HANDLER(ScrollBar2Change)},
        {ui->ScrollBar3, HANDLER(ScrollBar3Change)},
        {ui->ScrollBar4, HANDLER(ScrollBar4Change)},
    };
    const std::pair<QAbstractSlider*, Handler> yearSliders[] = {
        {ui->TrackBar1, HANDLER(TrackBar1Change)}, {ui->TrackBar2, HANDLER(TrackBar2Change)},
        {ui->TrackBar3, HANDLER(TrackBar3Change)}, {ui->TrackBar4, HANDLER(TrackBar4Change)},
        {ui->TrackBar5, HANDLER(TrackBar5Change)}, {ui->TrackBar6, HANDLER(TrackBar6Change)},
        {ui->TrackBar7, HANDLER(TrackBar7Change)}, {ui->TrackBar8, HANDLER(TrackBar8Change)},
    };
    for (const auto& [slider, handler] : valueSliders) {
        connect(slider, &QAbstractSlider::valueChanged, this, [this, handler = handler] { Run(handler); });
        slider->installEventFilter(this);
    }
    // A year slider also reports the end of each drag or key action, moved or not.
    for (const auto& [slider, handler] : yearSliders) {
        connect(slider, &QAbstractSlider::valueChanged, this, [this, handler = handler] { Run(handler); });
        actionEndHandlers_.emplace(slider, handler);
        slider->installEventFilter(this);
    }

    const std::pair<QLineEdit*, Handler> exits[] = {
        {ui->Edit1, HANDLER(Edit1Exit)},   {ui->Edit2, HANDLER(Edit2Exit)},
        {ui->Edit3, HANDLER(Edit3Exit)},   {ui->Edit4, HANDLER(Edit4Exit)},
        {ui->Edit5, HANDLER(Edit5Exit)},   {ui->Edit6, HANDLER(Edit6Exit)},
        {ui->Edit7, HANDLER(Edit7Exit)},   {ui->Edit8, HANDLER(Edit8Exit)},
        {ui->Edit9, HANDLER(Edit9Exit)},   {ui->Edit10, HANDLER(Edit10Exit)},
        {ui->Edit11, HANDLER(Edit11Exit)}, {ui->Edit13, HANDLER(Edit13Exit)},
        {ui->Edit14, HANDLER(Edit14Exit)}, {ui->Edit15, HANDLER(Edit15Exit)},
    };
    for (const auto& [edit, handler] : exits) {
        exitHandlers_.emplace(edit, handler);
        edit->installEventFilter(this);
        // Typing is a change as much as leaving is: "Calculate" is ready before the field is left.
        connect(edit, &QLineEdit::textEdited, this, &TForm1::EnableCalculate);
    }
}

void TForm1::CalculateProject()
{
    RunCalculation(HANDLER(Button1Click), CalculationStatus::Calculation::Project);
}

#undef HANDLER

void TForm1::RunCalculation(const Handler& handler, CalculationStatus::Calculation calculation)
{
    const bool succeeded = Run(handler);
    status_->ended(calculation, succeeded, state_);
    TellCalculated(succeeded);
}

// Only a calculation that ran to its end leaves results on show (a test hook runs none).
void TForm1::TellCalculated(bool succeeded)
{
    if (succeeded && shown_) emit Calculated();
}

void TForm1::AddPage(const QString& caption, std::function<QWidget*(QWidget* parent)> build)
{
    AddLazyPage(*ui->PageControl1, caption, std::move(build));
}

void TForm1::FillPage(const QString& caption, std::function<QWidget*(QWidget* parent)> build)
{
    FillLazyPage(*ui->PageControl1, caption, std::move(build));
}

void TForm1::SetUpKeyboard()
{
    keyboard_ = new KeyboardRules(*ui->PageControl1, [this](QWidget& input) {
        const auto exit = exitHandlers_.find(&input);
        return exit == exitHandlers_.end() || Run(exit->second);
    });
    keyboard_->addPage(*ui->TabSheet2, *ui->Button1);
    keyboard_->addPage(*ui->TabSheet3, *ui->Button3);
}

void TForm1::SetUpAccessibility()
{
    AnnounceFigureOf(*ui->ScrollBar1, *ui->Label1, *ui->Edit1, *ui->Edit2);
    AnnounceFigureOf(*ui->ScrollBar2, *ui->Label2, *ui->Edit3, *ui->Edit4);
    AnnounceFigureOf(*ui->ScrollBar3, *ui->Label3, *ui->Edit5, *ui->Edit6);
    AnnounceFigureOf(*ui->ScrollBar4, *ui->Label4, *ui->Edit7, *ui->Edit8);
    DescribeControls(*this);
    DescribeChart(*ui->Chart1);
    DescribeChart(*ui->Chart2);
    ShareYears({ui->TrackBar1, ui->TrackBar2, ui->TrackBar3, ui->TrackBar4, ui->TrackBar5, ui->TrackBar6,
                ui->TrackBar7, ui->TrackBar8},
               *ui->Label1, *ui->Edit9);
    SpeakStatus(*ui->StatusBar1, *ui->Chart1, *ui->Chart2);
    connect(this, &TForm1::Calculated, ui->StatusBar1, [bar = ui->StatusBar1] { TellResults(*bar); });
}

// Handlers run on focus changes and key releases as well as on signals, so every way a shown
// input can change is listened to here.
void TForm1::ReportInputChanges()
{
    for (const auto& [name, edit] : edits_)
        connect(edit, &QLineEdit::textChanged, this, &TForm1::InputsChanged);
    for (const auto& [name, slider] : sliders_)
        connect(slider, &QAbstractSlider::valueChanged, this, &TForm1::InputsChanged);
    for (const auto& [name, button] : radioButtons_)
        connect(button, &QRadioButton::toggled, this, &TForm1::InputsChanged);
    for (const AutoSizeLabel* value : {ui->Label1, ui->Label2, ui->Label3, ui->Label4})
        connect(value, &AutoSizeLabel::textShown, this, &TForm1::InputsChanged);
}

void TForm1::AddHelpCommands(ProjectMenu& menu)
{
    auto* windows = new HelpWindows(*this);
    menu.addAction(tr("&Help"), QKeySequence::HelpContents, windows, &HelpWindows::showHelp)
        ->setObjectName("HelpAction");
    menu.addAction(tr("A&bout Ventaro"), QKeySequence(), windows, &HelpWindows::showAbout)
        ->setObjectName("AboutAction");
}

void TForm1::CreateMenu()
{
    session_ = new ProjectSession(*this);
    menu_ = new ProjectMenu(*ui->PageControl1, *this);
    ProjectMenu& menu = *menu_;
    ProjectSession* session = session_;
    auto* savedNotice = new SavedNotice(*ui->StatusBar1);
    connect(session, &ProjectSession::saved, savedNotice, &SavedNotice::saved);
    menu.addAction(tr("&New"), QKeySequence(tr("Ctrl+N")), session, &ProjectSession::newProject);
    menu.addAction(tr("&Open…"), QKeySequence(tr("Ctrl+O")), session, &ProjectSession::open);
    auto* recent = new RecentFiles(*menu.addSubmenu(tr("Open &Recent")), session);
    connect(recent, &RecentFiles::chosen, session, &ProjectSession::openFile);
    connect(session, &ProjectSession::opened, recent, &RecentFiles::add);
    connect(session, &ProjectSession::saved, recent, &RecentFiles::add);
    menu.addAction(tr("&Save"), QKeySequence(tr("Ctrl+S")), session, &ProjectSession::save);
    menu.addAction(tr("Save &As…"), QKeySequence(tr("Ctrl+Shift+S")), session, &ProjectSession::saveAs);
    menu.addSeparator();
    menu.addAction(tr("&Export cash flows…"), QKeySequence(tr("Ctrl+E")), this,
                   [this, savedNotice] { savedNotice->saved(ExportCashFlows(*this, session_->path())); });
    menu.addAction(tr("Save chart &image…"), QKeySequence(), this,
                   [this, savedNotice] { savedNotice->saved(SaveChartImage(*this, session_->path())); });
    menu.addAction(tr("&Copy results"), QKeySequence(tr("Ctrl+Shift+C")), this,
                   [this] { CopyResults(*this); });
    menu.addSeparator();
    AddHelpCommands(menu);
    menu.addSeparator();
    menu.addAction(tr("&Quit"), QKeySequence(tr("Ctrl+Q")), this, &QWidget::close);
}

QCustomPlot& TForm1::FrontChart() const
{
    const QWidget* page = ui->PageControl1->currentWidget();
    if (page == ui->TabSheet3) return *ui->Chart2;
    if (QCustomPlot* chart = page ? PageChartIn(*page) : nullptr) return *chart;
    return *ui->Chart1;
}

void TForm1::InterceptHandlers(HandlerHook hook) { hook_ = std::move(hook); }

bool TForm1::Run(const Handler& handler)
{
    return RunGuarded([&] {
        if (hook_)
            hook_(handler.name);
        else
            (this->*handler.method)();
    });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::FocusOut: {
            const auto exit = exitHandlers_.find(watched);
            if (exit != exitHandlers_.end() &&
                LeavesForAnotherControl(static_cast<QFocusEvent*>(event)->reason()) &&
                !FocusReturnsToReportedInput())
                Run(exit->second);
            break;
        }
        case QEvent::KeyPress: {
            auto* slider = qobject_cast<QAbstractSlider*>(watched);
            const auto action = SliderActionForKey(static_cast<QKeyEvent*>(event)->key());
            if (slider && action) {
                slider->triggerAction(*action);
                return true;
            }
            break;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const auto actionEnd = actionEndHandlers_.find(watched);
            if (actionEnd != actionEndHandlers_.end() && !key->isAutoRepeat() &&
                SliderActionForKey(key->key()))
                Run(actionEnd->second);
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto actionEnd = actionEndHandlers_.find(watched);
            if (actionEnd != actionEndHandlers_.end() &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                Run(actionEnd->second);
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

std::string TForm1::Text(const std::string& control) const
{
    lastRead_ = control;
    if (const auto edit = edits_.find(control); edit != edits_.end())
        return edit->second->text().toStdString();
    return Lookup(labels_, control, "label or edit field")->text().toStdString();
}

bool TForm1::Checked(const std::string& control) const
{
    lastRead_.clear();
    return Lookup(radioButtons_, control, "radio button")->isChecked();
}

int32_t TForm1::Position(const std::string& control) const
{
    lastRead_.clear();
    return Lookup(sliders_, control, "slider")->value();
}

uint64_t TForm1::ShownBytesPerYear() const { return kShownBytesPerYear; }

}  // namespace ventaro
