#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "app/scenes/SceneTestSupport.h"
#include "base/Files.h"
#include "codec/Mp3Decoder.h"
#include "engine/Engine.h"
#include "l10n/Localize.h"
#include "scenes/record/model/RecordModel.h"
#include "shell/project/model/PageModel.h"
#include "support/AppHarness.h"
#include "ui/CanvasGroup.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/UIButton.h"
#include "ui/UIView.h"

namespace record_test {

using scene_test::Find;
using scene_test::Get;
using testing_support::AppHarness;
using vexo::scene::record::model::RecordModel;

constexpr int kPages = 32;
constexpr const char* kControls = "Record/Canvas/ControllerView/";
constexpr const char* kRecordToggle = "Record/Canvas/ControllerView/RecordToggle";
constexpr const char* kPlayToggle = "Record/Canvas/ControllerView/PlayToggle";
constexpr const char* kHome = "Record/Canvas/HomeButton";
constexpr const char* kStrip = "Record/Canvas/PageView/";
constexpr const char* kList = "Record/Canvas/ItemView/PageList";
constexpr const char* kItems = "Record/Canvas/ItemView/PageList/Viewport/Content/";

// The app in the record scene past its start screen, the microphone hearing a tone.
struct RecordScene {
    AppHarness app;

    // `beforeOpen` runs at home, before the scene opens (to give pages recordings).
    explicit RecordScene(const std::function<void()>& beforeOpen = {}, bool start = true) {
        scene_test::ReachHome(app);
        if (beforeOpen) beforeOpen();
        scene_test::Open(app, "Record");
        app.Run("mic tone 440 -12");
        if (start) TapAction("Record/Canvas/StartView/StartButton");
        app.Run("wait 0.5");
    }

    RecordModel& Model() { return *scene_test::InScene<RecordModel>(app, "Record"); }
    ui::Toggle& RecordToggle() { return Get<ui::Toggle>(app, kRecordToggle); }
    ui::Toggle& PlayToggle() { return Get<ui::Toggle>(app, kPlayToggle); }
    ui::UIButton& HomeButton() { return Get<ui::UIButton>(app, kHome); }
    float TimeAlpha() { return Get<ui::CanvasGroup>(app, std::string(kControls) + "TimeDisplay").Alpha(); }
    std::string TimeText() {
        return Get<ui::Text>(app, std::string(kControls) + "TimeDisplay/Time").GetText();
    }
    bool Shows(const std::string& path) { return Find(app, path).ActiveSelf(); }
    std::filesystem::path RecordFile(int page) const {
        return app.DataPath() / "Record" / fmt::format("page-{0}.mp3", page);
    }

    void Tap(const std::string& path) { app.Run("tap \"" + path + "\""); }
    // A button that acts on its click action, which follows in the frame after the tap.
    void TapAction(const std::string& path) {
        Tap(path);
        app.Run("frames 1");
    }
    // The term of the dialog `popup`'s message.
    std::string DialogTerm(const std::string& popup) {
        return Get<l10n::Localize>(app, "Popups/" + popup + "/Message").Term();
    }
    // Record toggle, the question's first button, and the 3-2-1 popup until the recording runs.
    void StartRecording() {
        Tap(kRecordToggle);
        TapAction("Popups/DialogRecordTwo/Buttons/Yes");
        app.Engine().StepUntil([this] { return Model().Recording().Value(); }, 600);
    }
    // Steps until no worker job (the MP3 encoding) is left.
    void WaitForSaves() {
        auto& e = app.Engine();
        for (int i = 0; i < 200 && e.ExternalWorkPending(); ++i) {
            e.WaitForWorkers(50);
            app.Run("frames 1");
        }
    }
};

// The seconds of sound in an MP3 file, or -1 when it does not decode.
inline double FileSeconds(const std::filesystem::path& path) {
    const auto bytes = base::Files::ReadAllBytes(path);
    if (!bytes) return -1;
    const auto pcm = codec::DecodeMp3(*bytes);
    if (!pcm || pcm->channels <= 0) return -1;
    return static_cast<double>(pcm->samples.size()) / pcm->channels / pcm->frequency;
}

}  // namespace record_test
