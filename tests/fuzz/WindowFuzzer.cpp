#include "WindowFuzzer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <qcustomplot.h>

#include <optional>
#include <random>

#include "Application.h"
#include "CashFlowChart.h"
#include "ErrorReport.h"
#include "FailureLog.h"
#include "KnownMessages.h"
#include "MainWindowHost.h"
#include "NameQuestion.h"
#include "PinnedCases.h"
#include "ProjectFile.h"
#include "SweepWindow.h"
#include "Unit1.h"
#include "files/FileDialogs.h"

namespace ventaro::fuzz {
namespace {

// Good numbers, texts that are no number, and texts that have broken the program before: markup,
// values beyond every range, hexadecimal, blanks, long texts, periods that cannot fit in memory.
QStringList TextPool()
{
    QStringList pool = {"55",
                        "0.95",
                        "30",
                        "5",
                        "0",
                        "-1",
                        "1",
                        "2.5",
                        "4",
                        "7",
                        "0.34",
                        "0.1",
                        "35",
                        "1000",
                        "-0.1",
                        "3e17",
                        "1e18",
                        "5e18",
                        "1e19",
                        "-1e19",
                        "2e19",
                        "1e20",
                        "1e300",
                        "1.5e308",
                        "5e306",
                        "1e309",
                        "1e-320",
                        "-1e308",
                        "4e4000",
                        "2147483647",
                        "-2147483648",
                        "2147483648",
                        "99999999999",
                        "300000000",
                        "2000000000",
                        "100000",
                        "$FF",
                        "$FFFFFFFF",
                        "0x10",
                        "x7FFFFFFF",
                        "0X",
                        "$",
                        "",
                        " ",
                        "  5",
                        "5 ",
                        ".",
                        "5.",
                        ".5",
                        "+",
                        "-",
                        "1e",
                        "e5",
                        "1,5",
                        "5.5.5",
                        "--1",
                        "abc",
                        "NaN",
                        "inf",
                        "<b>55</b>",
                        "<br>",
                        "<i>x",
                        "&amp;",
                        "<img src=x>",
                        "%s%n",
                        "'",
                        "\"",
                        "\\",
                        "55\u00a0",
                        "\uff15\uff15",
                        "\u0663"};
    pool << QString(200, '9') << ("1" + QString(400, '0')) << QString(150, '<');
    return pool;
}

// Object names as findChild looks them up on the form, so renaming an input there means renaming
// it here.
const char* const kFields[] = {"Edit1", "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit7",  "Edit8",
                               "Edit9", "Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Edit15", "Edit16"};
// Serves two purposes: ClickButton picks from it, and PressKey lets Space or Return through only
// on these buttons. A button that closes the window must stay out of it.
const char* const kButtons[] = {"Button1", "Button3", "RadioButton1", "RadioButton2", "RadioButton3"};
const char* const kSliders[] = {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4",
                                "TrackBar1",  "TrackBar2",  "TrackBar3",  "TrackBar4",
                                "TrackBar5",  "TrackBar6",  "TrackBar7",  "TrackBar8"};
// toString() gives the portable key name by default, so recorded steps read the same whatever
// language the system runs in.
QString KeyName(Qt::Key key) { return QKeySequence(key).toString(); }

const Qt::Key kKeys[] = {Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Return,    Qt::Key_Enter,
                         Qt::Key_Space,    Qt::Key_Left,    Qt::Key_Right,     Qt::Key_Up,
                         Qt::Key_Down,     Qt::Key_Home,    Qt::Key_End,       Qt::Key_PageUp,
                         Qt::Key_PageDown, Qt::Key_Escape,  Qt::Key_Backspace, Qt::Key_Delete};

const Qt::Key kSliderKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
                               Qt::Key_Home, Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown};

struct Default {
    const char* field;
    const char* text;
};
// Edit12 and Edit16 are left out because CalculateDefaults types them separately, after turning to
// page 2.
const Default kDefaults[] = {{"Edit1", "4"},     {"Edit2", "5.5"},   {"Edit3", "0.008"}, {"Edit4", "0.01"},
                             {"Edit5", "0.09"},  {"Edit6", "0.1"},   {"Edit7", "7"},     {"Edit8", "9"},
                             {"Edit9", "55"},    {"Edit10", "0.95"}, {"Edit11", "30"},   {"Edit13", "5"},
                             {"Edit14", "0.34"}, {"Edit15", "2"}};
// Entry 0 belongs to TrackBar1, so year 4 gets position 3 and year 5 position 0. The values stay
// below 17, the bottom end that Check rejects.
const int kDefaultYearPositions[] = {16, 14, 14, 3, 0, 3, 16, 16};

QString DefaultText(const QString& field)
{
    if (field == "Edit12") return "0.1";
    if (field == "Edit16") return "35";
    for (const Default& entry : kDefaults)
        if (field == entry.field) return entry.text;
    return {};
}

// The pins of a project file the fuzzer opens: few, many, and more than a chart can show.
const int kPinCounts[] = {1, 3, 40, 300, 1000, 10000};

// The original window's exit buttons: pressing them ends the sequence, as Ctrl+Q does at its end.
bool IsExitButton(const QWidget* widget)
{
    return widget->objectName() == "Button2" || widget->objectName() == "Button4";
}

// The controls a user reaches inside `root`, found by their kind, so that a page or window added
// later is driven without being named here: fields, lists, switches, buttons, tables and charts.
// A combo box's or spin box's own line edit counts as that box.
QList<QWidget*> ControlsOf(const QWidget* root)
{
    QList<QWidget*> controls;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || IsExitButton(widget)) continue;
        const QWidget* parent = widget->parentWidget();
        const bool ownField = qobject_cast<QLineEdit*>(widget) &&
                              (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent));
        if (ownField || qobject_cast<QToolButton*>(widget)) continue;
        // A disabled field takes no keys: they would go to whatever has the focus (an Exit button).
        if (!widget->isEnabled() && !qobject_cast<QAbstractButton*>(widget)) continue;
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
            qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
            qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QCustomPlot*>(widget))
            controls << widget;
    }
    return controls;
}

class Sequence {
public:
    Sequence(uint64_t seed, const FuzzOptions& options)
        : random_(seed), pool_(TextPool()), folder_(options.folder), mostPins_(options.mostPins)
    {
        BeginSequenceLog(seed);
        previousSink_ = SetReportSink([this](const ErrorReportText& report) { Reported(report); });
        previousChooser_ = SetFileChooser([this](const FileQuestion& question) { return ChosenFile(question); });
        previousUnsaved_ = SetUnsavedQuestion([this](const QString&) {
            return answer_ % 7 == 0 ? UnsavedChoice::Cancel : UnsavedChoice::Discard;
        });
        previousName_ = SetNameQuestion([this](const QString&, const QString& proposed) -> std::optional<QString> {
            if (answer_ % 5 == 0) return std::nullopt;
            return answer_ % 3 == 0 ? pool_[static_cast<int>(answer_ % pool_.size())] : proposed;
        });
        previousCase_ = SetCaseQuestion([this](QWidget&, const QString&) { return answer_ % 2 == 0; });
        QObject::connect(&watchdog_, &QTimer::timeout, &watchdog_, [this] { CloseDialogs(); });
        watchdog_.start(50);
        Begin("start-up");
        form_ = new TForm1;
        RunGuarded([this] { form_->FormCreate(); });
        host_ = new MainWindowHost(*form_);
        AddWindows(*host_);
        form_->show();
        if (!Activate(form_)) Fail("the window did not become active");
        End();
        Check("start-up");
    }

    ~Sequence()
    {
        Begin("the main window destroyed");
        delete form_.data();
        End();
        SetReportSink(previousSink_);
        SetFileChooser(previousChooser_);
        SetUnsavedQuestion(previousUnsaved_);
        SetNameQuestion(previousName_);
        SetCaseQuestion(previousCase_);
    }

    // False once the main window was closed: the sequence has ended, as the program would.
    bool Step()
    {
        messages_.clear();
        reports_.clear();
        actionStart_ = 0;
        // Drawn whatever the step, so that the questions a step may raise are answered the same
        // way on every run of a seed.
        answer_ = static_cast<unsigned>(Pick(1 << 20));
        const int kind = Pick(24);
        ownWindow_ = kind < 10;
        switch (kind) {
            case 0:
            case 1:
                SwitchTab();
                break;
            case 2:
            case 3:
            case 4:
                Type();
                break;
            case 5:
                ClickButton();
                break;
            case 6:
            case 7:
                MoveSlider();
                break;
            case 8:
            case 9:
                PressKey();
                break;
            case 10:
            case 11:
            case 12:
            case 13:
                DrivePage();
                break;
            case 14:
            case 15:
                Command();
                break;
            case 16:
            case 17:
            case 18:
            case 19:
                DriveWindow();
                break;
            case 20:
                CloseWindow();
                break;
            case 21:
                OpenPins();
                break;
            case 22:
                Undo();
                break;
            default:
                // Rarely, the main window closed in the middle of everything.
                if (Pick(6) == 0) {
                    Quit();
                    return false;
                }
                PressKey();
                break;
        }
        QCoreApplication::processEvents();
        End();
        Check(steps_.last());
        return true;
    }

    // Every default typed back, then the project "Calculate": the default figures, no message.
    void CalculateDefaults()
    {
        messages_.clear();
        reports_.clear();
        actionStart_ = 0;
        ownWindow_ = true;
        Begin("defaults typed back, Calculate");
        // Each input restored is an action of its own for the crash log and the hang watchdog.
        const auto restoring = [](const QString& what) { BeginStepLog("  restoring " + what); };
        Activate(form_);
        ShowPage(1);
        // Twice: while another field still holds no number, a report may take the focus to it.
        for (int pass = 0; pass < 2; ++pass)
            for (const Default& entry : kDefaults) {
                restoring(entry.field);
                TypeInto(Field(entry.field), entry.text, Qt::Key_Tab);
            }
        restoring("the sliders and duration");
        for (const char* name : {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4"}) {
            auto* bar = form_->findChild<QScrollBar*>(name);
            bar->setFocus(Qt::TabFocusReason);
            Key(Qt::Key_Home);
        }
        Click(form_->findChild<QAbstractButton*>("RadioButton1"));
        for (int year = 1; year <= 8; ++year)
            form_->findChild<QSlider*>("TrackBar" + QString::number(year))
                ->setValue(kDefaultYearPositions[year - 1]);
        restoring("the exploration fields");
        ShowPage(2);
        TypeInto(Field("Edit12"), "0.1", Qt::Key_Tab);
        TypeInto(Field("Edit16"), "35", Qt::Key_Tab);
        ShowPage(1);
        restoring("Calculate");
        messages_.clear();  // restoring a row reports while its other limit is still bad
        reports_.clear();
        actionStart_ = 0;
        Click(form_->findChild<QAbstractButton*>("Button1"));
        QCoreApplication::processEvents();
        End();
        if (!messages_.isEmpty()) Fail("the default calculation reported: " + messages_.join(" | "));
        QCoreApplication::processEvents();
        ExpectDefaultFigures();
    }

    // Ctrl+Q in the main window, or its title bar's close button while another window may be the
    // active one, as a user ends the program, with whatever windows and runs are still open.
    void Quit()
    {
        const bool byKey = Pick(2) == 0;
        if (byKey) {
            Begin("Ctrl+Q: the main window closed");
            Activate(form_);
            QTest::keyClick(form_->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
        } else {
            QWidget* active = QApplication::activeWindow();
            Begin(QString("the main window closed by its title bar, %1 active, the focus on %2")
                      .arg(active ? active->metaObject()->className() : "no window",
                           QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "nothing"));
            form_->close();
        }
        QCoreApplication::processEvents();
        End();
        // Cancelled at the unsaved question, the window stays: then it is closed without asking.
        if (form_ && form_->isVisible()) {
            answer_ = 1;
            form_->close();
        }
    }

    QString failure() const { return failure_; }
    const QStringList& steps() const { return steps_; }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    template <typename T, std::size_t N>
    const T& PickOf(const T (&items)[N])
    {
        return items[Pick(static_cast<int>(N))];
    }
    QString PoolText() { return pool_[Pick(static_cast<int>(pool_.size()))]; }

    QLineEdit* Field(const char* name) const { return form_->findChild<QLineEdit*>(name); }
    QTabWidget* Pages() const { return form_->findChild<QTabWidget*>("PageControl1"); }

    void Begin(const QString& step)
    {
        steps_ << step;
        BeginStepLog(step);
    }
    void End() { EndStepLog(); }

    // Only records, and does not throw, because it is also called from the timer and from inside
    // the form's event handling. Later failures are dropped, as they may be mere consequences of
    // the first.
    void Fail(const QString& what)
    {
        if (failure_.isEmpty()) failure_ = what;
    }

    bool Activate(QWidget* window)
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        return QTest::qWaitForWindowActive(window, 1000);
    }

    // The file dialogs: a project to open is the one OpenPins wrote; a file to save goes to the
    // sequence's folder, or the dialog is cancelled.
    QString ChosenFile(const FileQuestion& question)
    {
        if (question.kind == FileQuestion::Open) return openPath_;
        if (answer_ % 4 == 0) return {};
        return folder_ + "/saved" + QString::number(answer_ % 3) + "." + question.defaultSuffix;
    }

    // A modal dialog must never open (every message goes to the recorder, every question to its
    // replacement); the one question left as a box, which campaign to apply, is answered. A popup
    // is closed.
    void CloseDialogs()
    {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (modal->objectName() == "ChooseCampaign") {
                const char* const answers[] = {"ApplyClosest", "ApplyNeverShort"};
                if (auto* button = modal->findChild<QAbstractButton*>(answers[answer_ % 3 % 2]);
                    button && answer_ % 3 != 2)
                    button->click();
                else
                    qobject_cast<QDialog*>(modal)->reject();
                return;
            }
            Fail("a modal dialog opened: " + modal->windowTitle());
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    // One user action may give one report per input at most: a runaway gives one again, or
    // hands the focus and the reports back and forth between two fields.
    void ActionDone(const QString& action)
    {
        QStringList reports = reports_.mid(actionStart_);
        if (reports.removeDuplicates() > 0)
            Fail(QString("%1 messages from one action (%2): %3")
                     .arg(messages_.size() - actionStart_)
                     .arg(action, messages_.mid(actionStart_).join(" | ")));
        actionStart_ = messages_.size();
    }

    // Sent to the window the widget is in, as a mouse there sends it.
    void Click(QWidget* widget, QPoint local = {}, bool twice = false)
    {
        if (local.isNull()) local = widget->rect().center();
        QWidget* window = widget->window();
        const QPoint at = widget->mapTo(window, local);
        if (twice)
            QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
        ActionDone("click on " + widget->objectName());
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget* window = nullptr)
    {
        if (!window) window = form_;
        QTest::keyClick(window->windowHandle(), key, modifiers);
        ActionDone("key " + KeyName(key));
    }

    void ShowPage(int index)
    {
        // Asking for the current page sends no event, so it can cause neither a focus change nor a
        // message.
        if (Pages()->currentIndex() == index) return;
        QTabBar* bar = Pages()->tabBar();
        Click(bar, bar->tabRect(index).center());
    }

    // A field on another page is reached by turning to that page first, as a user would.
    void TypeInto(QLineEdit* field, const QString& text, Qt::Key leaveWith)
    {
        for (int page = 0; page < Pages()->count(); ++page)
            if (Pages()->widget(page)->isAncestorOf(field)) ShowPage(page);
        Click(field);
        Key(Qt::Key_A, Qt::ControlModifier, field->window());
        field->selectAll();  // the click may have given the focus to a field that was reported
        // Key by key where keys can say it; pasted where they cannot (long or beyond Latin-1).
        if (text.size() <= 40 && QString::fromLatin1(text.toLatin1()) == text)
            QTest::keyClicks(field, text);
        else
            field->insert(text);
        ActionDone("typing into " + field->objectName());
        if (leaveWith != Qt::Key_unknown) Key(leaveWith, Qt::NoModifier, field->window());
    }

    static QString LeaveText(Qt::Key key)
    {
        return key == Qt::Key_Tab ? ", Tab" : key == Qt::Key_Return ? ", Return" : "";
    }

    void SwitchTab()
    {
        Activate(form_);
        if (Pick(3) == 0) {
            Begin("Ctrl+Tab");
            Key(Qt::Key_Tab, Qt::ControlModifier);
            return;
        }
        const int index = Pick(Pages()->count());
        Begin("tab " + QString::number(index));
        ShowPage(index);
    }

    void Type()
    {
        const char* name = PickOf(kFields);
        // Half the time the field's default, so that whole calculations run on what the pool
        // puts into the other fields, not only the first conversion that fails.
        const QString text = Pick(2) == 0 ? DefaultText(name) : PoolText();
        const Qt::Key leaveWith = PickOf<Qt::Key, 3>({Qt::Key_unknown, Qt::Key_Tab, Qt::Key_Return});
        Begin(QString("type '%1' into %2%3").arg(text.left(40), name, LeaveText(leaveWith)));
        Activate(form_);
        TypeInto(Field(name), text, leaveWith);
    }

    void ClickButton()
    {
        const char* name = PickOf(kButtons);
        Begin(QString("click ") + name);
        Activate(form_);
        auto* button = form_->findChild<QAbstractButton*>(name);
        if (!button->isVisible()) ShowPage(QString(name) == "Button3" ? 2 : 1);
        Click(button);
    }

    void MoveSlider()
    {
        const char* name = PickOf(kSliders);
        const int how = Pick(3);
        const int first = Pick(1000);
        const int second = Pick(1000);
        const Qt::Key key = PickOf(kSliderKeys);
        Activate(form_);
        auto* slider = form_->findChild<QAbstractSlider*>(name);
        ShowPage(1);
        if (!slider->isVisible()) return Begin(QString("skip hidden ") + name);
        const bool horizontal = slider->orientation() == Qt::Horizontal;
        const int length = horizontal ? slider->width() : slider->height();
        auto along = [&](int offset) {
            return horizontal ? QPoint(offset, slider->height() / 2) : QPoint(slider->width() / 2, offset);
        };
        switch (how) {
            case 0: {
                const int offset = 2 + first % (length - 4);
                Begin(QString("click %1 at %2").arg(name).arg(offset));
                pressingSlider_ = true;
                Click(slider, along(offset));
                pressingSlider_ = false;
                return;
            }
            case 1: {
                Begin(QString("drag %1").arg(name));
                const QPoint from = slider->mapTo(form_, along(2 + first % (length - 4)));
                const QPoint to = slider->mapTo(form_, along(second % (length + 20) - 10));
                pressingSlider_ = true;
                QTest::mousePress(form_->windowHandle(), Qt::LeftButton, {}, from);
                QTest::mouseMove(form_->windowHandle(), (from + to) / 2);
                QTest::mouseMove(form_->windowHandle(), to);
                QTest::mouseRelease(form_->windowHandle(), Qt::LeftButton, {}, to);
                pressingSlider_ = false;
                ActionDone(QString("drag ") + name);
                return;
            }
            default: {
                Begin(QString("key %1 on %2").arg(KeyName(key), name));
                // Reaching the slider is an action of its own (leaving a field may report).
                if (!slider->hasFocus()) {
                    slider->setFocus(Qt::TabFocusReason);
                    ActionDone(QString("focus to ") + name);
                }
                Key(key);
            }
        }
    }

    void PressKey()
    {
        const Qt::Key key = PickOf(kKeys);
        Activate(form_);
        // Space or Return on a button presses it: only on the two "Calculate" buttons and the
        // duration buttons, never "Exit" or a menu, which would end or leave the window.
        QWidget* focus = QApplication::focusWidget();
        const bool presses = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
        if (presses && focus && IsExitButton(focus)) return Begin("skip pressing " + focus->objectName());
        Begin(QString("key %1 on %2").arg(KeyName(key), focus ? focus->objectName() : "nothing"));
        Key(key);
    }

    // Something done to one control of `controls`, which are in `window`: typed into, moved,
    // switched, pressed, clicked or double-clicked.
    void Drive(QWidget* window, const QList<QWidget*>& controls, const QString& where)
    {
        const int which = Pick(1 << 20);
        const int how = Pick(1 << 20);
        const bool fromPool = Pick(3) != 0;
        const QString text = PoolText();
        const Qt::Key leaveWith = PickOf<Qt::Key, 3>({Qt::Key_unknown, Qt::Key_Tab, Qt::Key_Return});
        const Qt::Key key = PickOf(kSliderKeys);
        if (controls.isEmpty()) return Begin("nothing to drive in " + where);
        QWidget* control = controls[which % controls.size()];
        const QString name = where + " " + (control->objectName().isEmpty() ? control->metaObject()->className()
                                                                             : control->objectName());
        if (auto* field = qobject_cast<QLineEdit*>(control)) {
            // A third of the time what it held when first seen, so that runs go on with good inputs.
            const QString seen = where + " " + field->objectName();
            if (!firstTexts_.contains(seen)) firstTexts_.insert(seen, field->text());
            const QString typed = fromPool ? text : firstTexts_.value(seen);
            Begin(QString("type '%1' into %2%3").arg(typed.left(40), name, LeaveText(leaveWith)));
            TypeInto(field, typed, leaveWith);
        } else if (qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractSpinBox*>(control)) {
            Begin(QString("key %1 on %2").arg(KeyName(key), name));
            control->setFocus(Qt::TabFocusReason);
            ActionDone("focus to " + name);
            Key(key, Qt::NoModifier, window);
        } else if (qobject_cast<QAbstractButton*>(control)) {
            Begin("click " + name);
            Click(control);
        } else {
            // A table or a chart: a cell or a point clicked, double-clicked, or a key on it.
            const QPoint at(how % qMax(1, control->width()), how / 7 % qMax(1, control->height()));
            switch (how % 3) {
                case 0:
                    Begin(QString("click %1 at %2,%3").arg(name).arg(at.x()).arg(at.y()));
                    Click(control, at);
                    break;
                case 1:
                    Begin(QString("double-click %1 at %2,%3").arg(name).arg(at.x()).arg(at.y()));
                    Click(control, at, true);
                    break;
                default: {
                    const Qt::Key onIt = how % 2 ? Qt::Key_Return : key;
                    Begin(QString("key %1 on %2").arg(KeyName(onIt), name));
                    // Reaching it is an action of its own (leaving a field may report).
                    control->setFocus(Qt::TabFocusReason);
                    ActionDone("focus to " + name);
                    Key(onIt, Qt::NoModifier, window);
                }
            }
        }
    }

    // Any page, those added to the original window included, through the controls it holds.
    void DrivePage()
    {
        const int index = Pick(Pages()->count());
        Activate(form_);
        ShowPage(index);
        Drive(form_, ControlsOf(Pages()->widget(index)), "page " + QString::number(index));
    }

    // The windows open beside the main one (risk, sweep, Compare, the yearly table...), in the
    // order they were made.
    QList<QWidget*> OpenWindows() const
    {
        QList<QWidget*> open;
        for (QWidget* widget : form_->findChildren<QWidget*>())
            if (widget->isWindow() && widget->isVisible() && !qobject_cast<QDialog*>(widget) &&
                !qobject_cast<QMenu*>(widget))
                open << widget;
        return open;
    }

    void DriveWindow()
    {
        const int which = Pick(1 << 20);
        const QList<QWidget*> open = OpenWindows();
        if (open.isEmpty()) {
            Drive(form_, {}, "no window");
            return;
        }
        QWidget* window = open[which % open.size()];
        Activate(window);
        Drive(window, ControlsOf(window), window->metaObject()->className());
    }

    // Closed as its title bar's button closes it, whatever it is doing; half the time just after
    // one of its buttons was pressed, so that a run it starts is cut short.
    void CloseWindow()
    {
        const int which = Pick(1 << 20);
        const bool pressFirst = Pick(2) == 0;
        const int button = Pick(1 << 20);
        const QList<QWidget*> open = OpenWindows();
        if (open.isEmpty()) return Begin("no window to close");
        QWidget* window = open[which % open.size()];
        QList<QAbstractButton*> buttons;
        // Disabled ones too (a click on one does nothing): which are enabled depends on how far a
        // run has come, and the choice must not.
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (b->isVisible()) buttons << b;
        const QString name = window->metaObject()->className();
        if (pressFirst && !buttons.isEmpty()) {
            QAbstractButton* pressed = buttons[button % buttons.size()];
            Begin(QString("click %1 %2, then close it").arg(name, pressed->objectName()));
            Activate(window);
            Click(pressed);
        } else {
            Begin("close " + name);
        }
        window->close();
        ActionDone("close " + name);
    }

    // The menu's commands that open windows and pin, by their keys.
    void Command()
    {
        struct Shortcut {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        static const Shortcut kCommands[] = {{Qt::Key_R, Qt::ControlModifier, "Ctrl+R (risk)"},
                                             {Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+W (sweep)"},
                                             {Qt::Key_M, Qt::ControlModifier, "Ctrl+M (Compare)"},
                                             {Qt::Key_D, Qt::ControlModifier, "Ctrl+D (pin)"},
                                             {Qt::Key_D, Qt::ControlModifier, "Ctrl+D (pin)"}};
        const Shortcut& command = PickOf(kCommands);
        Begin(command.name);
        Activate(form_);
        Key(command.key, command.modifiers);
    }

    // Ctrl+Z, in the main window: what the Steam Field page's Apply wrote is put back.
    void Undo()
    {
        Begin("Ctrl+Z");
        Activate(form_);
        Key(Qt::Key_Z, Qt::ControlModifier);
    }

    // Ctrl+O on a file that holds the project as it is with many pins.
    void OpenPins()
    {
        const int count = qMin(PickOf(kPinCounts), mostPins_);
        Begin(QString("Ctrl+O: the project with %1 pins").arg(count));
        ProjectDocument document = host_->document();
        document.scenarios.clear();
        PinCurrentCase(document, "Pin 1");
        const PinnedScenario pin = document.scenarios.front();
        for (int i = 2; i <= count; ++i) {
            document.scenarios.push_back(pin);
            document.scenarios.back().name = "Pin " + std::to_string(i);
        }
        openPath_ = folder_ + "/pins" + QString::number(count) + ".ventaro";
        if (WriteProjectFile(openPath_, document)) return Fail("the pinned project could not be written");
        Activate(form_);
        Key(Qt::Key_O, Qt::ControlModifier);
    }

    void Check(const QString& step)
    {
        if (!form_) return Fail("the window was destroyed at: " + step);
        if (!form_->isVisible()) Fail("the window closed at: " + step);
        for (int year = 1; year <= 8; ++year)
            if (form_->findChild<QSlider*>("TrackBar" + QString::number(year))->value() == 17)
                Fail("a year slider rests at its bottom end");
        if (!form_->findChild<QAbstractButton*>("Button3")->isEnabled())
            Fail("the exploration Calculate is disabled");
    }

    // Every message is one the program can give; a conversion message quotes, as typed, what an
    // input holds as it is reported.
    void Reported(const ErrorReportText& report)
    {
        const QString& text = report.text;
        messages_ << text;
        reports_ << text + " / " + report.informative;
        // The box runs an event loop while it is read: timers and queued events go on meanwhile.
        // Some reports shown while a slider is pressed are read for longer, long enough for a
        // scroll bar's arrow to start repeating if the press behind the box were still on.
        const bool slowly =
            pressingSlider_ && QGuiApplication::mouseButtons() != Qt::NoButton && answer_ % 5 == 0;
        QEventLoop reading;
        QTimer::singleShot(slowly ? 600 : 5, &reading, &QEventLoop::quit);
        reading.exec();
        QString quoted;
        // The original window's messages are known whole; those of the pages and windows added
        // to it at least speak to the user.
        if (!IsKnownMessage(text, quoted)) {
            if (ownWindow_ || IsLibraryMessage(text)) Fail("a message the program cannot give: " + text);
        }
        else if (!quoted.isNull() && !QuotesAnInput(quoted))
            Fail("a conversion message quoting no input's text: " + text);
    }

    // The text a conversion message quotes is what an input holds now, as typed.
    bool QuotesAnInput(const QString& quoted) const
    {
        for (const QLineEdit* field : form_->findChildren<QLineEdit*>())
            if (field->text() == quoted) return true;
        for (const char* name : {"Label1", "Label2", "Label3", "Label4"})
            if (form_->findChild<QLabel*>(name)->text() == quoted) return true;
        return false;
    }
    void ExpectDefaultFigures()
    {
        auto* chart1 = form_->findChild<CashFlowChart*>("Chart1");
        auto* chart2 = form_->findChild<CashFlowChart*>("Chart2");
        const std::pair<QString, QString> texts[] = {
            {chart1->title()->text(), " Internal Rate of Return 8.63 percent, without new exploration"},
            {chart1->foot()->text(), "Total investment 220 M USD"},
            {chart2->title()->text(), " Internal Rate of Return 7.86 percent, with one exploration"},
            {chart2->foot()->text(), "Exploration cycle 16 years"},
            {form_->findChild<QLabel*>("Label1")->text(), "4"},
            {form_->findChild<QLabel*>("Label4")->text(), "7"}};
        for (const auto& [shown, expected] : texts)
            if (shown != expected)
                Fail(QString("after the defaults: '%1' instead of '%2'").arg(shown, expected));
        for (const CashFlowChart* chart : {chart1, chart2}) {
            if (chart->bars()->data()->size() != 36) Fail("after the defaults: not 36 bars");
            if (chart->leftAxis()->range() != QCPRange(-80, 30) ||
                chart->bottomAxis()->range() != QCPRange(0, 40))
                Fail("after the defaults: axes not -80..30 and 0..40");
        }
    }

    std::mt19937_64 random_;
    QStringList pool_;
    QString folder_;                       // where the files of the sequence go
    int mostPins_;
    QPointer<TForm1> form_;
    MainWindowHost* host_ = nullptr;       // owned by the window
    ReportSink previousSink_;
    FileChooser previousChooser_;
    UnsavedQuestion previousUnsaved_;
    NameQuestion previousName_;
    CaseQuestion previousCase_;
    QTimer watchdog_;
    QStringList messages_;
    QStringList reports_;  // each message with the input it names, as its box's informative line
    int actionStart_ = 0;  // the first message of the action under way
    bool pressingSlider_ = false;
    bool ownWindow_ = true;  // the step acts on the original window's controls
    unsigned answer_ = 0;    // the step's answer to any question it raises
    QString openPath_;       // the file Ctrl+O opens
    QHash<QString, QString> firstTexts_;  // a field's text when first typed into, by where and name
    QStringList steps_;
    QString failure_;
};

}  // namespace

SequenceResult RunSequence(uint64_t seed, int steps, const FuzzOptions& options)
{
    Sequence sequence(seed, options);
    bool open = true;
    for (int step = 0; step < steps && open && sequence.failure().isEmpty() && !options.deadline.hasExpired(); ++step)
        open = sequence.Step();
    if (open && sequence.failure().isEmpty()) {
        sequence.CalculateDefaults();
        sequence.Quit();
    }
    return {sequence.failure(), sequence.steps()};
}

}  // namespace ventaro::fuzz
