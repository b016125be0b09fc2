#include "cloud/service/GreetingCardHelper.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "cloud/service/CloudData.h"
#include "cloud/service/CloudService.h"
#include "cloud/service/RequestProgress.h"
#include "engine/Engine.h"
#include "os/Browser.h"
#include "rx/Subject.h"
#include "tasks/Timeout.h"
#include "tasks/TimeoutError.h"
#include "web/EngineWebClient.h"
#include "web/Request.h"

namespace vexo::helper {
namespace {

using project::service::CloudService;

struct CardState {
    rx::Subject<float> progress;
};

CardState& State() {
    return engine::Engine::Current().Static<CardState>();
}

const char* BoolText(bool b) {
    return b ? "True" : "False";
}

void LogFailure(const std::string& error, bool httpError, bool networkError) {
    base::Log::Info("[ Upload ] Error: " + error);
    base::Log::Info(std::string("[ Upload ] isHttpError: ") + BoolText(httpError));
    base::Log::Info(std::string("[ Upload ] isNetworkError: ") + BoolText(networkError));
}

}  // namespace

rx::Observable<float> GreetingCardHelper::OnProgress() {
    return State().progress.AsObservable();
}

tasks::Task<bool> GreetingCardHelper::Upload(std::string toText, std::string fromText,
                                             std::string contentText, std::string languages,
                                             base::Bytes pictureData, std::optional<base::Bytes> recordData) {
    const std::string address = CloudService::CurrentDomain().CardUrl;
    web::Request request = web::Request::Post(address);
    // The answer is a small JSON object; a larger one is stopped as a failed request.
    request.SetMaxResponseBytes(1 << 20);
    request.AddMultipartField("To_User", std::move(toText));
    request.AddMultipartField("From_User", std::move(fromText));
    request.AddMultipartField("Count_Text", std::move(contentText));
    request.AddMultipartField("Languages", std::move(languages));
    request.AddMultipartFile("Card_Img", PictureFileName, "", std::move(pictureData));
    if (recordData) request.AddMultipartFile("Card_Audio", RecordFileName, "", std::move(*recordData));
    base::Log::Info(address);

    // The reporter feeds this upload's stream, even when the request runs on past the time-out.
    const rx::Subject<float> progress = State().progress;
    project::service::RequestProgress reporter([progress](float value) { progress.OnNext(value); }, true);
    auto send = web::EngineWebClient::Current().Send(std::move(request), {}, reporter.Callback());
    reporter.Sent();
    auto timed = tasks::Timeout(std::move(send), CloudService::Timeout);
    std::optional<web::Response> response;
    std::string timeout;
    try {
        response = co_await std::move(timed);
        reporter.Answered();
    } catch (const tasks::TimeoutError& e) {
        timeout = e.what();
    }

    // This upload's stream ends here; the next upload reports on a fresh one.
    State().progress = rx::Subject<float>();
    progress.OnCompleted();

    if (!response) {
        LogFailure(timeout, false, false);
        co_return false;
    }
    if (!response->IsSuccess()) {
        LogFailure(response->error, response->result == web::Result::ProtocolError,
                   response->result == web::Result::ConnectionError);
        co_return false;
    }
    base::Log::Info("[ Upload ] Done!");
    const nlohmann::json answer = project::service::json::Parse(response->Text());
    if (!answer.is_object()) throw std::runtime_error("the card server's answer is not a JSON object");
    const auto error = answer.find("error");
    if (error == answer.end() || !error->is_number())
        throw std::runtime_error("the card server's answer has no numeric \"error\"");
    if (std::trunc(error->get<double>()) != 0) {
        base::Log::Info("[ Server ] Unknown Error");
        co_return false;
    }
    base::Log::Info("[ Server ] Done!");
    const std::string url = project::service::json::RequiredText(answer, "url");
    base::Log::Info("[ Server ] url: http://" + url);
    os::Browser::OpenURL("http://" + url);
    co_return true;
}

}  // namespace vexo::helper
