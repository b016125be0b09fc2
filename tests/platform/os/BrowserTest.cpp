/*
 * Checks what happens to an address given to the browser: web addresses are recorded for the run,
 * announced to subscribers and, if an opener is set, handed to a desktop program; others are
 * refused with a warning. The tests see a handover through the log, by naming an opener that
 * cannot be started.
 */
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
    // The record belongs to one run, so the new engine starts with an empty list.
    t.Restart();
    EXPECT_TRUE(Browser::OpenedUrls().empty());
}

TEST(Browser, HandsUrlsToTheDesktopOpenerOnlyWhenAsked) {
    testing_support::LogCapture log;
    TestEngine t;
    // The standard command of this name ignores its arguments and succeeds, so the handover runs
    // without opening anything.
    Browser::SetDesktopOpener("true");
    Browser::OpenURL("https://example.test/a b; rm -rf /");  // one argument, no shell
    EXPECT_TRUE(log.Lines().empty());
    Browser::SetDesktopOpener("/nonexistent/opener");
    Browser::OpenURL("https://example.test/");
    EXPECT_TRUE(log.Contains("Warning: Browser: could not start /nonexistent/opener"));
    // The address whose opener could not start is recorded as well.
    EXPECT_EQ(Browser::OpenedUrls().size(), 2u);
}

TEST(Browser, OpensOnlyWebAddresses) {
    testing_support::LogCapture log;
    TestEngine t;
    // Serves as a tripwire: a refused address that was handed over after all would log "could not
    // start".
    Browser::SetDesktopOpener("/nonexistent/opener");
    std::vector<std::string> announced;
    auto sub = Browser::OnOpened().Subscribe([&](const std::string& url) { announced.push_back(url); });
    // Besides other schemes, the list has a web scheme with no host, an address with no scheme, an
    // empty one and one with a leading space.
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "intent://scan#Intent;end", "http://",
          "127.0.0.1/cardshare/card.php?id=1", "", "ftp://example.test/", " https://x.test/"}) {
        SCOPED_TRACE(refused);
        // Without this, a message from an earlier address could satisfy or spoil the checks for
        // this one.
        log.Clear();
        Browser::OpenURL(refused);
        EXPECT_TRUE(
            log.Contains(std::string("Warning: Browser: only http and https addresses are opened, not \"") +
                         refused + "\""));
        EXPECT_FALSE(log.Contains("could not start")) << "a refused address is handed to nobody";
    }
    EXPECT_TRUE(Browser::OpenedUrls().empty());
    EXPECT_TRUE(announced.empty());
    Browser::SetDesktopOpener("");
    // The scheme's case does not matter, and a host with a port is accepted.
    Browser::OpenURL("HTTP://127.0.0.1:18508/cardshare/card.php?id=1");
    Browser::OpenURL("https://example.test/");
    EXPECT_EQ(Browser::OpenedUrls().size(), 2u);
    EXPECT_EQ(announced.size(), 2u);
    sub.Dispose();
}
