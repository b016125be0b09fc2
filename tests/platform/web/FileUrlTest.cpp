#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Files.h"
#include "platform/web/WebTestLoop.h"
#include "support/TempDir.h"
#include "web/WebClient.h"

namespace {

using web::Request;
using web::Result;
using web_test::Fetch;

TEST(FileUrlTest, ExistingFilesLoadThroughTheSamePathAsHttp) {
    // "file://" followed by the path as it is, as the media store builds it.
    const testing_support::TempDir dir;
    // In an ordinary URL "?" starts a query and "#" a fragment; here both belong to the file name,
    // as do the space and the non-ASCII character.
    const std::vector<std::string> names = {"Record/page0.mp3", "Pictures/my page #1?.jpg",
                                            "Coloring/页 1.jpg"};
    web::WebClient client;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const auto path = dir.Path() / name;
        std::filesystem::create_directories(path.parent_path());
        base::Bytes bytes(70000);
        // 251 doesn't divide a power of two, so a lost or repeated block shifts the pattern: byte
        // 65536 is 25, not 0.
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i % 251);
        ASSERT_TRUE(base::Files::WriteAllBytesAtomic(path, bytes));

        const auto response = Fetch(client, Request::Get("file://" + path.string()));
        ASSERT_TRUE(response);
        EXPECT_EQ(response->result, Result::Success) << response->error << " " << response->errorDetail;
        // No HTTP status exists for a file, so success has to be read from the result, not the
        // code.
        EXPECT_EQ(response->responseCode, 0);
        EXPECT_EQ(response->body, bytes);
        EXPECT_EQ(response->error, "");
    }
}

TEST(FileUrlTest, MissingFileIsAConnectionError) {
    const testing_support::TempDir dir;
    web::WebClient client;
    // One path lacks only the file, the other its folder too; both must report the same error.
    for (const auto& path : {dir.Path() / "missing.jpg", dir.Path() / "no-folder" / "missing.mp3"}) {
        SCOPED_TRACE(path.string());
        const auto response = Fetch(client, Request::Get("file://" + path.string()));
        ASSERT_TRUE(response);
        EXPECT_EQ(response->result, Result::ConnectionError);
        EXPECT_EQ(response->error, "Couldn't read a file:// file");
        EXPECT_TRUE(response->body.empty());
    }
}

TEST(FileUrlTest, EmptyFileIsAnEmptySuccess) {
    const testing_support::TempDir dir;
    const auto path = dir.Path() / "empty.bin";
    ASSERT_TRUE(base::Files::WriteAllBytesAtomic(path, {}));
    web::WebClient client;
    const auto response = Fetch(client, Request::Get("file://" + path.string()));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->result, Result::Success);
    EXPECT_TRUE(response->body.empty());
}

}  // namespace
