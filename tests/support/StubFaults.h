#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/stub-server/Fault.h"

namespace testing_support {

// The fault that `server fault token <words>` sets ("status 503", "delay 2 nth 1", ...); a
// failure of the test when the words make none.
inline stub::Fault FaultOf(const std::string& words) {
    std::vector<std::string> list{"token"};
    for (std::size_t start = 0; start < words.size();) {
        const auto end = words.find(' ', start);
        list.push_back(words.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const auto rule = stub::ParseFault(list);
    EXPECT_TRUE(rule) << rule.Error();
    return rule ? rule.Value().fault : stub::Fault{};
}

}  // namespace testing_support
