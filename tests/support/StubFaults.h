#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/stub-server/Fault.h"
#include "tools/stub-server/StubServer.h"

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

// Arms the stand-in as a case's words say, before the request the case makes: "" nothing,
// "refuse" a stand-in that refuses connections, any other words the fault of `endpoint` that
// `server fault ENDPOINT <words>` sets.
inline void ArmFault(stub::StubServer& server, stub::Endpoint endpoint, const std::string& words) {
    if (words == "refuse")
        server.Refuse();
    else if (!words.empty())
        server.SetFault(endpoint, FaultOf(words));
}

}  // namespace testing_support
