#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Log.h"
#include "cloud/model/CloudModel.h"
#include "cloud/service/CloudService.h"
#include "di/SignalBus.h"
#include "engine/PlayerPrefs.h"
#include "media/helper/FileHelper.h"
#include "rx/Disposable.h"
#include "shell/project/model/LockModel.h"
#include "shell/project/model/ProjectModel.h"
#include "shell/project/model/UserModel.h"
#include "support/LogCapture.h"
#include "support/StartedStub.h"
#include "support/TestEngine.h"
#include "tasks/Task.h"
#include "web/EngineWebClient.h"

namespace cloud_test {

using vexo::project::model::CloudModel;
using vexo::project::model::UserModel;
using vexo::project::service::CloudService;

inline constexpr const char* kAccount = "kid";
inline constexpr const char* kPassword = "Pw-kid-7731";

// Every event of a cloud model, in the order they came.
struct Events {
    std::vector<std::string> login;   // "success <account>" or "failure <message>"
    std::vector<std::string> upload;  // "success <url>" or "failure <text>"
    int logouts = 0;
    std::vector<float> progress;
    std::vector<std::pair<int, int>> count;
    rx::CompositeDisposable subs;

    explicit Events(CloudModel& cloud) {
        subs.Add(cloud.OnLoginSuccess().Subscribe(
            [this](const vexo::project::service::UserData& u) { login.push_back("success " + u.Account); }));
        subs.Add(cloud.OnLoginFailure().Subscribe([this](CloudModel::LoginMessage m) {
            login.push_back(std::string("failure ") + vexo::project::model::ToString(m));
        }));
        subs.Add(cloud.OnLogout().Subscribe([this](rx::Unit) { ++logouts; }));
        subs.Add(cloud.OnUploadSuccess().Subscribe(
            [this](const std::string& url) { upload.push_back("success " + url); }));
        subs.Add(cloud.OnUploadFailure().Subscribe(
            [this](const std::string& text) { upload.push_back("failure " + text); }));
        subs.Add(cloud.OnProgress().Subscribe([this](float p) { progress.push_back(p); }));
        subs.Add(cloud.OnCount().Subscribe([this](const std::pair<int, int>& c) { count.push_back(c); }));
    }
};

// A test engine whose server regions point at a stand-in started on 127.0.0.1, with the project
// models the cloud flows work on. The stand-in outlives the engine, as the host's does.
class CloudWorld {
public:
    testing_support::StartedStub stub;
    testing_support::TestEngine t;
    std::shared_ptr<di::SignalBus> bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<vexo::project::model::ProjectModel> project;
    std::shared_ptr<vexo::project::model::LockModel> lock;
    std::shared_ptr<UserModel> user;
    std::shared_ptr<CloudModel> cloud;

    // The region of `language` (stored as the default language before the models are made).
    explicit CloudWorld(const std::string& language = "zh-TW") {
        stub.AddAccount(kAccount, kPassword, "小明", "3");
        MakeModels(language);
    }

    // Makes the models afresh on a new engine, as a restart would (the stand-in stays).
    void Restart(const std::string& language) {
        cloud.reset();
        user.reset();
        lock.reset();
        project.reset();
        t.Restart();
        MakeModels(language);
    }

    void StoreLogin(const std::string& account = kAccount, const std::string& password = kPassword) {
        user->SetUserAccount(account);
        user->SetUserPassword(password);
    }

    // Steps frames until `done` holds, waiting for the web between frames (at most `maxFrames`).
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            t.Step();
            if (!done() && web::EngineWebClient::Current().HasPending())
                web::EngineWebClient::Current().Client().WaitForActivity(20);
        }
        return done();
    }
    template <typename T>
    bool Run(tasks::Task<T>& task) {
        task.Start();
        return StepUntil([&task] { return task.IsDone(); });
    }
    bool RunLogin() {
        auto login = cloud->Login();
        return Run(login);
    }
    bool RunUpload() {
        auto upload = cloud->Upload();
        return Run(upload);
    }
    // Runs the virtual clock past the server time-out in a few long frames.
    void StepPastTimeout() {
        for (int i = 0; i < 31; ++i) t->Step(10.0);
        t.Step();
    }

    // Writes page files as the media store names them.
    void WritePicture(int page, const base::Bytes& bytes) {
        base::Files::WriteAllBytesAtomic(vexo::helper::FileHelper::GetPicturePath(page), bytes);
    }
    void WriteRecord(int page, const base::Bytes& bytes) {
        base::Files::WriteAllBytesAtomic(vexo::helper::FileHelper::GetRecordPath(page), bytes);
    }

private:
    void MakeModels(const std::string& language) {
        engine::PlayerPrefs::Current().SetString(UserModel::DefaultLanguageKey, language);
        CloudService::PointDomainsAt(stub.BaseUrl());
        project = std::make_shared<vexo::project::model::ProjectModel>(
            std::make_shared<vexo::project::model::ProjectModel::Settings>());
        auto lockSettings = std::make_shared<vexo::project::model::LockModel::Settings>();
        std::weak_ptr<UserModel>* userSlot = &_userSlot;
        lock = std::make_shared<vexo::project::model::LockModel>(bus, lockSettings,
                                                                 [userSlot] { return userSlot->lock(); });
        user = std::make_shared<UserModel>(project, lock);
        _userSlot = user;
        cloud = std::make_shared<CloudModel>(user);
    }
    std::weak_ptr<UserModel> _userSlot;
};

// Bytes that differ from file to file.
inline base::Bytes Pattern(std::size_t size, int seed) {
    base::Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 31 + seed * 7) & 0xff);
    return bytes;
}

}  // namespace cloud_test
