#pragma once

#include <memory>
#include <string>
#include <utility>

#include "cloud/service/CloudData.h"
#include "rx/Observable.h"
#include "tasks/Task.h"

namespace vexo::project::model {

class UserModel;

// The account flows over the server client: the login, the logout, and the upload of the whole
// book (every page picture and recording on the device) as one published work, with every file
// request in flight together. Outcomes and progress arrive on hot streams (a subscriber gets what
// is emitted after it subscribed); it shows nothing itself. Every flow starts from the stored
// preferences and asks for a new token. Main thread only.
class CloudModel {
public:
    enum class LoginMessage { None = 0, Unconnected = 1, BadCredentials = 2, Timeout = 3, Unknown = 4 };

    // Chooses the server region from the stored default language and logs it (no secret in it).
    // A language that no region serves is logged as a warning; the requests then name no server.
    explicit CloudModel(std::shared_ptr<UserModel> userModel);

    rx::Observable<service::UserData> OnLoginSuccess() const;
    rx::Observable<LoginMessage> OnLoginFailure() const;
    rx::Observable<rx::Unit> OnLogout() const;
    rx::Observable<std::string> OnUploadSuccess() const;
    rx::Observable<std::string> OnUploadFailure() const;
    // A login's progress, 0 to 1 for each of its three requests in turn; an upload's, the whole
    // percentage of files done (1 to 100), one value per finished file.
    rx::Observable<float> OnProgress() const;
    // (files done, files to upload): (0, total) once the files are collected, then one per file.
    rx::Observable<std::pair<int, int>> OnCount() const;

    // Logs in with the stored account and password. Ends with exactly one event on
    // OnLoginSuccess or OnLoginFailure; never raises. The failures: Timeout for a time-out,
    // Unconnected for a request that failed in transport, BadCredentials only when the server
    // itself refused the login (the token endpoint answered 400 or 401, or a task answered with
    // an "err" other than "0"), Unknown for any other failure of the server (another HTTP error
    // status, a reply that cannot be read). The text of every failure but a time-out is logged.
    tasks::Task<void> Login();
    // Logs in with an account and password that are not stored yet (typed into the login form):
    // they are stored only once the login has succeeded, just before OnLoginSuccess, so a login
    // that fails leaves the stored login as it was.
    tasks::Task<void> Login(std::string account, std::string password);
    // Clears the stored account, its password and the book name; no server request. The child
    // lock belongs to the device and stays as it is.
    void Logout();
    // Ends with exactly one event on OnUploadSuccess (the work's address) or OnUploadFailure (the
    // error's text, also logged): a file that cannot be collected, or any failure of a request,
    // which aborts every file request still running. Never raises. Stored preferences and page
    // files are left as they were.
    tasks::Task<void> Upload();

    // The name a page file is uploaded under: the first run of digits of its name (without the
    // extension) plus one, as "page-{0}", with its extension: "Picture/page-1.jpg" is "page-2.jpg".
    // Throws std::runtime_error for a name without digits.
    static std::string FixFileName(const std::string& path);

    // What the flows share with the model (defined with them): the streams, the user model and
    // the last token reply. A running flow holds it.
    struct State;

private:
    std::shared_ptr<State> _state;
};

// "None", "Unconnected", "BadCredentials", "Timeout" or "Unknown".
const char* ToString(CloudModel::LoginMessage message);

}  // namespace vexo::project::model
