#pragma once
// A stand-in for the window: the texts, checked states and slider positions the model reads,
// seeded with the window's start-up defaults. Reading a control it does not hold throws
// std::out_of_range, so a test can also show that a control is never read.
#include <cstdint>
#include <map>
#include <string>

#include "model.h"

namespace ventaro::test {

class FakeInputs : public ProjectInputs {
public:
    std::map<std::string, std::string> texts{
        {"Label1", "4"},    {"Label2", "0.008"}, {"Label3", "0.09"}, {"Label4", "7"},    {"Edit9", "55"},
        {"Edit10", "0.95"}, {"Edit11", "30"},    {"Edit12", "0.1"},  {"Edit13", "5"},    {"Edit14", "0.34"},
        {"Edit15", "2"},    {"Edit16", "35"},    {"Edit17", "0.00"}, {"Edit18", "0.00"},
    };
    std::map<std::string, bool> checks{
        {"RadioButton1", true},
        {"RadioButton2", false},
        {"RadioButton3", false},
    };
    std::map<std::string, int32_t> positions{
        {"TrackBar1", 16}, {"TrackBar2", 14}, {"TrackBar3", 14}, {"TrackBar4", 3},
        {"TrackBar5", 0},  {"TrackBar6", 3},  {"TrackBar7", 16}, {"TrackBar8", 16},
    };

    std::string Text(const std::string& control) const override { return texts.at(control); }
    bool Checked(const std::string& control) const override { return checks.at(control); }
    int32_t Position(const std::string& control) const override { return positions.at(control); }
};

}  // namespace ventaro::test
