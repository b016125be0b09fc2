/*
 * Runs the account flows as coroutines that report through subjects instead of throwing to the
 * caller. Login and Upload pass the shared State by value into a flow, so a flow keeps its streams
 * and user model even if the CloudModel is destroyed while it waits. Both flows ask for a token,
 * then do the auto login with it, then send their own requests. Errors are caught inside the flow,
 * and the single closing event is sent after the try block. An upload reads all its files into
 * memory before the first request and publishes only after the last file request has finished.
 */
#include "cloud/model/CloudModel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Log.h"
#include "cloud/service/CloudService.h"
#include "cloud/service/ConnectionError.h"
#include "cloud/service/ServerError.h"
#include "media/helper/FileHelper.h"
#include "rx/Subject.h"
#include "shell/project/model/UserModel.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/CompletionQueue.h"
#include "tasks/TimeoutError.h"

namespace vexo::project::model {

using service::CloudService;
using service::ResponseData;
using service::TokenData;
using service::UserData;

// What the flows work on; a flow holds it, so it may outlive the model's owner.
struct CloudModel::State {
    std::shared_ptr<UserModel> userModel;
    rx::Subject<UserData> loginSuccess;
    rx::Subject<LoginMessage> loginFailure;
    rx::Subject<rx::Unit> logout;
    rx::Subject<std::string> uploadSuccess;
    rx::Subject<std::string> uploadFailure;
    rx::Subject<float> progress;
    rx::Subject<std::pair<int, int>> count;
    // Overwritten by each login and upload. The flows copy the two tokens into locals right after
    // the reply, so another flow that replaces them during a wait does not change the tokens in
    // use.
    TokenData tokenData;

    // The handler captures a copy of the subject and not the State itself, so a request may keep
    // the handler without depending on the State's lifetime.
    CloudService::Progress ProgressHandler() const {
        return [progress = progress](float value) { progress.OnNext(value); };
    }
};

namespace {

using UploadFile = std::pair<std::string, base::Bytes>;

// The number of the page a file holds: the first run of digits of its name without the
// extension; nullopt when there is none or it is out of range.
std::optional<long long> PageNumber(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    const auto first = stem.find_first_of("0123456789");
    if (first == std::string::npos) return std::nullopt;
    long long page = 0;
    // Stops at the first character after the run: "page-12b3" gives 12, and "page-007" gives 7.
    for (auto i = first; i < stem.size() && stem[i] >= '0' && stem[i] <= '9'; ++i) {
        page = page * 10 + (stem[i] - '0');
        // Checked after each digit, so the value stays far below the limit of long long however
        // long the run is. 1,000,000,000 itself still passes.
        if (page > 1'000'000'000) return std::nullopt;
    }
    return page;
}

// Every entry of `folder` whose name matches `pattern` and that is not a folder, in page order
// (page-4 before page-13); files of one page, and any without a page number, after them by name.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             const std::string& pattern) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // The error_code forms of the constructor and of increment are used because the plain ones
    // throw. An error ends the loop and is reported below, so a listing that breaks off halfway is
    // never taken for a complete one.
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        // Has its own error code, so an entry whose type cannot be read does not end the listing.
        // symlink_status does not follow links: a link to a folder is kept here and refused later
        // by ReadFile.
        std::error_code statusError;
        if (it->symlink_status(statusError).type() == std::filesystem::file_type::directory) continue;
        if (base::Files::WildcardMatch(pattern, it->path().filename().string())) files.push_back(it->path());
    }
    if (ec) throw std::runtime_error("the folder " + folder.string() + " cannot be listed: " + ec.message());
    // false sorts before true, so numbered files come first: page-4 has the key (false, 4, path),
    // page-13 (false, 13, path) and a name without digits (true, 0, path). The path breaks ties,
    // which makes the order independent of the order of the directory.
    const auto key = [](const std::filesystem::path& file) {
        const auto page = PageNumber(file);
        return std::tuple(!page.has_value(), page.value_or(0), file);
    };
    std::sort(
        files.begin(), files.end(),
        [&key](const std::filesystem::path& a, const std::filesystem::path& b) { return key(a) < key(b); });
    return files;
}

// All the bytes of a regular file; anything else (a dangling link, a pipe, a read error) is an error.
base::Bytes ReadFile(const std::filesystem::path& path, const tasks::CancellationToken& token) {
    token.ThrowIfCancellationRequested();
    std::error_code ec;
    // Follows links, so a link to a regular file is accepted. The check comes before the file is
    // opened because opening a pipe could block until something writes to it.
    if (!std::filesystem::is_regular_file(path, ec))
        throw std::runtime_error("cannot read " + path.string() + ": not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    base::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The stream iterators stop at a read error just as they do at the end of the file. Comparing
    // the size catches a short read, and also a file that changed its length while it was read.
    const auto size = std::filesystem::file_size(path, ec);
    if (in.bad() || ec || size != bytes.size()) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

// The page files in upload order, each under its upload name.
tasks::Task<std::vector<UploadFile>> GetUploadFiles(std::shared_ptr<CloudModel::State> state,
                                                    tasks::CancellationTokenSource source) {
    using helper::FileHelper;
    // Pictures come before recordings, each list sorted by itself. This order carries over to the
    // list of names that is published.
    std::vector<std::filesystem::path> paths =
        ListFiles(FileHelper::GetFolderPath(FileHelper::PictureFolder), "*.jpg");
    for (auto& path : ListFiles(FileHelper::GetFolderPath(FileHelper::RecordFolder), "*.mp3"))
        paths.push_back(std::move(path));
    std::vector<UploadFile> files;
    std::vector<std::filesystem::path> sources;
    for (const auto& path : paths) {
        base::Log::Info(path.string());
        base::Bytes bytes = ReadFile(path, source.Token());
        base::Log::Info(fmt::format("size: {0}", bytes.size()));
        // Throws for a name without a usable page number, so one such file ends the upload before
        // any request is sent.
        std::string name = CloudModel::FixFileName(path.string());
        // Different names can end up the same: page-1.jpg and page-01.jpg both become page-2.jpg.
        // A picture and a recording of one page differ by their extension. sources runs parallel
        // to files, so the message can name both originals.
        for (std::size_t i = 0; i < files.size(); ++i)
            if (files[i].first == name)
                throw std::runtime_error("two files would be uploaded as " + name + ": " +
                                         sources[i].string() + " and " + path.string());
        files.emplace_back(std::move(name), std::move(bytes));
        sources.push_back(path);
    }
    state->count.OnNext({0, static_cast<int>(files.size())});
    co_return files;
}

// Awaits the file requests one at a time in the order they finish; the first to fail ends it.
tasks::Task<void> ParallelUploadFiles(std::vector<tasks::Task<ResponseData>> requests,
                                      std::shared_ptr<CloudModel::State> state,
                                      CloudService::Progress progress) {
    // Taken before the move below empties the vector. With no files the loop is not entered, so
    // the division by total never sees zero.
    const int total = static_cast<int>(requests.size());
    tasks::CompletionQueue<ResponseData> queue(std::move(requests));
    // The original indexes of the requests that have not finished yet, in ascending order.
    std::vector<std::size_t> remaining;
    for (std::size_t i = 0; i < static_cast<std::size_t>(total); ++i) remaining.push_back(i);
    int done = 0;
    while (!remaining.empty()) {
        auto next = queue.Next();
        const std::pair<std::size_t, ResponseData> finished = co_await std::move(next);
        // The log shows the position among the unfinished requests, not the original index. If
        // request 1 of 0, 1, 2 finishes first, 1 is logged; request 2 then also logs 1, because
        // only 0 and 2 were left. The position is read before erase makes the iterator invalid.
        const auto at = std::find(remaining.begin(), remaining.end(), finished.first);
        base::Log::Info(
            fmt::format("{0} : {1} : {2}", at - remaining.begin(), finished.second.Err, finished.second.Msg));
        remaining.erase(at);
        ++done;
        // The count goes out before the percentage. With 8 files, the first to finish gives (1, 8)
        // and then 12 (from 12.5), the third gives (3, 8) and then 38 (from 37.5).
        state->count.OnNext({done, total});
        // Single precision, halves to the even neighbour.
        const float percent = std::nearbyint(static_cast<float>(done) * 100.0f / static_cast<float>(total));
        progress(percent);
        base::Log::Info(fmt::format("{0} / {1} ... {2}%", done, total, static_cast<int>(percent)));
    }
}

// The failure a login reports for the error that ended it (logged unless it is a time-out).
// `atToken`: the error came from the token request.
CloudModel::LoginMessage LoginFailureOf(const std::exception_ptr& error, bool atToken) {
    using Message = CloudModel::LoginMessage;
    // Rethrows the stored error to sort it by type. The first matching handler wins, so the one
    // for std::exception has to stay last. The pointer must not be null.
    try {
        std::rethrow_exception(error);
    } catch (const tasks::TimeoutError&) {
        return Message::Timeout;
    } catch (const service::ConnectionError& e) {
        base::Log::Info(e.what());
        return Message::Unconnected;
    } catch (const service::HttpStatusError& e) {
        base::Log::Info(e.what());
        // The token endpoint refuses an account or password with 400 ("invalid_grant") or 401.
        const bool refused = atToken && (e.Status() == 400 || e.Status() == 401);
        // The same status means different things by step: a 400 from the token request is
        // BadCredentials, a 400 from a later request is Unknown.
        return refused ? Message::BadCredentials : Message::Unknown;
    } catch (const service::TaskError& e) {
        // Counts as a refused login at whichever step it comes, so atToken is not looked at.
        base::Log::Info(e.what());
        return Message::BadCredentials;
    } catch (const std::exception& e) {
        base::Log::Info(e.what());
        return Message::Unknown;
    }
}

// `typed`: the account and password to log in with, stored once the login succeeded; without
// it, the stored ones.
tasks::Task<void> LoginFlow(std::shared_ptr<CloudModel::State> state,
                            std::optional<std::pair<std::string, std::string>> typed) {
    const auto progress = state->ProgressHandler();
    // Copied once, so the values stored after the success are the ones that were sent, even if the
    // user model changes during the waits.
    const std::string account = typed ? typed->first : state->userModel->UserAccount();
    const std::string password = typed ? typed->second : state->userModel->UserPassword();
    std::optional<UserData> user;
    std::exception_ptr error;
    bool atToken = true;
    try {
        auto token = CloudService::Token(account, password, progress);
        state->tokenData = co_await std::move(token);
        // Reached only when the token request succeeded. If it throws, atToken stays true for
        // LoginFailureOf.
        atToken = false;
        const std::string accessToken = state->tokenData.AccessToken;
        const std::string refreshToken = state->tokenData.RefreshToken;
        auto autoLogin = CloudService::AutoLogin(accessToken, refreshToken, progress);
        co_await std::move(autoLogin);
        auto getUser =
            CloudService::GetUser(accessToken, refreshToken, state->userModel->ProductNumber(), progress);
        const ResponseData reply = co_await std::move(getUser);
        user = UserData::FromJson(reply.Data);
    } catch (...) {
        error = std::current_exception();
    }
    // The last statement of the try block sets user, so an empty user means that something threw
    // and error is set. The events are sent outside the block, so an exception from a subscriber
    // cannot turn a success into a second, failing event.
    if (!user) {
        state->loginFailure.OnNext(LoginFailureOf(error, atToken));
        co_return;
    }
    // Stored before the event, so a subscriber that reads the user model finds the new account.
    if (typed) {
        state->userModel->SetUserAccount(account);
        state->userModel->SetUserPassword(password);
    }
    state->loginSuccess.OnNext(*user);
}

// Collects the files, logs in, creates a folder, sends the files into it and publishes it.
// Collecting comes first so that a bad page file fails before the server is contacted.
// ParallelUploadFiles throws at the first failed request, so PublishWork is not reached unless
// every file request succeeded.
tasks::Task<void> UploadFlow(std::shared_ptr<CloudModel::State> state) {
    // Lives outside the try block because the failure path below cancels through it. Its token
    // goes to every file request.
    tasks::CancellationTokenSource source;
    const auto progress = state->ProgressHandler();
    std::optional<std::string> url;
    std::string failure;
    try {
        auto collect = GetUploadFiles(state, source);
        std::vector<UploadFile> files = co_await std::move(collect);

        // This request and the others of the upload get no progress handler: their own progress
        // would mix with the percentages of finished files on the same stream.
        auto token = CloudService::Token(state->userModel->UserAccount(), state->userModel->UserPassword());
        state->tokenData = co_await std::move(token);
        const std::string accessToken = state->tokenData.AccessToken;
        const std::string refreshToken = state->tokenData.RefreshToken;
        auto autoLogin = CloudService::AutoLogin(accessToken, refreshToken);
        co_await std::move(autoLogin);

        const std::string product = state->userModel->ProductNumber();
        auto createFolder = CloudService::CreateFolder(accessToken, refreshToken, product);
        const ResponseData folderReply = co_await std::move(createFolder);
        const std::string folderName = service::json::RequiredText(folderReply.Data, "folderName");
        base::Log::Info(folderName);

        // Filled in the order the files were collected, not in the order their requests finish.
        std::vector<std::string> changeList;
        std::vector<tasks::Task<ResponseData>> requests;
        for (auto& [name, bytes] : files) {
            changeList.push_back(name);
            // The bytes are moved into the request, so files no longer holds the contents after
            // this loop. The name was copied into changeList before.
            requests.push_back(CloudService::UpdateFile(accessToken, refreshToken, folderName, name,
                                                        std::move(bytes), {}, source.Token()));
        }
        auto parallel = ParallelUploadFiles(std::move(requests), state, progress);
        co_await std::move(parallel);

        auto publish = CloudService::PublishWork(accessToken, refreshToken, product, folderName,
                                                 state->userModel->BookName(), changeList);
        const ResponseData publishReply = co_await std::move(publish);
        // A reply without a usable web address throws here, so the upload then ends as a failure
        // although the publish request was answered.
        url = service::json::RequiredWebAddress(publishReply.Data, "url");
        base::Log::Info(*url);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Decided by url and not by the failure text, because the text of an exception may be empty.
    if (url) {
        state->uploadSuccess.OnNext(*url);
        co_return;
    }
    base::Log::Info(failure);
    // Cancelled before the event goes out, so a subscriber that starts another upload finds the
    // old file requests already told to stop. If the failure came before any file request, there
    // is nothing to cancel.
    source.Cancel();
    state->uploadFailure.OnNext(failure);
}

}  // namespace

// The user model must not be null, since its language is read at once. Only std::invalid_argument
// is taken as a language without a region; any other exception leaves the constructor.
CloudModel::CloudModel(std::shared_ptr<UserModel> userModel) : _state(std::make_shared<State>()) {
    _state->userModel = std::move(userModel);
    try {
        CloudService::SetDomainByLanguage(_state->userModel->DefaultLanguage());
    } catch (const std::invalid_argument& e) {
        base::Log::Warning(std::string("CloudModel: ") + e.what());
    }
    base::Log::Info(CloudService::CurrentDomain().ToString());
}

// Like the getters below, hands out only the observing side of a subject. The subject stays in
// State, where the flows and Logout emit on it.
rx::Observable<UserData> CloudModel::OnLoginSuccess() const {
    return _state->loginSuccess.AsObservable();
}
rx::Observable<CloudModel::LoginMessage> CloudModel::OnLoginFailure() const {
    return _state->loginFailure.AsObservable();
}
rx::Observable<rx::Unit> CloudModel::OnLogout() const {
    return _state->logout.AsObservable();
}
rx::Observable<std::string> CloudModel::OnUploadSuccess() const {
    return _state->uploadSuccess.AsObservable();
}
rx::Observable<std::string> CloudModel::OnUploadFailure() const {
    return _state->uploadFailure.AsObservable();
}
rx::Observable<float> CloudModel::OnProgress() const {
    return _state->progress.AsObservable();
}
rx::Observable<std::pair<int, int>> CloudModel::OnCount() const {
    return _state->count.AsObservable();
}

// The missing pair makes the flow read the stored account and password itself, and leaves the
// stored login unwritten.
tasks::Task<void> CloudModel::Login() {
    return LoginFlow(_state, std::nullopt);
}

tasks::Task<void> CloudModel::Login(std::string account, std::string password) {
    return LoginFlow(_state, std::pair{std::move(account), std::move(password)});
}

// Clears before it emits, so a subscriber finds the user model already empty.
void CloudModel::Logout() {
    _state->userModel->Clear();
    _state->logout.OnNext(rx::Unit{});
}

tasks::Task<void> CloudModel::Upload() {
    return UploadFlow(_state);
}

std::string CloudModel::FixFileName(const std::string& path) {
    const std::filesystem::path file(path);
    const auto page = PageNumber(file);
    if (!page) {
        // PageNumber returns nullopt for two reasons. Looking for a digit again tells them apart
        // for the message.
        const bool digits = file.stem().string().find_first_of("0123456789") != std::string::npos;
        throw std::runtime_error("the file name \"" + file.filename().string() +
                                 (digits ? "\" has a page number out of range" : "\" has no page number"));
    }
    // The number is written anew, so leading zeros are lost: page-09.jpg becomes page-10.jpg. The
    // extension keeps its spelling.
    return fmt::format("page-{0}", *page + 1) + file.extension().string();
}

const char* ToString(CloudModel::LoginMessage message) {
    switch (message) {
        case CloudModel::LoginMessage::None:
            return "None";
        case CloudModel::LoginMessage::Unconnected:
            return "Unconnected";
        case CloudModel::LoginMessage::BadCredentials:
            return "BadCredentials";
        case CloudModel::LoginMessage::Timeout:
            return "Timeout";
        case CloudModel::LoginMessage::Unknown:
            return "Unknown";
    }
    // Reached only by a value outside the enumeration. The switch has no default label, so a
    // compiler can warn when a new enumerator is not handled.
    return "Unknown";
}

}  // namespace vexo::project::model
