// SPDX-License-Identifier: GPL-3.0-or-later
// case_name.h - parameterised tests named after their case's `name` member.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct CaseNamer
{
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return std::string(info.param.name);
    }
};
inline constexpr CaseNamer CaseName;
