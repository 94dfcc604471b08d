// A test host whose unit-price set in use is a real set.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "data/tanka_set.h"

namespace testing_support {

// A test host whose set in use holds the nine table files with their
// built-in prices, as the first run writes the initial set. The module's
// entry takes such a set as it is; an empty set folder is a missing set.
class WholeSetHost : public TestHost {
public:
    explicit WholeSetHost(const std::string& set = "test") : TestHost(set) {
        if (!set.empty()) UseWholeSet(set);
    }
    // Creates the set with its nine files and names it in the profile.
    std::string UseWholeSet(const std::string& set) {
        const std::string folder = UseSet(set);
        EXPECT_TRUE(WriteTankaSet(folder)) << folder;
        return folder;
    }
};

}  // namespace testing_support
