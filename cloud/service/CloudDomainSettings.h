#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "cloud/service/CloudService.h"

namespace vexo::project::service {

// The server regions' settings are missing or unusable.
class CloudSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The server regions as settings: the asset settings/cloud-regions.json,
//   { "domains": [ { "language": "zh-CN", "id": "...", "secret": "...",
//                    "oauth": "http://host/oauth/token", "cloudUrl": "http://host/",
//                    "cardUrl": "http://host/cardshare/FileSave.php" }, ... ] }
// in the order in which a language picks its region, each field overridable from the environment
// as VEXO_CLOUD_<LANGUAGE>_<FIELD>: the language code in capitals with '-' as '_', FIELD one of
// ID, SECRET, OAUTH, CLOUD_URL, CARD_URL (VEXO_CLOUD_ZH_TW_SECRET). A variable that is set and not
// empty wins over the file.
class CloudDomainSettings {
public:
    static constexpr const char* kAssetName = "cloud-regions";

    // Throws CloudSettingsError naming the file and the field: a missing file or field, a field
    // that is not a text or is empty, an address that is not http:// or https:// or lacks its
    // fixed path.
    static std::vector<CloudService::Domain> Load(const std::filesystem::path& assetsPath);
    // "VEXO_CLOUD_ZH_CN_SECRET" for ("zh-CN", "SECRET").
    static std::string EnvironmentName(const std::string& language, const std::string& field);
    // The region with its three addresses on `serverUrl` ("http://127.0.0.1:40123", with or
    // without a closing '/') at their fixed paths; the language, client and secret as they were.
    static CloudService::Domain PointedAt(CloudService::Domain domain, const std::string& serverUrl);
};

}  // namespace vexo::project::service
