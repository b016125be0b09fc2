#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os/Browser.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

using os::Browser;
using testing_support::TestEngine;

TEST(Browser, RecordsOpenedUrlsPerRunWithoutLogging) {
    testing_support::LogCapture log;
    TestEngine t;
    std::vector<std::string> announced;
    auto sub = Browser::OnOpened().Subscribe([&](const std::string& url) { announced.push_back(url); });
    Browser::OpenURL("https://example.test/card?id=1");
    Browser::OpenURL("https://example.test/help");
    const std::vector<std::string> expected{"https://example.test/card?id=1", "https://example.test/help"};
    EXPECT_EQ(Browser::OpenedUrls(), expected);
    EXPECT_EQ(announced, expected);
    EXPECT_TRUE(log.Lines().empty());
    sub.Dispose();
    t.Restart();
    EXPECT_TRUE(Browser::OpenedUrls().empty());
}

TEST(Browser, HandsUrlsToTheDesktopOpenerOnlyWhenAsked) {
    testing_support::LogCapture log;
    TestEngine t;
    Browser::SetDesktopOpener("true");
    Browser::OpenURL("https://example.test/a b; rm -rf /");  // one argument, no shell
    EXPECT_TRUE(log.Lines().empty());
    Browser::SetDesktopOpener("/nonexistent/opener");
    Browser::OpenURL("https://example.test/");
    EXPECT_TRUE(log.Contains("Warning: Browser: could not start /nonexistent/opener"));
    EXPECT_EQ(Browser::OpenedUrls().size(), 2u);
}
