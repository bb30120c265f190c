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
#include <string>
#include <unordered_map>

#include "ErrorContext.h"
#include "model.h"

class QAbstractSlider;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QSlider;

namespace Ui {
class TForm1;
}

namespace ventaro {

class CalculationStatus;
class DeferredListing;

// A label that keeps its top-left corner and takes the size of its text in its font. Only a text
// set through this class resizes it (every ui->LabelN is one); QLabel::setText does not.
class AutoSizeLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setText(const QString& text);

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

    // For tests of the wiring: while a hook is set, an event hands its handler's name to the hook
    // (inside the guard) instead of running the handler. An empty hook restores the handlers.
    using HandlerHook = std::function<void(const char* handler)>;
    void InterceptHandlers(HandlerHook hook);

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
    void SetUpKeyboard();
    void SetUpAccessibility();
    void SetUpHelp();
    bool Run(const Handler& handler);  // false when the handler reported an error
    void ShowSliderValue(const QScrollBar& slider, QLineEdit& low, QLineEdit& high, AutoSizeLabel& value);
    ErrorContext ProjectReadingContext();
    ErrorContext ExplorationReadingContext();
    void KeepYearSliderAboveBottom(QSlider& slider);
    void ShowYearSliders(bool seventh, bool eighth);
    void EnableCalculate();

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<CalculationStatus> status_;
    DeferredListing* listing_ = nullptr;  // Memo1's, owned by it
    ProjectState state_;                  // shared by both calculations for the whole run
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
