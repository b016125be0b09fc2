/*
 * Shows one skipped test when VEXO_WEB_TEST_SERVER is zero or undefined.
 */
#include <gtest/gtest.h>

#include "platform/web/TestServer.h"

#if !VEXO_WEB_TEST_SERVER

TEST(WebClientServerTests, NeedTheHttplibLibrary) {
    GTEST_SKIP() << "the HTTP tests need cpp-httplib linked with its pkg-config flags (PkgConfig::HTTPLIB)";
}

#endif
