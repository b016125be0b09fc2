/*
 * Covers a request's life from Send to completion: when callbacks run, what Abort does, and what
 * happens when the client goes away first. The client makes progress only while it is polled, so
 * tests loop with PollUntil and watch counters in an Outcome. The rule behind most checks is that
 * a request completes exactly once, from within Poll, unless its client is destroyed before that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/web/WebTestLoop.h"
#include "tools/stub-server/ProbeServer.h"
#include "web/WebClient.h"

namespace {

using web::Request;
using web::Result;
using web_test::Fetch;
using web_test::Outcome;
using web_test::PollUntil;

// Outcomes are locals of the test body and die before the client does, so a request still pending
// at the end must not call back during teardown.
class WebClientLifecycleTest : public ::testing::Test {
protected:
    stub::ProbeServer server;
    web::WebClient client;
};

TEST_F(WebClientLifecycleTest, NothingHappensBeforePollAndCallbacksComeFromPoll) {
    Outcome outcome;
    const auto handle = client.Send(Request::Get(server.Url("/hello")), outcome.Callbacks());
    EXPECT_TRUE(client.HasPending());
    EXPECT_FALSE(handle->IsDone());
    EXPECT_EQ(outcome.completions, 0);
    ASSERT_TRUE(PollUntil(client, [&] { return outcome.completions > 0; }));
    EXPECT_TRUE(handle->IsDone());
    EXPECT_FALSE(client.HasPending());
    EXPECT_EQ(handle->DownloadProgress(), 1.0);
    // Further polls must not report the same completion again.
    for (int i = 0; i < 3; ++i) client.Poll();
    EXPECT_EQ(outcome.completions, 1);
}

TEST_F(WebClientLifecycleTest, UploadProgressRisesToOneForALargePut) {
    base::Bytes body(8 * 1024 * 1024);
    // The first term repeats every 256 bytes, so the second adds one per 4096-byte block. Byte 0
    // is 0 and byte 4096 is 1, so a dropped or swapped block shows.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<std::uint8_t>(i * 31 + i / 4096);
    std::vector<double> uploads;
    Outcome outcome;
    web::Callbacks callbacks = outcome.Callbacks();
    callbacks.onProgress = [&uploads](double upload, double) { uploads.push_back(upload); };
    const auto handle = client.Send(Request::Put(server.Url("/upload"), body), callbacks);
    // An upload of 8 MiB may need more rounds than the default 1000.
    ASSERT_TRUE(PollUntil(
        client, [&] { return outcome.completions > 0; }, 5000));

    ASSERT_EQ(outcome.response->result, Result::Success);
    EXPECT_EQ(outcome.response->Text(), std::to_string(body.size()));
    EXPECT_EQ(server.LastSeen().body, std::string(body.begin(), body.end()));
    ASSERT_FALSE(uploads.empty());
    EXPECT_EQ(uploads.back(), 1.0);
    // Equal neighbours are allowed; progress just may not go backwards.
    for (std::size_t i = 1; i < uploads.size(); ++i) EXPECT_LE(uploads[i - 1], uploads[i]);
    EXPECT_EQ(handle->UploadProgress(), 1.0);
}

TEST_F(WebClientLifecycleTest, AbortCompletesOnceWithAbortedOnTheNextPoll) {
    Outcome outcome;
    int progressAfterAbort = 0;
    bool aborted = false;
    web::Callbacks callbacks = outcome.Callbacks();
    callbacks.onProgress = [&](double, double) { progressAfterAbort += aborted ? 1 : 0; };
    const auto handle = client.Send(Request::Get(server.Url("/slow")), callbacks);
    // Waits until the server has the request, so that Abort hits a transfer in flight and not one
    // still unsent.
    ASSERT_TRUE(PollUntil(client, [&] { return server.SlowArrivals() == 1; }));
    ASSERT_FALSE(handle->IsDone());

    handle->Abort();
    aborted = true;
    // After Abort the handle is done at once, yet the client still counts the request as pending
    // until the next Poll delivers the callback.
    EXPECT_TRUE(handle->IsDone());
    EXPECT_EQ(outcome.completions, 0) << "not from inside Abort";
    EXPECT_TRUE(client.HasPending());

    client.Poll();
    ASSERT_EQ(outcome.completions, 1);
    EXPECT_EQ(outcome.response->result, Result::Aborted);
    EXPECT_EQ(outcome.response->error, "Request aborted");
    EXPECT_FALSE(client.HasPending());
    handle->Abort();
    for (int i = 0; i < 3; ++i) client.Poll();
    EXPECT_EQ(outcome.completions, 1);
    EXPECT_EQ(progressAfterAbort, 0);

    // The client carries on with other requests.
    const auto next = Fetch(client, Request::Get(server.Url("/hello")));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->result, Result::Success);
}

TEST_F(WebClientLifecycleTest, AbortAfterCompletionKeepsTheResult) {
    Outcome outcome;
    const auto handle = client.Send(Request::Get(server.Url("/hello")), outcome.Callbacks());
    // The request has already finished here, so Abort must neither replace the result nor cause a
    // second completion.
    ASSERT_TRUE(PollUntil(client, [&] { return handle->IsDone(); }));
    handle->Abort();
    ASSERT_TRUE(PollUntil(client, [&] { return outcome.completions > 0; }));
    client.Poll();
    EXPECT_EQ(outcome.completions, 1);
    EXPECT_EQ(outcome.response->result, Result::Success);
}

TEST_F(WebClientLifecycleTest, CallbacksMaySendAndAbortRequests) {
    // A completion that starts the next request (a chain, as a login's requests are) and
    // aborts a slow one; the aborted one reports on the following Poll.
    Outcome slow;
    const auto slowHandle = client.Send(Request::Get(server.Url("/slow")), slow.Callbacks());
    Outcome second;
    // This callback runs inside Poll, so the client has to cope with requests being added and
    // aborted while it is delivering completions.
    client.Send(Request::Get(server.Url("/hello")), {[&](const web::Response&) {
                                                         client.Send(Request::Get(server.Url("/echo")),
                                                                     second.Callbacks());
                                                         slowHandle->Abort();
                                                     },
                                                     {}});
    ASSERT_TRUE(PollUntil(client, [&] { return second.completions > 0 && slow.completions > 0; }));
    EXPECT_EQ(second.response->result, Result::Success);
    EXPECT_EQ(slow.response->result, Result::Aborted);
    EXPECT_FALSE(client.HasPending());
}

TEST_F(WebClientLifecycleTest, TwoRequestsRunAtTheSameTime) {
    // The server answers /pair only once both are in, so they must be in flight together.
    Outcome first;
    Outcome second;
    client.Send(Request::Get(server.Url("/pair")), first.Callbacks());
    client.Send(Request::Get(server.Url("/pair")), second.Callbacks());
    ASSERT_TRUE(PollUntil(client, [&] { return first.completions > 0 && second.completions > 0; }));
    for (const auto* outcome : {&first, &second}) {
        EXPECT_EQ(outcome->response->result, Result::Success);
        EXPECT_EQ(outcome->response->Text(), "pair");
    }
}

TEST_F(WebClientLifecycleTest, DestroyingTheClientStopsRequestsWithoutCallbacks) {
    Outcome outcome;
    // The handle outlives its client here, so IsDone and Abort must work without one.
    std::shared_ptr<web::RequestHandle> handle;
    {
        web::WebClient local;
        handle = local.Send(Request::Get(server.Url("/slow")), outcome.Callbacks());
        ASSERT_TRUE(PollUntil(local, [&] { return server.SlowArrivals() == 1; }));
    }
    EXPECT_TRUE(handle->IsDone());
    handle->Abort();
    EXPECT_EQ(outcome.completions, 0);
}

TEST_F(WebClientLifecycleTest, HandleCapturedInItsOwnCallbackIsReleased) {
    std::weak_ptr<web::RequestHandle> watch;
    {
        // The callback has to exist before Send returns the handle, so it captures a shared box
        // that is filled in afterwards.
        auto handle = std::make_shared<std::shared_ptr<web::RequestHandle>>();
        *handle = client.Send(Request::Get(server.Url("/hello")),
                              {[handle](const web::Response&) { EXPECT_TRUE((*handle)->IsDone()); }, {}});
        watch = *handle;
    }
    // The callback owns the box and the box owns the handle. The handle can only expire if the
    // callback is let go once the request has completed.
    ASSERT_TRUE(PollUntil(client, [&] { return !client.HasPending(); }));
    EXPECT_TRUE(watch.expired());
}

}  // namespace
