#pragma once
// Each construction year's share of the investment as the year sliders and the duration set it
// now, in percent and in M USD (the investment per MW times the capacity, as the window shows
// them), for a screen reader and the sliders' tooltips: the calculation's own rule,
// ConstructionShares.
#include <QString>

#include <array>
#include <optional>

class QAbstractSlider;
class QLabel;
class QLineEdit;
class QSlider;

namespace ventaro {

struct YearShare {
    int year = 0;
    double percent = 0;
    std::optional<double> millions;  // none while the investment or the capacity is no number
};

// Years 1 to 8 in order; a hidden slider's year is not in the duration. Each slider's tooltip
// gains its share, and a move tells a screen reader the new share as the slider's value.
void ShareYears(const std::array<QSlider*, 8>& sliders, const QLabel& investmentPerMW, const QLineEdit& capacity);

// The slider's year's share, at its position or at `position`; none for a slider ShareYears was
// not given, or one whose year lies past the duration (hidden).
std::optional<YearShare> ShareOf(const QAbstractSlider& slider);
std::optional<YearShare> ShareAt(const QAbstractSlider& slider, int position);

// "24.1 % of the investment, 53.0 M USD"
QString ShareText(const YearShare& share);

}  // namespace ventaro
