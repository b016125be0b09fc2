/*
 * Sends escaped values through a real request and checks that the server decodes each back to the
 * original. The value sits between two other parameters, so one that leaks out of its place would
 * change the parameters around it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WebTestLoop.h"
#include "tools/stub-server/ProbeServer.h"
#include "web/Request.h"
#include "web/UrlEscape.h"
#include "web/WebClient.h"

using web_test::Fetch;

TEST(EscapeUrlValue, KeepsEachValueOneValueOnTheWire) {
    stub::ProbeServer server;
    web::WebClient client;
    // Unescaped, "a&task=logout" would add a second task parameter and "#frag" would cut the URL
    // short. The empty value must still arrive as a parameter.
    const std::vector<std::string> values{"QL508",           "a&task=logout", "x=y",
                                          "page-2.jpg#frag", "1+1 %41",       "folder/../up",
                                          "作品 一",         "~-._ok",        ""};
    for (const auto& value : values) {
        SCOPED_TRACE(value);
        const auto url = server.Url("/echo?option=1&product=" + web::EscapeUrlValue(value) + "&task=getUser");
        const auto response = Fetch(client, web::Request::Get(url));
        ASSERT_TRUE(response && response->IsSuccess());
        const auto seen = server.LastSeen();
        ASSERT_EQ(seen.params.count("product"), 1u);
        EXPECT_EQ(seen.params.find("product")->second, value);
        ASSERT_EQ(seen.params.count("task"), 1u);
        EXPECT_EQ(seen.params.find("task")->second, "getUser");
    }
    // The escaping works on UTF-8 bytes, so "é" becomes two escapes, and a space becomes %20
    // rather than "+".
    EXPECT_EQ(web::EscapeUrlValue("a b&c/é"), "a%20b%26c%2F%C3%A9");
}
