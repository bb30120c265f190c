#pragma once
// The one window, Form1: every input and output of the program in a fixed 812 x 439 form laid out
// in Unit1.ui, each control's event wired to its handler, and the controls as the calculation
// reads them. A handler that an event runs is guarded: its error reaches the user as a report and
// never reaches Qt. Handlers call each other directly, as plain methods, so a call by program runs
// a handler whatever the state of its control. The owner runs FormCreate once, after construction
// and before the window is first shown.
#include <QLabel>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "ErrorContext.h"
#include "ProjectDocument.h"
#include "Scenario.h"
#include "model.h"
#include "status/CalculationStatus.h"

class QAbstractSlider;
class QCustomPlot;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QSlider;

namespace Ui {
class TForm1;
}

namespace ventaro {

class CashFlowChart;
class KeyboardRules;
class ProjectMenu;
class ProjectSession;
class DeferredListing;
class TypedValues;

// A label that keeps its top-left corner and takes the size of its text in its font. Only a text
// set through this class resizes it (every ui->LabelN is one); QLabel::setText does not. Its text
// is plain: a value label can come from a project file, and markup there must show as written.
class AutoSizeLabel : public QLabel {
    Q_OBJECT
public:
    explicit AutoSizeLabel(QWidget* parent = nullptr) : QLabel(parent) { setTextFormat(Qt::PlainText); }
    void setText(const QString& text);

signals:
    void textShown();  // after each setText through this class

protected:
    void changeEvent(QEvent* event) override;
};

class TForm1 : public QWidget, public ProjectInputs {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls by objectName: Text of a label or an edit field, Checked of a radio button,
    // Position of a slider. A name that is no control of that kind throws std::logic_error.
    std::string Text(const std::string& control) const override;
    bool Checked(const std::string& control) const override;
    int32_t Position(const std::string& control) const override;
    uint64_t ShownBytesPerYear() const override;

    // For tests of the wiring: while a hook is set, an event hands its handler's name to the hook
    // (inside the guard) instead of running the handler. An empty hook restores the handlers.
    using HandlerHook = std::function<void(const char* handler)>;
    void InterceptHandlers(HandlerHook hook);

    // Every input: the last document shown (the start-up defaults at first) with the window's
    // inputs as it shows them, so inputs the window does not show pass through untouched. Cheap
    // enough to call on every change.
    ProjectDocument CurrentDocument() const;
    // Sets every input as the document has it without running the controls' handlers, then
    // calculates as start-up does: a calculation error is reported and the texts stay.
    void ShowDocument(const ProjectDocument& document);
    // Changes the inputs the window does not show; what it shows wins over the change.
    void AmendDocument(const std::function<void(ProjectDocument&)>& change);
    // As a click on the project page's "Calculate", whether or not the button is enabled.
    void CalculateProject();
    // A page after the existing ones, its content made by `build` the first time it is shown.
    void AddPage(const QString& caption, std::function<QWidget*(QWidget* parent)> build);
    // The existing empty page of that caption gets the content `build` makes the first time it is
    // shown, keeping its place; without such a page, as AddPage.
    void FillPage(const QString& caption, std::function<QWidget*(QWidget* parent)> build);
    // The results both charts show, while they come from one calculation that ran to its end.
    const ScenarioResult* ShownResults() const { return shown_ ? &*shown_ : nullptr; }
    // The chart of the page in front: a page's own marked chart (pages/PageChart.h), the project
    // chart in front of a page without one.
    QCustomPlot& FrontChart() const;

    ProjectMenu& Menu() const { return *menu_; }
    ProjectSession& Session() const { return *session_; }

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void TrackBar4Change();
    void TrackBar5Change();
    void TrackBar6Change();
    void TrackBar7Change();
    void TrackBar8Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Edit1Exit();
    void Edit2Exit();
    void Edit3Exit();
    void Edit4Exit();
    void Edit5Exit();
    void Edit6Exit();
    void Edit7Exit();
    void Edit8Exit();
    void Edit9Exit();
    void Edit10Exit();
    void Edit11Exit();
    void Edit13Exit();
    void Edit14Exit();
    void Edit15Exit();

signals:
    // An input may have changed: typed, moved, selected, or set by a handler or a document.
    void InputsChanged();
    // After a calculation that ran to its end, both charts drawn: ShownResults() is new.
    void Calculated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Handler {
        const char* name;
        void (TForm1::*method)();
    };

    void SetPixelFonts();
    void RegisterInputs();
    void ConnectHandlers();
    void KeepTypedValues();
    void SetUpKeyboard();
    void SetUpAccessibility();
    bool Run(const Handler& handler);  // false when the handler reported an error
    // A "Calculate" click's calculation, its outcome told to the status bar and to Calculated.
    void RunCalculation(const Handler& handler, CalculationStatus::Calculation calculation);
    void TellCalculated(bool succeeded);
    void ReportInputChanges();
    void CreateMenu();
    void AddHelpCommands(ProjectMenu& menu);
    void ShowSliderValue(const QScrollBar& slider, QLineEdit& low, QLineEdit& high, AutoSizeLabel& value);
    ErrorContext ProjectReadingContext();
    ErrorContext ExplorationReadingContext();
    void KeepYearSliderAboveBottom(QSlider& slider);
    void ShowYearSliders(bool seventh, bool eighth);
    void EnableCalculate();

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<CalculationStatus> status_;
    DeferredListing* listing_ = nullptr;  // Memo1's, owned by it
    TypedValues* typedValues_ = nullptr;
    ProjectState state_;                  // shared by both calculations for the whole run
    std::optional<ScenarioResult> shown_;
    ProjectDocument kept_;  // the last document shown, amended; the window's inputs go over it
    ProjectSession* session_ = nullptr;
    ProjectMenu* menu_ = nullptr;
    KeyboardRules* keyboard_ = nullptr;  // owned by PageControl1, deleted first
    HandlerHook hook_;
    mutable std::string lastRead_;  // the control whose text the calculation read last, if a text
    std::unordered_map<const QObject*, Handler> exitHandlers_;
    std::unordered_map<const QObject*, Handler> actionEndHandlers_;  // the year sliders
    std::unordered_map<std::string, const QLabel*> labels_;
    std::unordered_map<std::string, const QLineEdit*> edits_;
    std::unordered_map<std::string, const QRadioButton*> radioButtons_;
    std::unordered_map<std::string, const QAbstractSlider*> sliders_;
};

}  // namespace ventaro
