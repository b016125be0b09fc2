#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Files.h"
#include "cloud/service/CloudData.h"
#include "tasks/CancellationToken.h"
#include "tasks/Task.h"
#include "web/Response.h"

namespace vexo::project::service {

// The client of the maker's account and upload server: the server regions and the one chosen
// for this run, the OAuth password-grant token, and the task API with the token as a bearer
// token, whose JSON envelope it unpacks into a result or an error. Static members only; its
// state (the regions, the chosen one) belongs to the current engine and starts afresh with each.
//
// Every request runs under a 300-second time-out on the engine's frame clock; when it expires
// the request is aborted and the operation fails with tasks::TimeoutError. Any other failure is
// an error raised to the caller: the transport's error text for a failed transport
// (ConnectionError) or an HTTP error status (HttpStatusError), "err:<err>, msg:<msg>" for a task
// reply whose "err" is not "0" (TaskError), the JSON reader's error for a body that is not JSON or
// nests too deep, tasks::OperationCanceledError for a cancelled upload.
//
// What the server may do is bounded: redirects are not followed (a redirect is a failed
// request, so the password and the token go nowhere else), a reply may hold at most 1 MiB once
// decoded (the transfer is stopped past it), and the token and API addresses must be https://
// unless they name this machine (localhost, 127.0.0.0/8, ::1: the stand-ins); a plain http://
// address elsewhere is refused with an error line naming the region, and nothing is sent.
// Passwords, the client secret and tokens never reach the log. Main thread only.
class CloudService {
public:
    // One server region, a value (every read hands out a copy).
    struct Domain {
        std::string Language;  // the language code that selects the region
        std::string Id;        // the OAuth client identifier
        std::string Secret;    // the OAuth client secret
        std::string Oauth;     // the token endpoint, ".../oauth/token"
        std::string CloudUrl;  // the API base address, ending in "/"
        std::string CardUrl;   // the card-share address, ".../cardshare/FileSave.php"

        // "Language:<Language>, \nId:<Id>, \nCloudUrl:<CloudUrl>, \nCardUrl:<CardUrl>" (neither the
        // secret nor the token endpoint).
        std::string ToString() const;
    };

    // A progress reporter of a request, 0 to 1; may be empty.
    using Progress = std::function<void(float)>;

    static constexpr double Timeout = 300;
    static constexpr const char* CloudApiAutoLogin = "index.php?option=com_zumi_api&task=autoLogin";
    static constexpr const char* CloudApiLogout = "index.php?option=com_zumi_api&task=logout";
    static constexpr const char* CloudApiGetUser = "index.php?option=com_zumi_api&task=getUser";
    static constexpr const char* CloudApiCreateFolder = "index.php?option=com_zumi_api&task=createFolder";
    static constexpr const char* CloudApiUpdateFile = "index.php?option=com_zumi_api&task=updateFile";
    static constexpr const char* CloudApiPublishWork = "index.php?option=com_zumi_api&task=publishWork";
    static constexpr const char* CloudApiQrLog = "index.php?option=com_zumi_api&task=qrLog";

    // The regions, read on first use from the settings (CloudDomainSettings: the assets folder's
    // settings/cloud-regions.json and the environment). Throws CloudSettingsError when they
    // cannot be read.
    static const std::vector<Domain>& Domains();
    // Points the token, API and card-share addresses of every region, and of the chosen one, at
    // one server ("http://127.0.0.1:40123"), at their fixed paths: how the host sends the app to
    // its in-process stand-in. Best done before the project is built, so that the region the
    // cloud model logs at start is the one used.
    static void PointDomainsAt(const std::string& serverUrl);

    // Chooses the first region whose language is `language` (compared exactly). Throws
    // std::invalid_argument, keeping the region chosen before, when none is.
    static void SetDomainByLanguage(const std::string& language);
    // A copy of the chosen region; every field is empty until one is chosen.
    static Domain CurrentDomain();

    static tasks::Task<TokenData> Token(std::string account, std::string password, Progress progress = {});
    static tasks::Task<ResponseData> AutoLogin(std::string accessToken, std::string refreshToken,
                                               Progress progress = {});
    static tasks::Task<ResponseData> GetUser(std::string accessToken, std::string refreshToken,
                                             std::string product, Progress progress = {});
    static tasks::Task<ResponseData> CreateFolder(std::string accessToken, std::string refreshToken,
                                                  std::string product, Progress progress = {});
    // Cancelling `token` aborts the request; the operation then fails with
    // tasks::OperationCanceledError.
    static tasks::Task<ResponseData> UpdateFile(std::string accessToken, std::string refreshToken,
                                                std::string folderName, std::string fileName,
                                                base::Bytes bytes, Progress progress,
                                                tasks::CancellationToken token);
    static tasks::Task<ResponseData> UpdateFile(std::string accessToken, std::string refreshToken,
                                                std::string folderName, std::string fileName,
                                                base::Bytes bytes, Progress progress = {});
    static tasks::Task<ResponseData> PublishWork(std::string accessToken, std::string refreshToken,
                                                 std::string product, std::string folderName,
                                                 std::string title, std::vector<std::string> changeList,
                                                 Progress progress = {});
    static tasks::Task<ResponseData> Logout(std::string accessToken, std::string refreshToken,
                                            Progress progress = {});
    static tasks::Task<ResponseData> QrLog(std::string accessToken, std::string refreshToken,
                                           std::string product, std::string activity, std::string card,
                                           Progress progress = {});

    // Writes the reply line to the log (tokens masked), then unpacks the reply: fails with the
    // transport's error text when the request failed, with the JSON reader's error when the body
    // is not a JSON object, with "err:<err>, msg:<msg>" when "err" is not the text "0" (a JSON
    // number is read as its text, a missing one as empty). Yields the envelope with "msg"
    // replaced by the request's full address.
    static ResponseData AnalyzeResponseData(const web::Response& request);
};

}  // namespace vexo::project::service
