// The sample sites of examples/ as the tests load them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/site_file.h"

namespace testing_support {

// Loads <folder>/<name>.json into `site`. Written as
// ASSERT_TRUE(LoadExample(...)), a site that does not load, or holds no pile,
// ends the test with the reason before anything reads its piles.
inline ::testing::AssertionResult LoadExample(const std::string& folder, const std::string& name, Site& site) {
    std::string error;
    if (!LoadSite(folder + "/" + name + ".json", site, error))
        return ::testing::AssertionFailure() << "the sample site " << name << " does not load: " << error;
    if (site.piles.empty()) return ::testing::AssertionFailure() << "the sample site " << name << " holds no pile";
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
