#pragma once

#include <gtest/gtest.h>

#include <string>

namespace velkaro::test {

// Names a parameterised case after its `name` field, so a failure says which row failed.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& row) const {
        return row.param.name;
    }
};

}  // namespace velkaro::test
