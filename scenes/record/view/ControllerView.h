#pragma once

#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"
#include "ui/CanvasGroup.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "ui/UIView.h"

namespace l10n {
class LocalizationParamsManager;
}

namespace vexo::scene::record::view {

// The record controls: the record and play toggles (each with a "Background" child, its off look,
// and a "Checkmark" child, its on look), the page label ("CurrentPage" of "TotalPages"), the
// remaining-time display, and the playback of a recording through the audio source on the view's
// own object.
class ControllerView : public engine::Component {
public:
    static constexpr const char* BackgroundName = "Background";
    static constexpr const char* CheckmarkName = "Checkmark";
    static constexpr const char* CurrentPageParameter = "CurrentPage";
    static constexpr const char* TotalPagesParameter = "TotalPages";

    ControllerView(engine::SceneObject& owner, ui::UIView& uiView_, ui::Toggle& recordToggle_,
                   ui::Toggle& playToggle_, ui::Text& pageLabel_, ui::CanvasGroup& timeDisplay_);

    void UpdateRecordToggle(bool recording);
    void UpdatePlayToggle(bool playing);
    void UpdateCurrentPageText(int page);
    void UpdateTotalPagesText(int page);
    void UpdateTimeLabel(int time);
    void ToggleTimeDisplay(bool value);
    // Plays `clip` and, after its length, emits OnPlayCompleted.
    void StartPlay(std::shared_ptr<engine::AudioClip> clip);
    // Stops the playback and emits OnPlayCompleted (also when nothing played).
    void StopPlay();
    rx::Observable<rx::Unit> OnPlayCompleted() const { return _playCompleted.AsObservable(); }

    // Takes the audio source (silent until played, not looping), the label's parameters and the
    // time label.
    void Awake() override;
    void OnDestroy() override;

    engine::Ref<ui::UIView> uiView;
    engine::Ref<ui::Toggle> recordToggle;
    engine::Ref<ui::Toggle> playToggle;
    engine::Ref<ui::Text> pageLabel;
    engine::Ref<ui::CanvasGroup> timeDisplay;

private:
    static void ShowLook(ui::Toggle& toggle, bool on);
    void SetParameter(const char* name, int value);

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<l10n::LocalizationParamsManager> _paramsManager;
    engine::Ref<ui::Text> _timeLabel;
    rx::Subject<rx::Unit> _playCompleted;
    rx::SerialDisposable _playback;
};

}  // namespace vexo::scene::record::view
