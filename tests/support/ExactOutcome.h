#pragma once
// A result as text for comparing two ways of computing it exactly: the value's bits in
// hexadecimal, or the message of the error it raised.
#include <cstdio>
#include <functional>
#include <string>

#include "CalcError.h"

namespace ventaro::test {

inline std::string Outcome(const std::function<double()>& step)
{
    try {
        char text[64];
        std::snprintf(text, sizeof text, "%a", step());
        return text;
    } catch (const CalcError& error) {
        return error.what();
    }
}

}  // namespace ventaro::test
