/*
 * Sends requests for local file URLs through the engine's web client and checks that stepping
 * frames brings their tasks to an end. A task does nothing until it is started. From then on the
 * engine reports external work until the response, the cancellation or the failure has arrived.
 * The client belongs to the current engine, so a restart gives a new one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/Files.h"
#include "support/StepUntil.h"
#include "support/TestEngine.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/OperationCanceledError.h"
#include "web/EngineWebClient.h"

using testing_support::TestEngine;
using web::EngineWebClient;

namespace {

// The path goes in without percent-encoding, so the space in "page 1.bin" reaches the client as it
// is.
std::string FileUrl(const std::filesystem::path& path) {
    return "file://" + path.string();
}

TEST(EngineWebClient, TheFrameLoopCarriesRequestsToTheirResponse) {
    TestEngine t;
    const auto path = t.DataPath() / "page 1.bin";
    ASSERT_TRUE(base::Files::WriteAllBytesAtomic(path, {1, 2, 3}));
    struct Case {
        std::string url;
        web::Result result;
        base::Bytes body;
    };
    // A missing file ends as a normal response with an error result and an empty body, not as an
    // exception.
    const std::vector<Case> cases{{FileUrl(path), web::Result::Success, {1, 2, 3}},
                                  {FileUrl(t.DataPath() / "missing.bin"), web::Result::ConnectionError, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto task = EngineWebClient::Current().Send(web::Request::Get(c.url));
        EXPECT_FALSE(t->ExternalWorkPending());  // nothing is sent before the task starts
        task.Start();
        EXPECT_TRUE(t->ExternalWorkPending());
        ASSERT_TRUE(testing_support::StepUntil(
            t, [&task] { return task.IsDone(); }, 100));
        EXPECT_FALSE(t->ExternalWorkPending());
        const web::Response& response = task.Result();
        EXPECT_EQ(response.result, c.result);
        EXPECT_EQ(response.body, c.body);
    }
}

TEST(EngineWebClient, CancellingAbortsTheRequestAndFailsTheTask) {
    TestEngine t;
    const auto path = t.DataPath() / "a.bin";
    ASSERT_TRUE(base::Files::WriteAllBytesAtomic(path, {1}));
    // Covers a token cancelled before the task starts and one cancelled after the start but before
    // any frame has run. Both must end the same way.
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "cancelled before the start" : "cancelled while waiting");
        tasks::CancellationTokenSource source;
        if (before) source.Cancel();
        auto task = EngineWebClient::Current().Send(web::Request::Get(FileUrl(path)), source.Token());
        task.Start();
        if (!before) source.Cancel();
        ASSERT_TRUE(testing_support::StepUntil(
            t, [&task] { return task.IsDone(); }, 100));
        EXPECT_THROW(task.Result(), tasks::OperationCanceledError);
        // A cancelled request must not leave the engine waiting for work that will never arrive.
        EXPECT_FALSE(t->ExternalWorkPending());
    }
}

TEST(EngineWebClient, EachEngineHasItsOwnClient) {
    TestEngine a;
    EngineWebClient* first = &EngineWebClient::Current();
    EXPECT_EQ(&EngineWebClient::Of(a.Engine()), first);
    // The client behind first goes with its engine, so that pointer is not used after this.
    a.Restart();
    const auto path = a.DataPath() / "b.bin";
    ASSERT_TRUE(base::Files::WriteAllBytesAtomic(path, {9}));
    // A request still pending when its engine goes is dropped quietly.
    auto pending = EngineWebClient::Current().Send(web::Request::Get(FileUrl(path)));
    pending.Start();
    a.Restart();
    // The new client must complete its own request for the same file, unaffected by the one that
    // was dropped.
    auto task = EngineWebClient::Current().Send(web::Request::Get(FileUrl(path)));
    ASSERT_TRUE(testing_support::Run(a, task));
    EXPECT_EQ(task.Result().body, base::Bytes{9});
}

}  // namespace
