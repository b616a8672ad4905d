// Guards turn faults into log lines, so every error line that a test does not claim fails it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace kelm {

// The error lines logged since the last call, which thereby count as expected.
std::vector<std::string> TakeErrors();

// Claims the one error line so far that contains `text`. Use as EXPECT_TRUE(Logged("no such table")).
testing::AssertionResult Logged(std::string_view text);

// Starts collecting error lines, and fails each test that leaves any unclaimed.
void WatchErrors();

}  // namespace kelm
