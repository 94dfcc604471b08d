// The names of a breakdown's lines and of the lines a test expects, as
// "name|name|...", for the message of a check that finds another number of
// lines than it expects.
#pragma once

#include <string>

#include "engine/breakdown.h"

namespace testing_support {

inline std::string LineNames(const CNVCostBreakdown& bd) {
    std::string s;
    for (int i = 0; i < bd.GetSize(); ++i) s += bd.GetAt(i)->m_strName + "|";
    return s;
}

// Both lists, the breakdown's first; the expected lines are anything with a
// `name` member.
template <class Rows>
std::string LineNamesBoth(const CNVCostBreakdown& bd, const Rows& expected) {
    std::string s = "lines:    " + LineNames(bd) + "\nexpected: ";
    for (const auto& row : expected) s += std::string(row.name) + "|";
    return s;
}

}  // namespace testing_support
