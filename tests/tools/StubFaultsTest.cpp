#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StubTestSupport.h"
#include "support/StubFaults.h"
#include "tools/stub-server/Fault.h"

using stub::Endpoint;
using stub::Fault;
using stub_test::Json;
using stub_test::StubClient;
using testing_support::FaultOf;
using web::HttpMethod;
using web::Result;

namespace {

// A logged-in client with a folder, and one request per kind of endpoint.
struct Faulted : StubClient {
    std::string token;
    std::string folder;
    // The folder needs the token, so the login comes first; uploads later use both.
    Faulted() {
        token = Login("reader", "reader-pass-1");
        folder = CreateFolder(token);
    }
    // Builds a fresh valid request on each call, so that without a fault the answer is 200 and
    // whatever else comes back is due to the fault.
    web::Request Request(Endpoint endpoint) {
        switch (endpoint) {
            case Endpoint::UpdateFile:
                // At 200 KiB the body is large enough to make reading it whole a real part of the
                // test; the journal check on held uploads relies on this size.
                return Upload(token, folder, "page-2.jpg", std::string(200 * 1024, 'p'));
            case Endpoint::Card: {
                web::Request card = web::Request::Post(server.CardUrl());
                for (const char* name : {"To_User", "From_User", "Count_Text", "Languages"})
                    card.AddMultipartField(name, "x");
                card.AddMultipartFile("Card_Img", "Jubiloam_Birthday_Img.jpg", "",
                                      base::Bytes(100 * 1024, 7));
                return card;
            }
            case Endpoint::Token:
                return TokenRequest("reader", "reader-pass-1");
            // Endpoints without a case of their own get a getUser request, so only GetUser may be
            // passed here besides the three above.
            default:
                return Task(HttpMethod::Get, "getUser", token, "&product=QL508");
        }
    }
    // Sends and polls until the answer is in, or `held` held requests are seen, whichever asked.
    std::shared_ptr<std::optional<web::Response>> Start(Endpoint endpoint) {
        // The optional stays empty until the callback fills it during a later poll of the client.
        // Shared ownership keeps it valid for whichever of callback and caller lets go last.
        auto outcome = std::make_shared<std::optional<web::Response>>();
        client.Send(Request(endpoint), {[outcome](const web::Response& r) { *outcome = r; }, {}});
        return outcome;
    }
};

}  // namespace

TEST(StubFaults, EachModeOnLoginUploadAndCardRequests) {
    struct Case {
        const char* mode;
        std::function<void(Endpoint, const web::Response&)> check;
    };
    // Brings the three reply forms to one text: a token reply has "error" only on failure, a card
    // reply has "error", and a task reply has "err". The last two may hold a number or a string,
    // so 0 and "0" both become "0".
    const auto errorMember = [](Endpoint endpoint, const web::Response& r) {
        const auto reply = Json(r);
        if (endpoint == Endpoint::Token) return reply.value("error", "");
        const auto& member = reply[endpoint == Endpoint::Card ? "error" : "err"];
        return member.is_string() ? member.get<std::string>() : member.dump();
    };
    const std::vector<Case> cases{
        {"status 503",
         [](Endpoint, const web::Response& r) {
             EXPECT_EQ(r.result, Result::ProtocolError);
             EXPECT_EQ(r.responseCode, 503);
         }},
        {"body malformed",
         [](Endpoint, const web::Response& r) {
             EXPECT_EQ(r.responseCode, 200);
             EXPECT_TRUE(Json(r).is_discarded()) << r.Text();
         }},
        {"body empty",
         [](Endpoint, const web::Response& r) {
             EXPECT_EQ(r.responseCode, 200);
             EXPECT_EQ(r.Text(), "");
         }},
        {"err 9",
         [&](Endpoint endpoint, const web::Response& r) {
             // With "err 9" the token endpoint answers with status 400, while the others keep 200
             // and carry the error only in the body.
             EXPECT_EQ(r.responseCode, endpoint == Endpoint::Token ? 400 : 200);
             EXPECT_EQ(errorMember(endpoint, r), "9");
         }},
        {"reset",
         [](Endpoint, const web::Response& r) {
             // A reset connection gives the client no HTTP answer, so it shows as a connection
             // error and not as a protocol error.
             EXPECT_EQ(r.result, Result::ConnectionError) << r.error;
             EXPECT_FALSE(r.error.empty());
         }},
    };
    for (const Endpoint endpoint :
         {Endpoint::Token, Endpoint::GetUser, Endpoint::UpdateFile, Endpoint::Card}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(stub::EndpointName(endpoint)) + " " + c.mode);
            // A new server and session for each pair, so that nothing from one fault can reach the
            // next.
            Faulted s;
            s.server.SetFault(endpoint, FaultOf(c.mode));
            c.check(endpoint, s.Send(s.Request(endpoint)));
            s.server.Clear();
            // The same kind of request is repeated on the same session, which shows that the fault
            // left neither the server nor the token unusable.
            const auto after = s.Send(s.Request(endpoint));
            EXPECT_EQ(after.responseCode, 200) << "cleared";
            EXPECT_EQ(errorMember(endpoint, after), endpoint == Endpoint::Token ? "" : "0");
        }
    }
}

TEST(StubFaults, DelayAndSilenceHoldTheRequestUntilTimeOrClear) {
    for (const Endpoint endpoint :
         {Endpoint::Token, Endpoint::GetUser, Endpoint::UpdateFile, Endpoint::Card}) {
        SCOPED_TRACE(stub::EndpointName(endpoint));
        Faulted s;
        s.server.SetFault(endpoint, FaultOf("delay 0.3"));
        auto delayed = s.Start(endpoint);
        // The hold has to be seen before the answer is awaited; once the delay has passed the
        // count falls again, and an undelayed answer could not be told from a delayed one.
        ASSERT_TRUE(web_test::PollUntil(s.client, [&] { return s.server.HeldRequests() == 1; }));
        ASSERT_TRUE(web_test::PollUntil(s.client, [&] { return delayed->has_value(); }));
        EXPECT_EQ((*delayed)->responseCode, 200) << "a delayed request is answered as usual";

        // The delayed request has been answered by now, so a held count of 1 below can only be the
        // silent one.
        s.server.SetFault(endpoint, FaultOf("silent"));
        auto silent = s.Start(endpoint);
        ASSERT_TRUE(web_test::PollUntil(s.client, [&] { return s.server.HeldRequests() == 1; }));
        // The condition never holds, so this polls for its full limit and gives an unwanted answer
        // the chance to arrive.
        web_test::PollUntil(
            s.client, [] { return false; }, 10);
        EXPECT_FALSE(silent->has_value()) << "no answer at all";
        s.server.Clear();
        ASSERT_TRUE(web_test::PollUntil(s.client, [&] { return silent->has_value(); }));
        EXPECT_EQ((*silent)->result, Result::ConnectionError) << "cleared, the held connection drops";
    }
}

TEST(StubFaults, NthLimitsAFaultToOneRequest) {
    Faulted s;
    s.server.SetFault(Endpoint::GetUser, FaultOf("status 502 nth 2"));
    std::vector<long> statuses;
    // The count covers requests to this endpoint since the fault was set: the first passes, the
    // second gets 502, and the third and fourth pass because nth names one request and not a
    // starting point.
    for (int i = 0; i < 4; ++i) statuses.push_back(s.Send(s.Request(Endpoint::GetUser)).responseCode);
    EXPECT_EQ(statuses, (std::vector<long>{200, 502, 200, 200}));
    // Setting it again starts its count again; other endpoints are not counted.
    s.server.SetFault(Endpoint::GetUser, FaultOf("status 502 nth 1"));
    // If the token request were counted, it would use up "nth 1" and the getUser request after it
    // would get 200.
    EXPECT_EQ(s.Send(s.Request(Endpoint::Token)).responseCode, 200);
    EXPECT_EQ(s.Send(s.Request(Endpoint::GetUser)).responseCode, 502);
}

TEST(StubFaults, SixtyFourUploadsAreServedAtOnce) {
    Faulted s;
    s.server.SetFault(Endpoint::UpdateFile, FaultOf("silent"));
    std::vector<std::shared_ptr<std::optional<web::Response>>> outcomes;
    // Start does not wait, so all 64 requests are under way together; a server that handled fewer
    // at a time would never reach 64 held.
    for (int i = 0; i < 64; ++i) outcomes.push_back(s.Start(Endpoint::UpdateFile));
    ASSERT_TRUE(web_test::PollUntil(s.client, [&] { return s.server.HeldRequests() == 64; }))
        << s.server.HeldRequests() << " held at once";
    s.server.Clear();
    ASSERT_TRUE(web_test::PollUntil(s.client, [&] {
        // Any outcome will do here, because the cleared requests end with a dropped connection and
        // not with a reply.
        for (const auto& o : outcomes)
            if (!o->has_value()) return false;
        return true;
    }));
    // Every one of them was read whole before being held.
    EXPECT_EQ(s.server.Journal().back().bodySize, 200u * 1024);
}

TEST(StubFaults, ARefusingStandInRefusesConnectionsAndKeepsItsState) {
    Faulted s;
    ASSERT_EQ(s.Send(s.Request(Endpoint::UpdateFile)).responseCode, 200);
    // The port is noted before refusing, since the client's addresses contain it and must still
    // work after Clear.
    const int port = s.server.Port();
    s.server.Refuse();
    EXPECT_TRUE(s.server.Refusing());
    for (const Endpoint endpoint : {Endpoint::Token, Endpoint::GetUser, Endpoint::Card}) {
        const auto refused = s.Send(s.Request(endpoint));
        EXPECT_EQ(refused.result, Result::ConnectionError);
        // Code 0 means that no HTTP status was received.
        EXPECT_EQ(refused.responseCode, 0) << "refused before anything was sent";
    }
    s.server.Clear();
    EXPECT_FALSE(s.server.Refusing());
    EXPECT_EQ(s.server.Port(), port);
    EXPECT_EQ(Json(s.Send(s.Request(Endpoint::GetUser)))["data"]["account"], "reader")
        << "the session stayed";
    // The one file is the upload made before the refusal; the refused requests added nothing.
    ASSERT_EQ(s.server.Files().size(), 1u) << "and so did the files";
}
