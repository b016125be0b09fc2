#include "cloud/service/CloudDomainSettings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace vexo::project::service {
namespace {

constexpr const char* kOauthPath = "/oauth/token";
constexpr const char* kCardPath = "/cardshare/FileSave.php";

std::string FileName() {
    return std::string("settings/") + CloudDomainSettings::kAssetName + ".json";
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A server address: http:// or https:// and a host.
bool IsServerAddress(const std::string& url) {
    for (const std::string scheme : {"http://", "https://"})
        if (StartsWith(url, scheme) && url.size() > scheme.size() && url[scheme.size()] != '/') return true;
    return false;
}

// The field from the environment when set there, else from the entry.
std::string Field(const nlohmann::json& entry, const std::string& language, const char* member,
                  const char* envField, std::size_t index) {
    if (!language.empty()) {
        if (const char* value = std::getenv(CloudDomainSettings::EnvironmentName(language, envField).c_str());
            value != nullptr && *value != '\0')
            return value;
    }
    const auto it = entry.find(member);
    const std::string where = FileName() + ": region " + std::to_string(index + 1);
    if (it == entry.end()) throw CloudSettingsError(where + " has no field \"" + member + "\"");
    if (!it->is_string()) throw CloudSettingsError(where + ": field \"" + member + "\" is not a text");
    auto value = it->get<std::string>();
    if (value.empty()) throw CloudSettingsError(where + ": field \"" + member + "\" is empty");
    return value;
}

void CheckAddress(const std::string& value, const char* member, const std::string& path, std::size_t index) {
    const std::string where =
        FileName() + ": region " + std::to_string(index + 1) + ": field \"" + member + "\"";
    if (!IsServerAddress(value))
        throw CloudSettingsError(where + " is not an http:// or https:// address (\"" + value + "\")");
    if (!EndsWith(value, path))
        throw CloudSettingsError(where + " does not end in \"" + path + "\" (\"" + value + "\")");
}

}  // namespace

std::string CloudDomainSettings::EnvironmentName(const std::string& language, const std::string& field) {
    std::string name = "VEXO_CLOUD_";
    for (const char c : language)
        name += std::isalnum(static_cast<unsigned char>(c))
                    ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                    : '_';
    return name + "_" + field;
}

std::vector<CloudService::Domain> CloudDomainSettings::Load(const std::filesystem::path& assetsPath) {
    const auto path = assetsPath / FileName();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CloudSettingsError("the assets folder has no " + FileName() + " (" + path.string() + ")");
    std::stringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw CloudSettingsError(FileName() + " is not a JSON object (" + path.string() + ")");
    const auto list = json.find("domains");
    if (list == json.end() || !list->is_array())
        throw CloudSettingsError(FileName() + " has no list \"domains\"");

    std::vector<CloudService::Domain> domains;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        if (!entry.is_object())
            throw CloudSettingsError(FileName() + ": region " + std::to_string(i + 1) + " is not an object");
        CloudService::Domain domain;
        domain.Language = Field(entry, "", "language", "", i);
        domain.Id = Field(entry, domain.Language, "id", "ID", i);
        domain.Secret = Field(entry, domain.Language, "secret", "SECRET", i);
        domain.Oauth = Field(entry, domain.Language, "oauth", "OAUTH", i);
        domain.CloudUrl = Field(entry, domain.Language, "cloudUrl", "CLOUD_URL", i);
        domain.CardUrl = Field(entry, domain.Language, "cardUrl", "CARD_URL", i);
        CheckAddress(domain.Oauth, "oauth", kOauthPath, i);
        CheckAddress(domain.CloudUrl, "cloudUrl", "/", i);
        CheckAddress(domain.CardUrl, "cardUrl", kCardPath, i);
        domains.push_back(std::move(domain));
    }
    return domains;
}

CloudService::Domain CloudDomainSettings::PointedAt(CloudService::Domain domain,
                                                    const std::string& serverUrl) {
    std::string base = serverUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    domain.Oauth = base + kOauthPath;
    domain.CloudUrl = base + "/";
    domain.CardUrl = base + kCardPath;
    return domain;
}

}  // namespace vexo::project::service
