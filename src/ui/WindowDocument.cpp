// The window's inputs as a project document, and a document shown in the window: what saving
// writes and what opening a file sets.
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "ErrorReport.h"
#include "TypedValues.h"
#include "Unit1.h"
#include "status/CalculationStatus.h"
#include "ui_Unit1.h"

namespace ventaro {
namespace {

// Ties one row of the document to its four controls. The pointer to member lets CurrentDocument
// read and ShowDocument write through the same table, so a row added to Rows is both saved and
// loaded.
struct RowControls {
    ValueRow ProjectDocument::*row;
    QLineEdit* min;
    QLineEdit* max;
    QScrollBar* slider;
    AutoSizeLabel* value;
};

struct FieldControl {
    std::string ProjectDocument::*text;
    QLineEdit* field;
};

// The order matters beyond this table: KeepTypedValues hands the rows over in this order and later
// finds a row again by its index here.
std::array<RowControls, 4> Rows(const Ui::TForm1& ui)
{
    return {{{&ProjectDocument::investment, ui.Edit1, ui.Edit2, ui.ScrollBar1, ui.Label1},
             {&ProjectDocument::omCost, ui.Edit3, ui.Edit4, ui.ScrollBar2, ui.Label2},
             {&ProjectDocument::elecPrice, ui.Edit5, ui.Edit6, ui.ScrollBar3, ui.Label3},
             {&ProjectDocument::makeUpCost, ui.Edit7, ui.Edit8, ui.ScrollBar4, ui.Label4}}};
}

// Edit17 and Edit18, which FormCreate also fills, are not in this table, so their texts are
// neither read into a document nor set from one.
std::array<FieldControl, 8> Fields(const Ui::TForm1& ui)
{
    return {{{&ProjectDocument::wellsPerCampaign, ui.Edit15},
             {&ProjectDocument::yearsBetweenCampaigns, ui.Edit13},
             {&ProjectDocument::capacity, ui.Edit9},
             {&ProjectDocument::capacityFactor, ui.Edit10},
             {&ProjectDocument::taxRate, ui.Edit14},
             {&ProjectDocument::commercialPeriod, ui.Edit11},
             {&ProjectDocument::explorationPortion, ui.Edit12},
             {&ProjectDocument::maxExplorationCost, ui.Edit16}}};
}

std::array<QSlider*, 8> YearSliders(const Ui::TForm1& ui)
{
    return {ui.TrackBar1, ui.TrackBar2, ui.TrackBar3, ui.TrackBar4,
            ui.TrackBar5, ui.TrackBar6, ui.TrackBar7, ui.TrackBar8};
}

// Construction years 6, 7 and 8 in the order of their buttons.
std::array<QRadioButton*, 3> DurationButtons(const Ui::TForm1& ui)
{
    return {ui.RadioButton1, ui.RadioButton2, ui.RadioButton3};
}
// Turns years into a button index and back: 7 years is index 1, RadioButton2.
constexpr int kShortestDuration = 6;

std::string TextOf(const QLineEdit& field) { return field.text().toStdString(); }
std::string TextOf(const QLabel& label) { return label.text().toStdString(); }
void SetText(QLineEdit& field, const std::string& text) { field.setText(QString::fromStdString(text)); }

}  // namespace

ProjectDocument TForm1::CurrentDocument() const
{
    ProjectDocument document = kept_;
    // The value's text is taken as well as the slider's position, because the label may hold a
    // figure that the position does not give.
    for (const RowControls& row : Rows(*ui))
        document.*row.row = {TextOf(*row.min), TextOf(*row.max), row.slider->value(), TextOf(*row.value)};
    for (const FieldControl& field : Fields(*ui)) document.*field.text = TextOf(*field.field);
    const auto buttons = DurationButtons(*ui);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // With no button checked, the years from kept_ stand.
        if (buttons[i]->isChecked()) document.constructionYears = kShortestDuration + static_cast<int>(i);
    }
    const auto sliders = YearSliders(*ui);
    for (std::size_t i = 0; i < sliders.size(); ++i) document.yearSliders[i] = sliders[i]->value();
    return document;
}

// The document's constructionYears must be 6, 7 or 8, as it picks a button by index without a
// check. For 7, selected is 1: RadioButton2 is checked and only the seventh year slider is added
// to the first six.
void TForm1::ShowDocument(const ProjectDocument& document)
{
    kept_ = document;
    {
        // Every control takes its state at once; no handler runs for any of them.
        std::vector<std::optional<QSignalBlocker>> blockers;
        // A control must be blocked before it is set, and stays blocked until the vector leaves
        // this scope. The value labels are not blocked, so their textShown still goes out.
        const auto block = [&blockers](QObject* control) { blockers.emplace_back(control); };
        for (const RowControls& row : Rows(*ui)) {
            block(row.min);
            block(row.max);
            block(row.slider);
            SetText(*row.min, (document.*row.row).min);
            SetText(*row.max, (document.*row.row).max);
            row.slider->setValue((document.*row.row).position);
            row.value->setText(QString::fromStdString((document.*row.row).value));
        }
        for (const FieldControl& field : Fields(*ui)) {
            block(field.field);
            SetText(*field.field, document.*field.text);
        }
        const auto sliders = YearSliders(*ui);
        for (std::size_t i = 0; i < sliders.size(); ++i) {
            block(sliders[i]);
            sliders[i]->setValue(document.yearSliders[i]);
        }
        const auto buttons = DurationButtons(*ui);
        // All three are blocked before one is checked, since checking one unchecks another, which
        // would signal too.
        for (QRadioButton* button : buttons) block(button);
        const int selected = document.constructionYears - kShortestDuration;
        buttons[selected]->setChecked(true);
        // As the duration button's own handler leaves them.
        ShowYearSliders(selected >= 1, selected >= 2);
    }
    typedValues_->Shown();
    // As start-up calculates; an error is reported and the texts stay as set. The status bar
    // follows as after a click on "Calculate".
    const bool succeeded = RunGuarded([this] {
        // An error here leaves the guarded call at once, so the second handler is then skipped.
        Button1Click();
        Button3Click();
    });
    status_->ended(CalculationStatus::Calculation::Project, succeeded, state_);
    // The blocked controls announced nothing, so listeners are told once here, even when the
    // calculation failed: the inputs have changed either way.
    emit InputsChanged();
    TellCalculated(succeeded);
}

// A document's figure that its slider does not give stays as the focus passes its row's limits.
void TForm1::KeepTypedValues()
{
    std::vector<TypedValues::Row> rows;
    for (const RowControls& row : Rows(*ui)) rows.push_back({row.min, row.max, row.slider, row.value});
    // Must be set before a slider or limit handler runs, because ShowSliderValue calls Keep
    // through this pointer. The callback is guarded since a limit that does not read makes
    // ShowSliderValue throw.
    typedValues_ = new TypedValues(
        std::move(rows),
        [this](std::size_t index) {
            const RowControls row = Rows(*ui)[index];
            RunGuarded([&] { ShowSliderValue(*row.slider, *row.min, *row.max, *row.value); });
        },
        this);
}

void TForm1::AmendDocument(const std::function<void(ProjectDocument&)>& change)
{
    // The change sees kept_, not the window: if 55 was shown and the user has typed 60 in Edit9,
    // it still finds 55 there. Nothing is recalculated.
    change(kept_);
    emit InputsChanged();
}

}  // namespace ventaro
