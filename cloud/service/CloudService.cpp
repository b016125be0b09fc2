#include "cloud/service/CloudService.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sodium.h>

#include <cctype>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "cloud/service/CloudDomainSettings.h"
#include "cloud/service/ConnectionError.h"
#include "cloud/service/RequestProgress.h"
#include "cloud/service/ResponseLog.h"
#include "cloud/service/ServerError.h"
#include "engine/Engine.h"
#include "tasks/CancellationRegistration.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/Timeout.h"
#include "tasks/TimeoutError.h"
#include "web/EngineWebClient.h"
#include "web/Request.h"
#include "web/Response.h"
#include "web/UrlEscape.h"
#include "web/UrlText.h"

namespace vexo::project::service {
namespace {

// The engine's share of the class: the regions (read on first use) and the chosen one.
struct CloudServiceState {
    std::optional<std::vector<CloudService::Domain>> domains;
    CloudService::Domain current;
};

CloudServiceState& State() {
    return engine::Engine::Current().Static<CloudServiceState>();
}

std::string Base64(const std::string& text) {
    std::string encoded(sodium_base64_ENCODED_LEN(text.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(encoded.data(), encoded.size(), reinterpret_cast<const unsigned char*>(text.data()),
                      text.size(), sodium_base64_VARIANT_ORIGINAL);
    encoded.resize(encoded.size() - 1);  // the closing NUL
    return encoded;
}

base::Bytes JsonBytes(const nlohmann::ordered_json& json) {
    const std::string text = json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return base::Bytes(text.begin(), text.end());
}

// Whether an http:// address names this machine: localhost, 127.0.0.0/8 or ::1.
bool IsLoopbackAddress(std::string_view url) {
    url.remove_prefix(url.find("://") + 3);
    std::string_view authority = url.substr(0, url.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string host;
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return false;
        host = std::string(authority.substr(1, close - 1));
        in6_addr v6{};
        return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
    }
    host = std::string(authority.substr(0, authority.find(':')));
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (host == "localhost") return true;
    in_addr v4{};
    return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

// The most a reply may hold: the server's envelopes take a few hundred bytes.
constexpr std::size_t kMaxReplyBytes = 1 << 20;

// An address that names a server (before a region is chosen the addresses are bare paths), and
// one that keeps the password and the tokens off the network in the clear: https://, or plain
// http:// only to this machine (the stand-ins).
void CheckServerAddress(const std::string& url) {
    constexpr std::string_view https = "https://";
    constexpr std::string_view http = "http://";
    if (url.size() > https.size() && url.starts_with(https)) return;
    if (url.size() <= http.size() || !url.starts_with(http))
        throw std::runtime_error("no server region is chosen: the address \"" + url + "\" names no server");
    if (IsLoopbackAddress(url)) return;
    const std::string message = fmt::format(
        "CloudService: the server region \"{}\" has the plain http:// address {}; only "
        "https:// is used beyond this machine, so nothing is sent",
        CloudService::CurrentDomain().Language, web::UrlForLog(url));
    base::Log::Error(message);
    throw std::runtime_error(message);
}

web::Request ServerRequest(web::HttpMethod method, std::string url) {
    CheckServerAddress(url);
    web::Request request(method, std::move(url));
    // A redirect would take the password or the token to wherever it points.
    request.SetFollowRedirects(false);
    request.SetMaxResponseBytes(kMaxReplyBytes);
    return request;
}

web::Request TaskRequest(web::HttpMethod method, std::string url, const std::string& accessToken) {
    web::Request request = ServerRequest(method, std::move(url));
    request.AddHeader("Authorization", "Bearer " + accessToken);
    return request;
}

web::Request JsonPut(std::string url, const std::string& accessToken, const nlohmann::ordered_json& body) {
    web::Request request = TaskRequest(web::HttpMethod::Put, std::move(url), accessToken);
    // No content type of the app's own.
    request.SetBody(JsonBytes(body), "");
    return request;
}

// A redirect is not followed, so it is no answer.
bool IsRedirect(const web::Response& response) {
    return response.IsSuccess() && response.responseCode >= 300 && response.responseCode < 400;
}

// A failed response as the error it raises: the transport's failures as ConnectionError, an
// HTTP error status as HttpStatusError.
[[noreturn]] void ThrowFailure(const web::Response& response) {
    if (response.result == web::Result::ConnectionError) throw ConnectionError(response.error);
    if (IsRedirect(response))
        throw std::runtime_error(fmt::format(
            "the server answered with a redirect (HTTP {}), which is not followed", response.responseCode));
    if (response.result == web::Result::ProtocolError)
        throw HttpStatusError(response.error, response.responseCode);
    throw std::runtime_error(response.error);
}

bool Failed(const web::Response& response) {
    return !response.IsSuccess() || IsRedirect(response);
}

// Sends the request and waits for it under the time-out on the frame clock; a request that runs
// out of time is aborted.
tasks::Task<web::Response> Send(web::Request request, CloudService::Progress progress,
                                tasks::CancellationToken token) {
    RequestProgress reporter(std::move(progress), request.Kind() != web::Request::BodyKind::None);
    tasks::CancellationTokenSource abort;
    const tasks::CancellationRegistration caller = token.Register([abort]() mutable { abort.Cancel(); });
    auto send = web::EngineWebClient::Current().Send(std::move(request), abort.Token(), reporter.Callback());
    reporter.Sent();
    auto timed = tasks::Timeout(std::move(send), CloudService::Timeout);
    std::optional<web::Response> response;
    try {
        response = co_await std::move(timed);
    } catch (const tasks::TimeoutError&) {
        abort.Cancel();
        throw;
    }
    reporter.Answered();
    co_return std::move(*response);
}

tasks::Task<ResponseData> SendTask(web::Request request, CloudService::Progress progress,
                                   tasks::CancellationToken token = {}) {
    auto send = Send(std::move(request), std::move(progress), std::move(token));
    const web::Response response = co_await std::move(send);
    co_return CloudService::AnalyzeResponseData(response);
}

}  // namespace

std::string CloudService::Domain::ToString() const {
    return "Language:" + Language + ", \nId:" + Id + ", \nCloudUrl:" + CloudUrl + ", \nCardUrl:" + CardUrl;
}

const std::vector<CloudService::Domain>& CloudService::Domains() {
    auto& state = State();
    if (!state.domains)
        state.domains = CloudDomainSettings::Load(engine::Engine::Current().App().StreamingAssetsPath());
    return *state.domains;
}

void CloudService::PointDomainsAt(const std::string& serverUrl) {
    Domains();
    auto& state = State();
    for (auto& domain : *state.domains) domain = CloudDomainSettings::PointedAt(domain, serverUrl);
    if (!state.current.Language.empty())
        state.current = CloudDomainSettings::PointedAt(state.current, serverUrl);
}

void CloudService::SetDomainByLanguage(const std::string& language) {
    for (const auto& domain : Domains()) {
        if (domain.Language == language) {
            State().current = domain;
            return;
        }
    }
    throw std::invalid_argument("no server region serves the language \"" + language + "\"");
}

CloudService::Domain CloudService::CurrentDomain() {
    return State().current;
}

tasks::Task<TokenData> CloudService::Token(std::string account, std::string password, Progress progress) {
    const Domain domain = CurrentDomain();
    web::Request request = ServerRequest(web::HttpMethod::Post, domain.Oauth);
    request.AddHeader("Authorization", "Basic " + Base64(domain.Id + ":" + domain.Secret));
    request.AddHeader("content-type", "application/x-www-form-urlencoded");
    request.AddFormField("grant_type", "password");
    request.AddFormField("username", std::move(account));
    request.AddFormField("password", std::move(password));
    auto send = Send(std::move(request), std::move(progress), {});
    const web::Response response = co_await std::move(send);
    if (Failed(response)) ThrowFailure(response);
    co_return TokenData::FromJson(json::Parse(response.Text()));
}

tasks::Task<ResponseData> CloudService::AutoLogin(std::string accessToken,
                                                  [[maybe_unused]] std::string refreshToken,
                                                  Progress progress) {
    auto send =
        SendTask(TaskRequest(web::HttpMethod::Get, CurrentDomain().CloudUrl + CloudApiAutoLogin, accessToken),
                 std::move(progress));
    ResponseData reply = co_await std::move(send);
    co_return reply;
}

tasks::Task<ResponseData> CloudService::GetUser(std::string accessToken,
                                                [[maybe_unused]] std::string refreshToken,
                                                std::string product, Progress progress) {
    const std::string url =
        CurrentDomain().CloudUrl + CloudApiGetUser + "&product=" + web::EscapeUrlValue(product);
    auto send = SendTask(TaskRequest(web::HttpMethod::Get, url, accessToken), std::move(progress));
    ResponseData reply = co_await std::move(send);
    co_return reply;
}

tasks::Task<ResponseData> CloudService::CreateFolder(std::string accessToken,
                                                     [[maybe_unused]] std::string refreshToken,
                                                     std::string product, Progress progress) {
    const nlohmann::ordered_json body{{"product", product}};
    auto send = SendTask(JsonPut(CurrentDomain().CloudUrl + CloudApiCreateFolder, accessToken, body),
                         std::move(progress));
    ResponseData reply = co_await std::move(send);
    co_return reply;
}

tasks::Task<ResponseData> CloudService::UpdateFile(std::string accessToken,
                                                   [[maybe_unused]] std::string refreshToken,
                                                   std::string folderName, std::string fileName,
                                                   base::Bytes bytes, Progress progress,
                                                   tasks::CancellationToken token) {
    const std::string url = CurrentDomain().CloudUrl + CloudApiUpdateFile +
                            "&folderName=" + web::EscapeUrlValue(folderName) +
                            "&fileName=" + web::EscapeUrlValue(fileName);
    web::Request request = TaskRequest(web::HttpMethod::Put, url, accessToken);
    request.SetBody(std::move(bytes), "");
    auto send = SendTask(std::move(request), std::move(progress), std::move(token));
    ResponseData reply = co_await std::move(send);
    co_return reply;
}

tasks::Task<ResponseData> CloudService::UpdateFile(std::string accessToken, std::string refreshToken,
                                                   std::string folderName, std::string fileName,
                                                   base::Bytes bytes, Progress progress) {
    return UpdateFile(std::move(accessToken), std::move(refreshToken), std::move(folderName),
                      std::move(fileName), std::move(bytes), std::move(progress), tasks::CancellationToken{});
}

tasks::Task<ResponseData> CloudService::PublishWork(std::string accessToken,
                                                    [[maybe_unused]] std::string refreshToken,
                                                    std::string product, std::string folderName,
                                                    std::string title, std::vector<std::string> changeList,
                                                    Progress progress) {
    const nlohmann::ordered_json body{{"folderName", folderName},
                                      {"title", title},
                                      {"change", nlohmann::ordered_json(changeList)},
                                      {"public", 1},
                                      {"product", product}};
    auto send = SendTask(JsonPut(CurrentDomain().CloudUrl + CloudApiPublishWork, accessToken, body),
                         std::move(progress));
    ResponseData reply = co_await std::move(send);
    co_return reply;
}

tasks::Task<ResponseData> CloudService::Logout(std::string accessToken,
                                               [[maybe_unused]] std::string refreshToken, Progress progress) {
    auto send =
        SendTask(TaskRequest(web::HttpMethod::Get, CurrentDomain().CloudUrl + CloudApiLogout, accessToken),
                 std::move(progress));
    ResponseData reply = co_await std::move(send);
    co_return reply;
}

tasks::Task<ResponseData> CloudService::QrLog(std::string accessToken,
                                              [[maybe_unused]] std::string refreshToken, std::string product,
                                              std::string activity, std::string card, Progress progress) {
    const nlohmann::ordered_json body{{"productNO", product}, {"activityID", activity}, {"cardNO", card}};
    auto send =
        SendTask(JsonPut(CurrentDomain().CloudUrl + CloudApiQrLog, accessToken, body), std::move(progress));
    ResponseData reply = co_await std::move(send);
    co_return reply;
}

ResponseData CloudService::AnalyzeResponseData(const web::Response& request) {
    base::Log::Info(ResponseMessage(request));
    if (Failed(request)) ThrowFailure(request);
    const nlohmann::json reply = json::Parse(request.Text());
    if (!reply.is_object()) throw std::runtime_error("the reply is not a JSON object");
    ResponseData data;
    data.Err = json::Text(reply, "err");
    data.Msg = json::Text(reply, "msg");
    if (data.Err != "0") throw TaskError("err:" + data.Err + ", msg:" + data.Msg, data.Err);
    const auto member = reply.find("data");
    if (member != reply.end() && !member->is_null()) {
        if (!member->is_object()) throw std::runtime_error("the reply's \"data\" is not an object");
        data.Data = *member;
    }
    data.Msg = request.url;
    return data;
}

}  // namespace vexo::project::service
