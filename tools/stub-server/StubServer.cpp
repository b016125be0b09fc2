#include "tools/stub-server/StubServer.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace stub {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kJournalBodyBytes = 64u << 10;
// The largest body of a request other than a file upload.
constexpr std::size_t kMaxBodyBytes = 1u << 20;
constexpr const char* kJsonType = "application/json; charset=utf-8";

std::string RandomToken() {
    unsigned char bytes[24];
    randombytes_buf(bytes, sizeof bytes);
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

std::string Sha256Hex(const std::string& content) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(content.data()), content.size());
    char hex[sizeof digest * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

std::optional<std::string> DecodeBase64(const std::string& text) {
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.c_str(),
                          text.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string DecodeFormText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// An application/x-www-form-urlencoded body, in order.
std::multimap<std::string, std::string> ParseForm(const std::string& body) {
    std::multimap<std::string, std::string> fields;
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string_view pair(body.data() + start, end - start);
        if (!pair.empty()) {
            const std::size_t eq = pair.find('=');
            if (eq == std::string_view::npos)
                fields.emplace(DecodeFormText(pair), "");
            else
                fields.emplace(DecodeFormText(pair.substr(0, eq)), DecodeFormText(pair.substr(eq + 1)));
        }
        start = end + 1;
    }
    return fields;
}

std::optional<std::string> FormValue(const std::multimap<std::string, std::string>& form,
                                     const std::string& name) {
    const auto it = form.find(name);
    if (it == form.end()) return std::nullopt;
    return it->second;
}

// A file name the stand-in stores under: no folders, no way out of the folder, no control bytes.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

bool IsTask(Endpoint endpoint) {
    return endpoint != Endpoint::Token && endpoint != Endpoint::Card;
}

bool TaskUsesPut(Endpoint endpoint) {
    return endpoint == Endpoint::CreateFolder || endpoint == Endpoint::UpdateFile ||
           endpoint == Endpoint::PublishWork || endpoint == Endpoint::QrLog;
}

// Makes the server end the connection without a complete answer: the status line and headers
// promise a body that never comes.
void DropConnection(httplib::Response& response) {
    response.set_content_provider(1, "application/octet-stream",
                                  [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

}  // namespace

struct StubServer::Answer {
    int status = 200;
    std::string body;
    std::string contentType = kJsonType;

    static Answer Of(int status, const Json& json) { return Answer{status, json.dump(), kJsonType}; }
    static Answer Envelope(const Json& data) {
        return Of(200, Json{{"err", 0}, {"msg", "ok"}, {"data", data}});
    }
    static Answer EnvelopeError(int status, int err, const std::string& msg) {
        return Of(status, Json{{"err", std::to_string(err)}, {"msg", msg}, {"data", Json::object()}});
    }
    static Answer OAuthError(int status, const std::string& error, const std::string& description) {
        return Of(status, Json{{"error", error}, {"error_description", description}});
    }
};

const FormPart* ReceivedCard::Part(const std::string& name) const {
    for (const auto& part : parts)
        if (part.name == name) return &part;
    return nullptr;
}

std::optional<std::string> Exchange::Header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (std::equal(key.begin(), key.end(), name.begin(), name.end(),
                       [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return value;
    return std::nullopt;
}

StubServer::StubServer() : StubServer(Options{}) {}

StubServer::StubServer(Options options)
    : _options(std::move(options)), _server([this](httplib::Server& server) { Install(server); }) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot be initialised");
    if (!_options.accountsFile.empty()) _credentials = Credentials::Load(_options.accountsFile);
}

StubServer::~StubServer() {
    _server.Stop();
}

std::filesystem::path StubServer::DefaultAccountsFile() {
    return std::filesystem::path(VEXO_STUB_SERVER_DIR) / "test-accounts.json";
}

void StubServer::Start(int port) {
    _server.Start(port);
    std::lock_guard lock(_mutex);
    _refusing = false;
}

void StubServer::AddClient(const std::string& id, const std::string& secret) {
    std::lock_guard lock(_mutex);
    _credentials.AddClient(id, secret);
}

void StubServer::AddAccount(const std::string& name, const std::string& password, std::string nickname,
                            std::string level) {
    std::lock_guard lock(_mutex);
    _credentials.AddAccount(name, password, std::move(nickname), std::move(level));
}

void StubServer::SetFault(Endpoint endpoint, const Fault& fault) {
    std::lock_guard lock(_mutex);
    _faults[endpoint] = FaultState{fault, 0};
}

std::map<Endpoint, Fault> StubServer::Faults() const {
    std::lock_guard lock(_mutex);
    std::map<Endpoint, Fault> faults;
    for (const auto& [endpoint, state] : _faults) faults.emplace(endpoint, state.fault);
    return faults;
}

void StubServer::Refuse() {
    {
        std::lock_guard lock(_mutex);
        _refusing = true;
    }
    _server.Stop();
}

bool StubServer::Refusing() const {
    std::lock_guard lock(_mutex);
    return _refusing;
}

void StubServer::Clear() {
    bool refusing = false;
    {
        std::lock_guard lock(_mutex);
        _faults.clear();
        refusing = _refusing;
    }
    _server.Release();
    if (refusing) Start(_server.Port());
}

std::vector<StoredFile> StubServer::Files() const {
    std::lock_guard lock(_mutex);
    std::vector<StoredFile> files;
    for (const auto& [path, content] : _files) files.push_back({path, content.size(), Sha256Hex(content)});
    return files;
}

std::optional<std::string> StubServer::FileContent(const std::string& path) const {
    std::lock_guard lock(_mutex);
    const auto it = _files.find(path);
    if (it == _files.end()) return std::nullopt;
    return it->second;
}

std::vector<ReceivedCard> StubServer::Cards() const {
    std::lock_guard lock(_mutex);
    return _cards;
}

std::vector<Exchange> StubServer::Journal() const {
    std::lock_guard lock(_mutex);
    return {_journal.begin(), _journal.end()};
}

void StubServer::Install(httplib::Server& server) {
    using Reader = httplib::ContentReader;
    server.Post(kTokenPath,
                [this](const httplib::Request& request, httplib::Response& response, const Reader& reader) {
                    Serve(Endpoint::Token, request, response, &reader);
                });
    server.Post(kCardPath,
                [this](const httplib::Request& request, httplib::Response& response, const Reader& reader) {
                    Serve(Endpoint::Card, request, response, &reader);
                });
    const auto task = [](const httplib::Request& request) -> std::optional<Endpoint> {
        const auto endpoint = ParseEndpoint(request.get_param_value("task"));
        if (!endpoint || !IsTask(*endpoint)) return std::nullopt;
        return endpoint;
    };
    server.Get(kTaskPath, [this, task](const httplib::Request& request, httplib::Response& response) {
        Serve(task(request), request, response, nullptr);
    });
    server.Put(kTaskPath,
               [this, task](const httplib::Request& request, httplib::Response& response,
                            const Reader& reader) { Serve(task(request), request, response, &reader); });
}

std::optional<Fault> StubServer::ActiveFault(Endpoint endpoint) {
    std::lock_guard lock(_mutex);
    const auto it = _faults.find(endpoint);
    if (it == _faults.end()) return std::nullopt;
    auto& state = it->second;
    ++state.seen;
    if (state.fault.nth != 0 && state.seen != state.fault.nth) return std::nullopt;
    return state.fault;
}

void StubServer::Serve(std::optional<Endpoint> endpoint, const httplib::Request& request,
                       httplib::Response& response, const httplib::ContentReader* reader) {
    const std::optional<Fault> fault = endpoint ? ActiveFault(*endpoint) : std::nullopt;
    const auto mode = [&fault](Fault::Mode m) { return fault && fault->mode == m; };

    // The body: kept whole up to its limit (the rest is read and counted), or as form parts.
    std::string body;
    std::size_t bodySize = 0;
    bool tooLarge = false;
    std::vector<FormPart> parts;
    // A reset reads half the body, then the connection goes.
    const bool reset = mode(Fault::Mode::Reset);
    const std::size_t half = request.get_header_value<std::uint64_t>("Content-Length") / 2;
    if (reader && request.is_multipart_form_data()) {
        (*reader)(
            [&](const httplib::MultipartFormData& header) {
                parts.push_back({header.name, header.filename, header.content_type, ""});
                return true;
            },
            [&](const char* data, std::size_t length) {
                bodySize += length;
                if (!parts.empty()) parts.back().content.append(data, length);
                return !reset || bodySize < half;
            });
    } else if (reader) {
        const std::size_t limit = endpoint == Endpoint::UpdateFile ? _options.maxFileBytes : kMaxBodyBytes;
        (*reader)([&](const char* data, std::size_t length) {
            bodySize += length;
            if (body.size() < limit + 1) body.append(data, std::min(length, limit + 1 - body.size()));
            return !reset || bodySize < half;
        });
        tooLarge = body.size() > limit;
    }
    Record(endpoint, request, body, bodySize);

    if (!endpoint) {
        const Answer answer = Answer::EnvelopeError(404, 404, "no such task");
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
        return;
    }
    if (mode(Fault::Mode::Reset) ||
        (mode(Fault::Mode::Silent) && _server.Hold({}) == LoopbackServer::HoldEnd::Released)) {
        DropConnection(response);
        return;
    }
    if (mode(Fault::Mode::Delay))
        _server.Hold({},
                     std::chrono::milliseconds(static_cast<long long>(std::llround(fault->seconds * 1000))));

    const Answer answer = fault && fault->mode != Fault::Mode::Delay
                              ? FaultAnswer(*endpoint, *fault)
                              : Handle(*endpoint, request, body, parts, tooLarge);
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType);
}

StubServer::Answer StubServer::FaultAnswer(Endpoint endpoint, const Fault& fault) {
    switch (fault.mode) {
        case Fault::Mode::Status:
            return Answer::Of(fault.status, Json{{"error", "stub fault"}, {"status", fault.status}});
        case Fault::Mode::Malformed:
            return Answer{200, R"({"err": 0, "msg": "ok", "data": {"trunc)", kJsonType};
        case Fault::Mode::Empty:
            return Answer{200, "", kJsonType};
        case Fault::Mode::Err:
            if (endpoint == Endpoint::Token) return Answer::OAuthError(400, fault.text, "stub fault");
            if (endpoint == Endpoint::Card) {
                // A number where the text is one, so that "err 0" and "err 3" read as codes.
                Json error = fault.text;
                char* end = nullptr;
                const long code = std::strtol(fault.text.c_str(), &end, 10);
                if (!fault.text.empty() && end == fault.text.c_str() + fault.text.size()) error = code;
                return Answer::Of(200, Json{{"error", error}});
            }
            return Answer::Of(200,
                              Json{{"err", fault.text}, {"msg", "stub fault"}, {"data", Json::object()}});
        case Fault::Mode::Delay:
        case Fault::Mode::Silent:
        case Fault::Mode::Reset:
            break;
    }
    return Answer{200, "", kJsonType};
}

StubServer::Answer StubServer::Handle(Endpoint endpoint, const httplib::Request& request,
                                      const std::string& body, const std::vector<FormPart>& parts,
                                      bool bodyTooLarge) {
    if (endpoint == Endpoint::Token) return Token(request, body);
    if (endpoint == Endpoint::Card) return Card(parts);
    return Task(endpoint, request, body, bodyTooLarge);
}

StubServer::Answer StubServer::Token(const httplib::Request& request, const std::string& body) {
    // The client: Basic credentials of a known client.
    const std::string authorization = request.get_header_value("Authorization");
    const std::string basic = "Basic ";
    std::optional<std::string> credentials;
    if (authorization.compare(0, basic.size(), basic) == 0)
        credentials = DecodeBase64(authorization.substr(basic.size()));
    const std::size_t colon = credentials ? credentials->find(':') : std::string::npos;
    if (colon == std::string::npos)
        return Answer::OAuthError(401, "invalid_client", "client authentication is required");
    const std::string clientId = credentials->substr(0, colon);
    std::optional<std::string> secretHash;
    {
        std::lock_guard lock(_mutex);
        secretHash = _credentials.ClientSecretHash(clientId);
    }
    if (!secretHash || !VerifySecret(*secretHash, std::string_view(*credentials).substr(colon + 1)))
        return Answer::OAuthError(401, "invalid_client", "client authentication failed");

    // The grant.
    if (request.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) != 0)
        return Answer::OAuthError(400, "invalid_request", "the request is not a form");
    const auto form = ParseForm(body);
    const auto grant = FormValue(form, "grant_type");
    if (!grant) return Answer::OAuthError(400, "invalid_request", "grant_type is missing");
    if (*grant != "password")
        return Answer::OAuthError(400, "unsupported_grant_type", "only the password grant");
    const auto username = FormValue(form, "username");
    const auto password = FormValue(form, "password");
    if (!username || !password)
        return Answer::OAuthError(400, "invalid_request", "username and password are required");
    std::optional<Account> account;
    {
        std::lock_guard lock(_mutex);
        account = _credentials.FindAccount(*username);
    }
    if (!account || !VerifySecret(account->passwordHash, *password))
        return Answer::OAuthError(400, "invalid_grant", "the user credentials were incorrect");

    Session session{account->name, RandomToken()};
    const std::string accessToken = RandomToken();
    {
        std::lock_guard lock(_mutex);
        _sessions[accessToken] = session;
    }
    return Answer::Of(200, Json{{"access_token", accessToken},
                                {"token_type", "Bearer"},
                                {"refresh_token", session.refreshToken},
                                {"expires_in", 3600},
                                {"scope", "basic"}});
}

StubServer::Answer StubServer::Task(Endpoint endpoint, const httplib::Request& request,
                                    const std::string& body, bool bodyTooLarge) {
    if (request.get_param_value("option") != "com_zumi_api")
        return Answer::EnvelopeError(404, 404, "no such option");
    if ((request.method == "PUT") != TaskUsesPut(endpoint))
        return Answer::EnvelopeError(
            405, 405, std::string(EndpointName(endpoint)) + " does not take " + request.method);

    const std::string authorization = request.get_header_value("Authorization");
    const std::string bearer = "Bearer ";
    const std::string accessToken =
        authorization.compare(0, bearer.size(), bearer) == 0 ? authorization.substr(bearer.size()) : "";
    std::lock_guard lock(_mutex);
    const auto session = _sessions.find(accessToken);
    if (accessToken.empty() || session == _sessions.end())
        return Answer::EnvelopeError(401, 401, "the access token is missing or not valid");
    const std::string& account = session->second.account;

    const auto jsonBody = [&body]() {
        auto json = Json::parse(body, nullptr, false);
        return json.is_object() ? json : Json();
    };
    const auto text = [](const Json& json, const char* member) -> std::optional<std::string> {
        const auto it = json.find(member);
        if (it == json.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    const auto ownFolder = [&](const std::string& name) {
        const auto it = _folders.find(name);
        return it != _folders.end() && it->second.account == account;
    };

    switch (endpoint) {
        case Endpoint::AutoLogin:
            return Answer::Envelope(Json{{"account", account},
                                         {"access_token", accessToken},
                                         {"refresh_token", session->second.refreshToken}});
        case Endpoint::GetUser: {
            const auto user = _credentials.FindAccount(account);
            if (request.get_param_value("product").empty())
                return Answer::EnvelopeError(200, 400, "product is missing");
            return Answer::Envelope(Json{{"account", account},
                                         {"nickname", user ? user->nickname : ""},
                                         {"level", user ? user->level : ""}});
        }
        case Endpoint::CreateFolder: {
            const auto product = text(jsonBody(), "product");
            if (!product || product->empty()) return Answer::EnvelopeError(200, 400, "product is missing");
            char name[64];
            std::snprintf(name, sizeof name, "work-%04d", ++_folderCount);
            _folders[name] = Folder{account};
            return Answer::Envelope(Json{{"folderName", name}});
        }
        case Endpoint::UpdateFile: {
            const std::string folder = request.get_param_value("folderName");
            const std::string file = request.get_param_value("fileName");
            if (!ownFolder(folder)) return Answer::EnvelopeError(200, 404, "no such folder");
            if (!IsPlainName(file))
                return Answer::EnvelopeError(200, 400, "the file name is not a plain name");
            if (bodyTooLarge)
                return Answer::EnvelopeError(
                    200, 413, "the file is larger than " + std::to_string(_options.maxFileBytes) + " bytes");
            _files[folder + "/" + file] = body;
            return Answer::Envelope(Json{{"fileName", file}, {"size", body.size()}});
        }
        case Endpoint::PublishWork: {
            const Json json = jsonBody();
            const auto folder = text(json, "folderName");
            const auto title = text(json, "title");
            const auto product = text(json, "product");
            const auto change = json.find("change");
            const auto isPublic = json.find("public");
            if (!folder || !title || !product || change == json.end() || !change->is_array() ||
                isPublic == json.end() || !isPublic->is_number_integer())
                return Answer::EnvelopeError(200, 400,
                                             "folderName, title, change, public and product are required");
            if (!ownFolder(*folder)) return Answer::EnvelopeError(200, 404, "no such folder");
            for (const auto& entry : *change)
                if (!entry.is_string() || _files.count(*folder + "/" + entry.get<std::string>()) == 0)
                    return Answer::EnvelopeError(200, 404,
                                                 "the change list names a file that was not uploaded");
            return Answer::Envelope(Json{{"url", BaseUrl() + "/works/" + *folder}});
        }
        case Endpoint::Logout:
            _sessions.erase(session);
            return Answer::Envelope(Json::object());
        case Endpoint::QrLog: {
            const Json json = jsonBody();
            if (!text(json, "productNO") || !text(json, "activityID") || !text(json, "cardNO"))
                return Answer::EnvelopeError(200, 400, "productNO, activityID and cardNO are required");
            return Answer::Envelope(Json::object());
        }
        case Endpoint::Token:
        case Endpoint::Card:
            break;
    }
    return Answer::EnvelopeError(404, 404, "no such task");
}

StubServer::Answer StubServer::Card(const std::vector<FormPart>& parts) {
    const auto find = [&parts](const char* name) -> const FormPart* {
        for (const auto& part : parts)
            if (part.name == name) return &part;
        return nullptr;
    };
    for (const char* name : {"To_User", "From_User", "Count_Text", "Languages", "Card_Img"})
        if (!find(name)) return Answer::Of(200, Json{{"error", 1}, {"url", ""}});
    const FormPart* image = find("Card_Img");
    if (image->fileName.empty() || image->content.empty())
        return Answer::Of(200, Json{{"error", 1}, {"url", ""}});

    std::lock_guard lock(_mutex);
    ReceivedCard card{static_cast<int>(_cards.size()) + 1, parts};
    const std::string folder = "cardshare/" + std::to_string(card.id) + "/";
    for (const auto& part : parts)
        if (!part.fileName.empty() && IsPlainName(part.fileName))
            _files[folder + part.fileName] = part.content;
    _cards.push_back(card);
    const std::string address = _server.Url("/cardshare/card.php?id=" + std::to_string(card.id));
    return Answer::Of(200, Json{{"error", 0}, {"url", address.substr(std::string("http://").size())}});
}

void StubServer::Record(std::optional<Endpoint> endpoint, const httplib::Request& request,
                        const std::string& body, std::size_t bodySize) {
    Exchange exchange{
        endpoint ? EndpointName(*endpoint) : "", request.method, request.target, {}, {}, bodySize};
    for (const auto& [name, value] : request.headers)
        if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" && name != "LOCAL_PORT")
            exchange.headers.emplace_back(name, value);
    exchange.body = body.substr(0, kJournalBodyBytes);
    std::lock_guard lock(_mutex);
    _journal.push_back(std::move(exchange));
    while (_journal.size() > kJournalSize) _journal.pop_front();
}

}  // namespace stub
