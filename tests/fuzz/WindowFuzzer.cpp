#include "WindowFuzzer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSlider>
#include <QTabBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <random>
#include <vector>

#include "Application.h"
#include "CashFlowChart.h"
#include "CompareWindow.h"
#include "ErrorReport.h"
#include "KnownMessages.h"
#include "MainWindowHost.h"
#include "NameQuestion.h"
#include "RiskWindow.h"
#include "SweepWindow.h"
#include "Unit1.h"
#include "menu/ProjectMenu.h"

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

const char* const kFields[] = {"Edit1", "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit7",  "Edit8",
                               "Edit9", "Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Edit15", "Edit16"};
const char* const kButtons[] = {"Button1", "Button3", "RadioButton1", "RadioButton2", "RadioButton3"};
const char* const kSliders[] = {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4",
                                "TrackBar1",  "TrackBar2",  "TrackBar3",  "TrackBar4",
                                "TrackBar5",  "TrackBar6",  "TrackBar7",  "TrackBar8"};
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
const Default kDefaults[] = {{"Edit1", "4"},     {"Edit2", "5.5"},   {"Edit3", "0.008"}, {"Edit4", "0.01"},
                             {"Edit5", "0.09"},  {"Edit6", "0.1"},   {"Edit7", "7"},     {"Edit8", "9"},
                             {"Edit9", "55"},    {"Edit10", "0.95"}, {"Edit11", "30"},   {"Edit13", "5"},
                             {"Edit14", "0.34"}, {"Edit15", "2"}};
const int kDefaultYearPositions[] = {16, 14, 14, 3, 0, 3, 16, 16};

QString DefaultText(const QString& field)
{
    if (field == "Edit12") return "0.1";
    if (field == "Edit16") return "35";
    for (const Default& entry : kDefaults)
        if (field == entry.field) return entry.text;
    return {};
}

class Sequence {
public:
    explicit Sequence(uint64_t seed) : random_(seed), pool_(TextPool())
    {
        previousSink_ = SetErrorSink([this](const QString&, const QString& text) { Reported(text); });
        // A pin's name is asked for: a name, or the question cancelled.
        previousName_ = SetNameQuestion([this](const QString&, const QString& proposed) -> std::optional<QString> {
            if (Pick(4) == 0) return std::nullopt;
            return Pick(2) == 0 ? proposed : pool_[Pick(static_cast<int>(pool_.size()))];
        });
        QObject::connect(&watchdog_, &QTimer::timeout, &watchdog_, [this] { CloseDialogs(); });
        watchdog_.start(50);
        form_ = std::make_unique<TForm1>();
        RunGuarded([this] { form_->FormCreate(); });
        // Every page and window the program has, as its composition root wires them.
        AddWindows(*new MainWindowHost(*form_));
        form_->show();
        form_->activateWindow();
        QApplication::setActiveWindow(form_.get());
        if (!QTest::qWaitForWindowActive(form_.get())) Fail("the window did not become active");
        Check("start-up");
    }

    ~Sequence()
    {
        form_.reset();  // with whatever windows are open and running
        SetNameQuestion(previousName_);
        SetErrorSink(previousSink_);
    }

    void Step()
    {
        messages_.clear();
        actionStart_ = 0;
        QString step;
        switch (Pick(11)) {
            case 0:
                step = SwitchTab();
                break;
            case 1:
            case 2:
                step = Type();
                break;
            case 3:
                step = ClickButton();
                break;
            case 4:
            case 5:
                step = MoveSlider();
                break;
            case 6:
            case 7:
                step = PressKey();
                break;
            case 8:
                step = TypeOnOtherPage();
                break;
            case 9:
                step = ClickOnOtherPage();
                break;
            default:
                step = DriveWindows();
                break;
        }
        freeMessages_ = false;
        QCoreApplication::processEvents();
        steps_ << step;
        Check(step);
    }

    // Every default typed back, then the project "Calculate": the default figures, no message.
    void CalculateDefaults()
    {
        messages_.clear();
        actionStart_ = 0;
        ActivateMain();
        ShowPage(1);
        // Twice: while another field still holds no number, a report may take the focus to it.
        for (int pass = 0; pass < 2; ++pass)
            for (const Default& entry : kDefaults) TypeInto(Field(entry.field), entry.text, Qt::Key_Tab);
        for (const char* name : {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4"}) {
            auto* bar = form_->findChild<QScrollBar*>(name);
            bar->setFocus(Qt::TabFocusReason);
            Key(Qt::Key_Home);
        }
        Click(form_->findChild<QAbstractButton*>("RadioButton1"));
        for (int year = 1; year <= 8; ++year)
            form_->findChild<QSlider*>("TrackBar" + QString::number(year))
                ->setValue(kDefaultYearPositions[year - 1]);
        ShowPage(2);
        TypeInto(Field("Edit12"), "0.1", Qt::Key_Tab);
        TypeInto(Field("Edit16"), "35", Qt::Key_Tab);
        ShowPage(1);
        messages_.clear();  // restoring a row reports while its other limit is still bad
        actionStart_ = 0;
        Click(form_->findChild<QAbstractButton*>("Button1"));
        QCoreApplication::processEvents();
        steps_ << "defaults typed back, Calculate";
        if (!messages_.isEmpty()) Fail("the default calculation reported: " + messages_.join(" | "));
        QCoreApplication::processEvents();
        ExpectDefaultFigures();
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

    QWindow* Window() const { return form_->windowHandle(); }
    QLineEdit* Field(const char* name) const { return form_->findChild<QLineEdit*>(name); }
    QTabWidget* Pages() const { return form_->findChild<QTabWidget*>("PageControl1"); }
    QPoint InWindow(const QWidget* widget, QPoint local) const { return widget->mapTo(form_.get(), local); }

    void Fail(const QString& what)
    {
        if (failure_.isEmpty()) failure_ = what;
    }

    // A modal dialog must never open (every message goes to the recorder), but for the questions
    // the program asks on purpose, which are answered at random; a popup is closed.
    void CloseDialogs()
    {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->objectName() == "ChooseCampaign") {
            const char* const answers[] = {"ApplyClosest", "ApplyNeverShort"};
            if (auto* answer = modal->findChild<QAbstractButton*>(PickOf(answers)); answer && Pick(4) != 0)
                answer->click();
            else
                qobject_cast<QDialog*>(modal)->reject();
            return;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            Fail("a modal dialog opened: " + modal->windowTitle());
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    // One user action may give one message at most: a runaway would give several. Turning to a
    // newer page may tell of the field left and of the page's own input.
    void ActionDone(const QString& action)
    {
        if (messages_.size() - actionStart_ > (FreeMessages() ? 2 : 1))
            Fail(QString("%1 messages from one action (%2): %3")
                     .arg(messages_.size() - actionStart_)
                     .arg(action, messages_.mid(actionStart_).join(" | ")));
        actionStart_ = messages_.size();
    }

    void Click(QWidget* widget, QPoint local = {})
    {
        if (local.isNull()) local = widget->rect().center();
        QTest::mouseClick(Window(), Qt::LeftButton, {}, InWindow(widget, local));
        ActionDone("click on " + widget->objectName());
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Window(), key, modifiers);
        ActionDone("key " + KeyName(key));
    }

    void ShowPage(int index)
    {
        if (Pages()->currentIndex() == index) return;
        // A newer page shown tells of its own inputs, beside what the field left tells.
        const QString name = Pages()->widget(index)->objectName();
        if (name != "TabSheet2" && name != "TabSheet3") freeMessages_ = true;
        QTabBar* bar = Pages()->tabBar();
        Click(bar, bar->tabRect(index).center());
    }

    // A field on another page is reached by turning to that page first, as a user would.
    void TypeInto(QLineEdit* field, const QString& text, Qt::Key leaveWith)
    {
        for (int page = 0; page < Pages()->count(); ++page)
            if (Pages()->widget(page)->isAncestorOf(field)) ShowPage(page);
        Click(field);
        Key(Qt::Key_A, Qt::ControlModifier);
        field->selectAll();  // the click may have given the focus to a field that was reported
        // Key by key where keys can say it; pasted where they cannot (long or beyond Latin-1).
        if (text.size() <= 40 && QString::fromLatin1(text.toLatin1()) == text)
            QTest::keyClicks(field, text);
        else
            field->insert(text);
        ActionDone("typing into " + field->objectName());
        if (leaveWith != Qt::Key_unknown) Key(leaveWith);
    }

    QString SwitchTab()
    {
        if (Pick(3) == 0) {
            Key(Qt::Key_Tab, Qt::ControlModifier);
            return "Ctrl+Tab";
        }
        const int index = Pick(Pages()->count());
        ShowPage(index);
        return "tab " + QString::number(index);
    }

    QString Type()
    {
        const char* name = PickOf(kFields);
        // Half the time the field's default, so that whole calculations run on what the pool
        // puts into the other fields, not only the first conversion that fails.
        const QString text = Pick(2) == 0 ? DefaultText(name) : pool_[Pick(static_cast<int>(pool_.size()))];
        const Qt::Key leaveWith = PickOf<Qt::Key, 3>({Qt::Key_unknown, Qt::Key_Tab, Qt::Key_Return});
        TypeInto(Field(name), text, leaveWith);
        return QString("type '%1' into %2%3")
            .arg(text.left(40), name,
                 leaveWith == Qt::Key_Tab      ? ", Tab"
                 : leaveWith == Qt::Key_Return ? ", Return"
                                               : "");
    }

    QString ClickButton()
    {
        const char* name = PickOf(kButtons);
        auto* button = form_->findChild<QAbstractButton*>(name);
        if (!button->isVisible()) ShowPage(QString(name) == "Button3" ? 2 : 1);
        Click(button);
        return QString("click ") + name;
    }

    QString MoveSlider()
    {
        const char* name = PickOf(kSliders);
        auto* slider = form_->findChild<QAbstractSlider*>(name);
        ShowPage(1);
        if (!slider->isVisible()) return QString("skip hidden ") + name;
        const bool horizontal = slider->orientation() == Qt::Horizontal;
        const int length = horizontal ? slider->width() : slider->height();
        auto along = [&](int offset) {
            return horizontal ? QPoint(offset, slider->height() / 2) : QPoint(slider->width() / 2, offset);
        };
        switch (Pick(3)) {
            case 0: {
                const int offset = 2 + Pick(length - 4);
                pressingSlider_ = true;
                Click(slider, along(offset));
                pressingSlider_ = false;
                return QString("click %1 at %2").arg(name).arg(offset);
            }
            case 1: {
                const QPoint from = InWindow(slider, along(2 + Pick(length - 4)));
                const QPoint to = InWindow(slider, along(Pick(length + 20) - 10));
                pressingSlider_ = true;
                QTest::mousePress(Window(), Qt::LeftButton, {}, from);
                QTest::mouseMove(Window(), (from + to) / 2);
                QTest::mouseMove(Window(), to);
                QTest::mouseRelease(Window(), Qt::LeftButton, {}, to);
                pressingSlider_ = false;
                ActionDone(QString("drag ") + name);
                return QString("drag %1").arg(name);
            }
            default: {
                // Reaching the slider is an action of its own (leaving a field may report).
                if (!slider->hasFocus()) {
                    slider->setFocus(Qt::TabFocusReason);
                    ActionDone(QString("focus to ") + name);
                }
                const Qt::Key key = PickOf(kSliderKeys);
                Key(key);
                return QString("key %1 on %2").arg(KeyName(key), name);
            }
        }
    }

    QString PressKey()
    {
        const Qt::Key key = PickOf(kKeys);
        // Space or Return on a button presses it: only on the two "Calculate" buttons and the
        // duration buttons, never "Exit" or a menu, which would end or leave the window.
        QWidget* focus = QApplication::focusWidget();
        const bool presses = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
        if (presses && qobject_cast<QAbstractButton*>(focus)) {
            bool allowed = false;
            for (const char* name : kButtons) allowed = allowed || focus->objectName() == name;
            if (!allowed) return "skip pressing " + focus->objectName();
        }
        Key(key);
        return QString("key %1 on %2").arg(KeyName(key), focus ? focus->objectName() : "nothing");
    }

    // On a newer page, or with a window open that may report when its run ends.
    bool FreeMessages() const
    {
        return freeMessages_ || Open<CompareWindow>() || Open<RiskWindow>() || Open<SweepWindow>();
    }

    void ActivateMain()
    {
        form_->activateWindow();
        QApplication::setActiveWindow(form_.get());
    }

    // The pages other than the first three (Steam Field, Value, and any added later).
    std::vector<int> OtherPages() const
    {
        std::vector<int> pages;
        for (int page = 0; page < Pages()->count(); ++page) {
            const QString name = Pages()->widget(page)->objectName();
            if (name != "TabSheet2" && name != "TabSheet3") pages.push_back(page);
        }
        return pages;
    }

    template <typename Control>
    std::vector<Control*> Usable(const QWidget& parent) const
    {
        std::vector<Control*> usable;
        for (Control* control : parent.findChildren<Control*>())
            if (control->isVisible() && control->isEnabled()) usable.push_back(control);
        return usable;
    }

    QString TypeOnOtherPage()
    {
        freeMessages_ = true;
        const std::vector<int> pages = OtherPages();
        if (pages.empty()) return "no other page";
        ActivateMain();
        const int page = pages[static_cast<std::size_t>(Pick(static_cast<int>(pages.size())))];
        ShowPage(page);
        std::vector<QLineEdit*> fields;
        for (QLineEdit* field : Usable<QLineEdit>(*Pages()->widget(page)))
            if (!field->isReadOnly()) fields.push_back(field);
        if (fields.empty()) return "no field on page " + QString::number(page);
        QLineEdit* field = fields[static_cast<std::size_t>(Pick(static_cast<int>(fields.size())))];
        const QString text = pool_[Pick(static_cast<int>(pool_.size()))];
        const Qt::Key leaveWith = PickOf<Qt::Key, 3>({Qt::Key_unknown, Qt::Key_Tab, Qt::Key_Return});
        TypeInto(field, text, leaveWith);
        return QString("type '%1' into %2 on page %3").arg(text.left(40), field->objectName()).arg(page);
    }

    // A button of another page, but one that asks for a file ("…"); Apply to Project among them.
    QString ClickOnOtherPage()
    {
        freeMessages_ = true;
        const std::vector<int> pages = OtherPages();
        if (pages.empty()) return "no other page";
        ActivateMain();
        const int page = pages[static_cast<std::size_t>(Pick(static_cast<int>(pages.size())))];
        ShowPage(page);
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* button : Usable<QAbstractButton>(*Pages()->widget(page)))
            if (!button->text().contains(QChar(0x2026))) buttons.push_back(button);
        if (buttons.empty()) return "no button on page " + QString::number(page);
        QAbstractButton* button = buttons[static_cast<std::size_t>(Pick(static_cast<int>(buttons.size())))];
        Click(button);
        return QString("click %1 on page %2").arg(button->objectName()).arg(page);
    }

    void Trigger(const QString& command)
    {
        for (QAction* action : form_->Menu().menu()->actions())
            if (action->text().remove('&') == command) action->trigger();
        ActionDone(command);
    }

    template <typename Window>
    Window* Open() const
    {
        auto* window = form_->findChild<Window*>();
        return window && window->isVisible() ? window : nullptr;
    }

    QPushButton* Button(QWidget& window, const char* name) const
    {
        auto* button = window.findChild<QPushButton*>(name);
        return button && button->isVisible() && button->isEnabled() ? button : nullptr;
    }

    // The windows beside the main one: pins, Compare and its buttons, a small risk run, a sweep,
    // Undo of an Apply, and a window closed while it runs.
    QString DriveWindows()
    {
        freeMessages_ = true;
        switch (Pick(8)) {
            case 0:
                Trigger("Pin scenario…");
                return "Pin scenario";
            case 1:
                Trigger("Compare…");
                return "Compare";
            case 2: {
                auto* compare = Open<CompareWindow>();
                auto* table = compare ? compare->findChild<QTableWidget*>("comparisonTable") : nullptr;
                if (!table || table->columnCount() == 0) return "no pin to choose";
                const int column = Pick(table->columnCount());
                table->selectColumn(column);
                const char* const buttons[] = {"openCaseButton", "renameCaseButton", "removeCaseButton"};
                const char* name = PickOf(buttons);
                if (QPushButton* button = Button(*compare, name)) button->click();
                ActionDone(name);
                return QString("%1 on pin %2").arg(name).arg(column);
            }
            case 3: {
                auto* risk = Open<RiskWindow>();
                if (!risk) {
                    Trigger("Risk…");
                    return "Risk";
                }
                risk->findChild<QSpinBox*>("drawsBox")->setValue(100 + 100 * Pick(5));
                const char* name = Pick(3) == 0 ? "cancelButton" : "runButton";
                if (QPushButton* button = Button(*risk, name)) button->click();
                ActionDone(name);
                return QString("risk %1").arg(name);
            }
            case 4: {
                auto* sweep = Open<SweepWindow>();
                if (!sweep) {
                    Trigger("Sweep…");
                    return "Sweep";
                }
                const char* name = Pick(3) == 0 ? "cancelButton" : "runButton";
                if (QPushButton* button = Button(*sweep, name)) button->click();
                ActionDone(name);
                return QString("sweep %1").arg(name);
            }
            case 5: {
                QWidget* windows[] = {Open<CompareWindow>(), Open<RiskWindow>(), Open<SweepWindow>()};
                QWidget* window = windows[Pick(3)];
                if (!window) return "no window to close";
                window->close();
                ActionDone("close " + window->objectName());
                return "close " + window->objectName();
            }
            default:
                ActivateMain();
                Key(Qt::Key_Z, Qt::ControlModifier);
                return "Undo";
        }
    }

    void Check(const QString& step)
    {
        if (!form_->isVisible()) Fail("the window closed at: " + step);
        for (int year = 1; year <= 8; ++year)
            if (form_->findChild<QSlider*>("TrackBar" + QString::number(year))->value() == 17)
                Fail("a year slider rests at its bottom end");
        if (!form_->findChild<QAbstractButton*>("Button3")->isEnabled())
            Fail("the exploration Calculate is disabled");
    }

    // Every message is one the program can give; a conversion message quotes, as typed, what an
    // input holds as it is reported.
    void Reported(const QString& text)
    {
        messages_ << text;
        // The box runs an event loop while it is read: timers and queued events go on meanwhile.
        // Some reports shown while a slider is pressed are read for longer, long enough for a
        // scroll bar's arrow to start repeating if the press behind the box were still on.
        const bool slowly =
            pressingSlider_ && QGuiApplication::mouseButtons() != Qt::NoButton && Pick(5) == 0;
        QEventLoop reading;
        QTimer::singleShot(slowly ? 600 : 5, &reading, &QEventLoop::quit);
        reading.exec();
        QString quoted;
        // The newer pages and windows name the input in their own words.
        if (FreeMessages()) return;
        if (!IsKnownMessage(text, quoted))
            Fail("a message the program cannot give: " + text);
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
    std::unique_ptr<TForm1> form_;
    ErrorSink previousSink_;
    NameQuestion previousName_;
    bool freeMessages_ = false;  // the action is on a page or window with messages of its own
    QTimer watchdog_;
    QStringList messages_;
    int actionStart_ = 0;  // the first message of the action under way
    bool pressingSlider_ = false;
    QStringList steps_;
    QString failure_;
};

}  // namespace

SequenceResult RunSequence(uint64_t seed, int steps)
{
    Sequence sequence(seed);
    for (int step = 0; step < steps && sequence.failure().isEmpty(); ++step) sequence.Step();
    if (sequence.failure().isEmpty()) sequence.CalculateDefaults();
    return {sequence.failure(), sequence.steps()};
}

}  // namespace ventaro::fuzz
