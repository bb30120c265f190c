#pragma once
// Small helpers shared by the table-driven tests.
#include <gtest/gtest.h>

#include <string>

#include "CalcError.h"

namespace ventaro::test {

// Names each row of a table after its `name` member, so the output says which row failed.
template <typename Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

// The message of the CalcError that `step` throws, or a marker when it throws none.
template <typename Step>
std::string ErrorOf(Step&& step)
{
    try {
        step();
    } catch (const CalcError& error) {
        return error.what();
    }
    return "<no error>";
}

}  // namespace ventaro::test
