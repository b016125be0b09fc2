#pragma once

#include <sodium.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/web/WebTestLoop.h"
#include "support/StartedStub.h"
#include "tools/stub-server/StubServer.h"
#include "web/Request.h"
#include "web/UrlEscape.h"
#include "web/WebClient.h"

namespace stub_test {

// The client and secret the stand-in's accounts file knows (those of the checked-in settings).
inline constexpr const char* kClient = "TamoroCHT";
inline constexpr const char* kSecret = "Hd5Yf1Jb6Gu0Ke7Xa2Qr";

inline std::string Base64(const std::string& text) {
    std::string out(sodium_base64_ENCODED_LEN(text.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(text.data()),
                      text.size(), sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.size() - 1);
    return out;
}

inline nlohmann::json Json(const web::Response& response) {
    return nlohmann::json::parse(response.Text(), nullptr, false);
}

// A started stand-in and a plain web client to talk to it.
struct StubClient {
    testing_support::StartedStub server;
    web::WebClient client;

    explicit StubClient(stub::StubServer::Options options = {}) : server(std::move(options)) {}

    web::Response Send(web::Request request) {
        auto response = web_test::Fetch(client, std::move(request));
        return response ? *response : web::Response{};
    }

    web::Request TokenRequest(const std::string& account, const std::string& password,
                              const std::string& clientId = kClient, const std::string& secret = kSecret) {
        web::Request request = web::Request::Post(server.TokenUrl());
        request.AddHeader("Authorization", "Basic " + Base64(clientId + ":" + secret));
        request.AddFormField("grant_type", "password");
        request.AddFormField("username", account);
        request.AddFormField("password", password);
        return request;
    }

    // The access token of a fresh login (empty when it failed).
    std::string Login(const std::string& account, const std::string& password) {
        const auto reply = Json(Send(TokenRequest(account, password)));
        return reply.is_object() ? reply.value("access_token", "") : "";
    }

    std::string TaskUrl(const std::string& task, const std::string& query = "") {
        return server.CloudUrl() + "index.php?option=com_zumi_api&task=" + task + query;
    }

    web::Request Task(web::HttpMethod method, const std::string& task, const std::string& token,
                      const std::string& query = "") {
        web::Request request(method, TaskUrl(task, query));
        if (!token.empty()) request.AddHeader("Authorization", "Bearer " + token);
        return request;
    }

    // A folder of the account with the token.
    std::string CreateFolder(const std::string& token) {
        web::Request request = Task(web::HttpMethod::Put, "createFolder", token);
        request.SetBody(R"({"product":"QL508"})", "");
        return Json(Send(std::move(request)))["data"].value("folderName", "");
    }

    web::Request Upload(const std::string& token, const std::string& folder, const std::string& file,
                        const std::string& bytes) {
        web::Request request =
            Task(web::HttpMethod::Put, "updateFile", token,
                 "&folderName=" + web::EscapeUrlValue(folder) + "&fileName=" + web::EscapeUrlValue(file));
        request.SetBody(base::Bytes(bytes.begin(), bytes.end()), "");
        return request;
    }
};

}  // namespace stub_test
