/*
 * Starts the application on an engine it is given, then lets its caller change the scene and store
 * preferences. Construction runs in a fixed order: the assets are checked, templates and scenes
 * are registered, the project container is filled and built, and the first scene is loaded.
 * Missing assets and the popup and settings errors caught here leave as StartupError, so a caller
 * can handle them as one type. The container is shared with ProjectContext and is disposed with
 * the app.
 */
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/AppInstance.h"
#include "app/ProjectInstaller.h"
#include "app/ShellScenes.h"
#include "base/Log.h"
#include "cloud/service/CloudDomainSettings.h"
#include "di/Container.h"
#include "di/SignalBus.h"
#include "engine/Engine.h"
#include "engine/Prefab.h"
#include "l10n/LocalizationManager.h"
#include "media/popup/PopupTemplates.h"
#include "os/DebugConsole.h"
#include "scenes/cloud/CloudScenes.h"
#include "scenes/game/GameScenes.h"
#include "scenes/home/HomeScenes.h"
#include "scenes/read/ReadScenes.h"
#include "scenes/record/RecordScenes.h"
#include "scenes/show/ShowScenes.h"
#include "shell/core/SceneContext.h"
#include "shell/installers/ProjectSettingsInstaller.h"
#include "shell/project/model/UserModel.h"
#include "shell/project/service/SecretStore.h"
#include "shell/project/signal/ProjectSignals.h"
#include "shell/project/so/SettingsAsset.h"

namespace app {
namespace {

// The constructor passes this name to LoadScene last, so one of the scene registrations before it
// has to provide it.
constexpr const char* FirstScene = "Splash";

// Every file the app reads at start; a missing one is named in the error.
void CheckAssets(const std::filesystem::path& assets) {
    // Collects every absent file before throwing, so one start reports the whole list. With
    // page.json and lock.json absent the message ends in "missing settings/page.json,
    // settings/lock.json". A directory under one of these names counts as missing too.
    std::vector<std::string> missing;
    for (const char* file :
         {"popups.json", "settings/project.json", "settings/page.json", "settings/lock.json",
          "settings/cloud-regions.json", "localization/zh-CN.json", "localization/zh-TW.json"})
        if (!std::filesystem::is_regular_file(assets / file)) missing.push_back(file);
    if (missing.empty()) return;
    std::string list;
    for (const auto& m : missing) list += (list.empty() ? "" : ", ") + m;
    throw StartupError("the assets folder " + assets.string() + " is incomplete: missing " + list);
}

class VexoApp : public AppInstance {
public:
    VexoApp(engine::Engine& engine, const HostOptions& options) : _engine(engine) {
        const auto& assets = options.assetsPath;
        // Runs before anything is registered, so an incomplete folder stops the start early.
        CheckAssets(assets);
        l10n::LocalizationManager::Instance();

        engine::PrefabRegistry::Current().Register(os::DebugLogManager::Template());
        try {
            vexo::common::RegisterPopupTemplates(assets);
        } catch (const vexo::common::PopupTemplatesError& e) {
            throw StartupError(e.what());
        }
        vexo::scene::RegisterShellScenes(engine.Scenes());
        vexo::scene::home::RegisterHomeScene(engine.Scenes());
        vexo::scene::game::RegisterGameScene(engine.Scenes());
        vexo::scene::read::RegisterReadScene(engine.Scenes());
        vexo::scene::record::RegisterRecordScene(engine.Scenes());
        vexo::scene::show::RegisterShowScene(engine.Scenes());
        vexo::scene::cloud::RegisterCloudScene(engine.Scenes());

        _project = std::make_shared<di::Container>();
        try {
            ProjectInstaller::InstallBindings(*_project);
            ProjectSettingsInstaller::InstallBindings(*_project, assets);
            // The server regions are read with the first use of the server client.
            vexo::project::service::CloudService::Domains();
        } catch (const vexo::project::so::SettingsError& e) {
            throw StartupError(e.what());
        } catch (const vexo::project::service::CloudSettingsError& e) {
            throw StartupError(e.what());
        }
        // Set before Build and before the first scene loads, so code that runs in either can
        // already reach the container through the context.
        vexo::core::ProjectContext::Current().container = _project;
        _project->Build();
        engine.Scenes().LoadScene(FirstScene);
    }

    ~VexoApp() override {
        _project->Dispose();
        // TryCurrent may give null or another engine; the context is then left alone, and its
        // reference is dropped only while this app's engine is the current one.
        if (auto* e = engine::Engine::TryCurrent(); e == &_engine)
            vexo::core::ProjectContext::Current().container.reset();
    }

    void ChangeScene(const std::string& sceneName) override {
        // Only fires the signal; the change itself is up to the signal's subscribers.
        _project->Resolve<di::SignalBus>()->Fire(vexo::project::signal::ChangeSceneSignal{sceneName});
    }

    bool IsSecretPref(const std::string& key) const override {
        return vexo::project::model::UserModel::IsSecretKey(key);
    }

    void SetTextPref(const std::string& key, const std::string& text) override {
        if (!IsSecretPref(key)) {
            _engine.Prefs().SetString(key, text);
            return;
        }
        // As the user model stores a password: sealed, and an empty one as empty.
        using vexo::project::service::SecretStore;
        // Stays empty for empty text, so clearing a secret opens no key file and seals nothing.
        std::string sealed;
        if (!text.empty()) {
            SecretStore secrets(SecretStore::KeyFileIn(_engine.App().PersistentDataPath()));
            auto result = secrets.Seal(text);
            // Throwing here leaves the stored value as it was, because SetString is reached only
            // after a successful seal.
            if (!result)
                throw std::runtime_error(key + " was not stored: it cannot be sealed (" + secrets.Problem() +
                                         ")");
            sealed = std::move(*result);
        }
        _engine.Prefs().SetString(key, sealed);
    }

private:
    // Held by reference, so the engine must outlive the app; the destructor also compares its
    // address.
    engine::Engine& _engine;
    std::shared_ptr<di::Container> _project;
};

}  // namespace

std::unique_ptr<AppInstance> StartApp(engine::Engine& engine, const HostOptions& options) {
    return std::make_unique<VexoApp>(engine, options);
}

}  // namespace app
