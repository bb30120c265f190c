#pragma once
// The steam field's inputs: the settings as the user types them (texts, so a file keeps them as
// typed) and the numbers the schedule runs on, read from them whole and checked field by field.
// Rates are fractions per year, outputs MW per well, depths metres, costs USD (correlation) or
// M USD. No Qt.
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

namespace ventaro {

enum class DeclineKind { Exponential, Harmonic, Hyperbolic };
enum class MakeUpPolicy { Hold, Campaigns, None };
enum class WellCostSource { Project, Depth };

// The words of the project file and the command line: "exponential", "hold", "depth", ...
const char* DeclineKey(DeclineKind kind);
const char* PolicyKey(MakeUpPolicy policy);
const char* WellCostKey(WellCostSource source);
std::optional<DeclineKind> DeclineFromKey(const std::string& key);
std::optional<MakeUpPolicy> PolicyFromKey(const std::string& key);
std::optional<WellCostSource> WellCostFromKey(const std::string& key);

// cost(d) = a·d² + b·d + c in USD, d in metres: a public correlation for large vertical wells;
// its cost basis is the one published with it.
inline constexpr std::array<const char*, 3> kDefaultCostCoefficients{"0.2818", "1275.5213", "632315"};

struct SteamFieldSettings {
    std::string wellOutputMW = "5";  // q0: a new production well's output
    std::string initialWells;        // empty: enough for capacity × (1 + reserve margin)
    std::string reserveMargin = "0.1";
    DeclineKind decline = DeclineKind::Exponential;
    std::string declineExponent = "0.5";  // b, hyperbolic only
    std::string declineRate = "0.05";     // D, initial annual decline
    std::string plateauYears = "0";
    std::string successRate = "1";  // s: the share of drilled production wells that produce
    std::string injectorsPerProducer = "0";
    MakeUpPolicy policy = MakeUpPolicy::Hold;
    std::string campaignYears = "5";  // years between campaigns, campaigns policy only
    std::string rigLimit;             // wells a year; empty: no limit
    WellCostSource wellCost = WellCostSource::Project;
    std::string wellDepthM = "2000";
    std::array<std::string, 3> costCoefficients{kDefaultCostCoefficients[0], kDefaultCostCoefficients[1],
                                                kDefaultCostCoefficients[2]};
    // The investor's figures also priced on the schedule's yearly make-up cost and energy, beside
    // the uniform campaign's; the schedule itself does not read it.
    bool useSchedule = false;
};
bool operator==(const SteamFieldSettings& a, const SteamFieldSettings& b);

struct SteamFieldInputs {
    long double wellOutputMW = 5;
    std::optional<long double> initialWells;  // whole
    long double reserveMargin = 0.1L;
    DeclineKind decline = DeclineKind::Exponential;
    long double declineExponent = 0.5L;
    long double declineRate = 0.05L;
    int plateauYears = 0;
    long double successRate = 1;
    long double injectorsPerProducer = 0;
    MakeUpPolicy policy = MakeUpPolicy::Hold;
    int campaignYears = 5;
    std::optional<long double> rigLimit;  // whole, at least 1
    WellCostSource wellCost = WellCostSource::Project;
    long double wellDepthM = 2000;
    std::array<long double, 3> costCoefficients{0.2818L, 1275.5213L, 632315};
};

// A refused input: what() names the field by its key and says what it must be.
class SteamFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws SteamFieldError for the first field that is no number or out of its range. Fields that
// the chosen decline, policy or cost source do not use are not checked.
SteamFieldInputs ReadSteamFieldInputs(const SteamFieldSettings& settings);

}  // namespace ventaro
