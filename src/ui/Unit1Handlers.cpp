// What each handler does. Unit1.cpp wires the events to them; a handler that calls another does
// so directly, so an error anywhere ends the outermost one at that step, and what earlier steps
// stored or drew stays.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>

#include <optional>
#include <utility>

#include "CalcError.h"
#include "CashFlowChart.h"
#include "DeferredListing.h"
#include "ErrorContext.h"
#include "Presentation.h"
#include "SliderValue.h"
#include "TypedValues.h"
#include "Unit1.h"
#include "numtext.h"
#include "status/BusyNotice.h"
#include "ui_Unit1.h"

namespace ventaro {
namespace {

// The notice ends with a blank; the hint after it is 53 characters long.
constexpr const char* kStatusNotice = "Ventaro, geothermal project economics. ";
constexpr const char* kStatusHint = "Move a slider or type a figure, then press Calculate.";

// The year sliders' own bottom end; no year may rest there, as it would weigh nothing.
constexpr int kYearSliderBottom = 17;

QString General(long double value) { return QString::fromStdString(FormatGeneral(value)); }

double ReadLimit(const QLineEdit& field) { return ventaro::ReadLimit(field.text().toStdString()); }

QString SliderValue(const QScrollBar& slider, double low, double high)
{
    return QString::fromStdString(SliderValueText(slider.value(), slider.maximum(), low, high));
}

// A row's first value comes from its built-in limits, not from the texts just written.
void SetUpValueRow(QLineEdit& lowField, QLineEdit& highField, QScrollBar& slider, AutoSizeLabel& value,
                   double low, double high)
{
    lowField.setText(General(low));
    highField.setText(General(high));
    slider.setMinimum(0);
    slider.setMaximum(10);
    value.setText(SliderValue(slider, low, high));
}

}  // namespace

void TForm1::EnableCalculate() { ui->Button1->setEnabled(true); }

void TForm1::ShowSliderValue(const QScrollBar& slider, QLineEdit& low, QLineEdit& high, AutoSizeLabel& value)
{
    ErrorStep step([&low] { return InputContext(low); });
    const double lowLimit = ReadLimit(low);
    step.next([&high] { return InputContext(high); });
    const double highLimit = ReadLimit(high);
    step.next("while working out the slider's value");
    if (!typedValues_->Keep(value)) value.setText(SliderValue(slider, lowLimit, highLimit));
    EnableCalculate();
}

void TForm1::KeepYearSliderAboveBottom(QSlider& slider)
{
    if (slider.value() == kYearSliderBottom)
        slider.setValue(kYearSliderBottom - 1);  // runs this handler again
    EnableCalculate();
}

void TForm1::ShowYearSliders(bool seventh, bool eighth)
{
    ui->TrackBar7->setVisible(seventh);
    ui->TrackBar8->setVisible(eighth);
    ui->Label6->setVisible(seventh);
    ui->Label7->setVisible(eighth);
    EnableCalculate();
}

void TForm1::FormCreate()
{
    ui->StatusBar1->showMessage(QString(kStatusNotice) + kStatusHint);
    SetUpValueRow(*ui->Edit1, *ui->Edit2, *ui->ScrollBar1, *ui->Label1, 4, 5.5);
    SetUpValueRow(*ui->Edit3, *ui->Edit4, *ui->ScrollBar2, *ui->Label2, 0.008, 0.01);
    SetUpValueRow(*ui->Edit5, *ui->Edit6, *ui->ScrollBar3, *ui->Label3, 0.09, 0.1);
    SetUpValueRow(*ui->Edit7, *ui->Edit8, *ui->ScrollBar4, *ui->Label4, 7, 9);
    ui->RadioButton1->setText("6 years");
    ui->RadioButton2->setText("7 years");
    ui->RadioButton3->setText("8 years");
    ui->RadioButton1->setChecked(true);  // runs RadioButton1Click at once
    ui->TrackBar7->hide();
    ui->TrackBar8->hide();
    const std::pair<QSlider*, int> positions[] = {
        {ui->TrackBar1, 16}, {ui->TrackBar2, 14}, {ui->TrackBar3, 14}, {ui->TrackBar4, 3},
        {ui->TrackBar5, 0},  {ui->TrackBar6, 3},  {ui->TrackBar7, 16}, {ui->TrackBar8, 16}};
    for (const auto& [slider, position] : positions) slider->setValue(position);  // each runs its handler
    const std::pair<QLineEdit*, const char*> texts[] = {
        {ui->Edit9, "55"},    {ui->Edit10, "0.95"}, {ui->Edit11, "30"}, {ui->Edit12, "0.1"},
        {ui->Edit13, "5"},    {ui->Edit14, "0.34"}, {ui->Edit15, "2"},  {ui->Edit16, "35"},
        {ui->Edit17, "0.00"}, {ui->Edit18, "0.00"}};
    for (const auto& [field, text] : texts) field->setText(text);
    Button1Click();
    Button3Click();
}

// Each step is named for the report of an error that stops it.
void TForm1::Button1Click()
{
    ErrorStep step([this] { return ProjectReadingContext(); });
    ReadProjectInputs(*this, state_);
    // A long commercial period takes seconds to work out: the window says so meanwhile.
    const int64_t years = int64_t{state_.Duration} + state_.CommercialPeriod;
    std::optional<BusyNotice> busy;
    if (years > kBusyYears) busy.emplace(*ui->StatusBar1, "Calculating " + YearCount(years) + " years...");
    step.next("while building the project cash flow");
    BuildProjectCashFlow(state_);
    shown_.reset();
    PlotCashFlowClear(*ui->Chart1);
    step.next("while applying the tax");
    ApplyProjectTax(state_);
    step.next("while drawing the project chart");
    PlotCashFlowAdd(*ui->Chart1, state_.CashFlow, state_.TotalYears);
    step.next("while computing the rate of return");
    ComputeProjectReturn(state_);
    step.next("while writing the project chart's title and foot line");
    ShowProjectCaptions(*ui->Chart1, state_.ProjectIRR, state_.TotalInvestment);
    step.next("while scaling the charts' axes");
    ScaleCashFlowAxes(*ui->Chart1, *ui->Chart2, state_.CashFlow, state_.TotalYears);
    ui->Button1->setEnabled(false);
    Button3Click();
}

void TForm1::Button3Click()
{
    shown_.reset();
    PlotCashFlowClear(*ui->Chart2);
    listing_->Clear();
    ErrorStep step([this] { return ExplorationReadingContext(); });
    std::optional<BusyNotice> busy;
    if (state_.TotalYears > kBusyYears)
        busy.emplace(*ui->StatusBar1,
                     "Calculating the exploration over " + YearCount(state_.TotalYears) + " years...");
    ExplorationResult result =
        BuildExplorationFlow(ui->Edit12->text().toStdString(), ui->Edit16->text().toStdString(), state_);
    step.next("while drawing the exploration chart");
    PlotCashFlowAdd(*ui->Chart2, result.ExpFlow, state_.TotalYears);
    step.next("while writing the yearly listing");
    listing_->Add(state_.CashFlow, result.ExpFlow, state_.TotalYears);
    step.next("while computing the rate of return with exploration");
    ComputeExplorationReturn(result, state_.TotalYears);
    step.next("while writing the exploration chart's title and foot line");
    ShowExplorationCaptions(*ui->Chart2, result.ExpIRR, result.ExpCycle);
    shown_ = ScenarioResult{state_, std::move(result), {}, {}, true, true, false};
}

// The model reads the fields one by one and the sliders after them: a failure after a field's
// text was read is that field's, one after the sliders were read is in the schedule.
ErrorContext TForm1::ProjectReadingContext()
{
    if (auto* field = findChild<QLineEdit*>(QString::fromStdString(lastRead_))) return InputContext(*field);
    return StepContext(lastRead_.empty() ? "while working out the cost shares and make-up campaigns"
                                         : "while reading the project inputs");
}

// The model reads the portion, then the maximum cost: the first that does not read is at fault.
ErrorContext TForm1::ExplorationReadingContext()
{
    for (QLineEdit* field : {ui->Edit12, ui->Edit16}) {
        try {
            StoreDouble(ParseReal(field->text().toStdString()));
        } catch (const CalcError&) {
            return InputContext(*field);
        }
    }
    return StepContext("while working out the exploration funding");
}

void TForm1::Button2Click() { close(); }
void TForm1::Button4Click() { close(); }

void TForm1::ScrollBar1Change() { ShowSliderValue(*ui->ScrollBar1, *ui->Edit1, *ui->Edit2, *ui->Label1); }
void TForm1::ScrollBar2Change() { ShowSliderValue(*ui->ScrollBar2, *ui->Edit3, *ui->Edit4, *ui->Label2); }
void TForm1::ScrollBar3Change() { ShowSliderValue(*ui->ScrollBar3, *ui->Edit5, *ui->Edit6, *ui->Label3); }
void TForm1::ScrollBar4Change() { ShowSliderValue(*ui->ScrollBar4, *ui->Edit7, *ui->Edit8, *ui->Label4); }

void TForm1::TrackBar1Change() { KeepYearSliderAboveBottom(*ui->TrackBar1); }
void TForm1::TrackBar2Change() { KeepYearSliderAboveBottom(*ui->TrackBar2); }
void TForm1::TrackBar3Change() { KeepYearSliderAboveBottom(*ui->TrackBar3); }
void TForm1::TrackBar4Change() { KeepYearSliderAboveBottom(*ui->TrackBar4); }
void TForm1::TrackBar5Change() { KeepYearSliderAboveBottom(*ui->TrackBar5); }
void TForm1::TrackBar6Change() { KeepYearSliderAboveBottom(*ui->TrackBar6); }
void TForm1::TrackBar7Change() { KeepYearSliderAboveBottom(*ui->TrackBar7); }
void TForm1::TrackBar8Change() { KeepYearSliderAboveBottom(*ui->TrackBar8); }

void TForm1::RadioButton1Click() { ShowYearSliders(false, false); }
void TForm1::RadioButton2Click() { ShowYearSliders(true, false); }
void TForm1::RadioButton3Click() { ShowYearSliders(true, true); }

// A limit field's exit shows the new limit at the slider's current position.
void TForm1::Edit1Exit() { ScrollBar1Change(); }
void TForm1::Edit2Exit() { ScrollBar1Change(); }
void TForm1::Edit3Exit() { ScrollBar2Change(); }
void TForm1::Edit4Exit() { ScrollBar2Change(); }
void TForm1::Edit5Exit() { ScrollBar3Change(); }
void TForm1::Edit6Exit() { ScrollBar3Change(); }
void TForm1::Edit7Exit() { ScrollBar4Change(); }
void TForm1::Edit8Exit() { ScrollBar4Change(); }
void TForm1::Edit9Exit() { EnableCalculate(); }
void TForm1::Edit10Exit() { EnableCalculate(); }
void TForm1::Edit11Exit() { EnableCalculate(); }
void TForm1::Edit13Exit() { EnableCalculate(); }
void TForm1::Edit14Exit() { EnableCalculate(); }
void TForm1::Edit15Exit() { EnableCalculate(); }

}  // namespace ventaro
