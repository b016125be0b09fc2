/*
 * Shows the recording controls and plays clips through an audio source on its own object. Awake
 * looks up the source, the label's parameters and the time label, which the other methods rely on.
 * The end of a playback is told by a timer, and both that timer and StopPlay emit on the same
 * completion subject.
 */
#include "scenes/record/view/ControllerView.h"

#include <string>

#include "base/Log.h"
#include "engine/SceneObject.h"
#include "l10n/LocalizationParamsManager.h"
#include "rx-engine/Timers.h"

namespace vexo::scene::record::view {

ControllerView::ControllerView(engine::SceneObject& owner, ui::UIView& uiView_, ui::Toggle& recordToggle_,
                               ui::Toggle& playToggle_, ui::Text& pageLabel_, ui::CanvasGroup& timeDisplay_)
    : Component(owner),
      uiView(uiView_),
      recordToggle(recordToggle_),
      playToggle(playToggle_),
      pageLabel(pageLabel_),
      timeDisplay(timeDisplay_) {}

void ControllerView::Awake() {
    auto* source = GameObject().GetComponent<engine::AudioSource>();
    // Added when the object has none, since StartPlay uses the source without a null check.
    if (!source) source = &GameObject().AddComponent<engine::AudioSource>();
    source->SetLoop(false);
    source->SetPlayOnAwake(false);
    _audioSource = source;
    if (auto* label = pageLabel.Get())
        _paramsManager = label->GameObject().GetComponent<l10n::LocalizationParamsManager>();
    if (!_paramsManager) base::Log::Warning("ControllerView: the page label has no localisation parameters");
    if (auto* display = timeDisplay.Get())
        _timeLabel = display->GameObject().GetComponentInChildren<ui::Text>(true);
}

// The timer's handler captures this component, so it must not fire once the component is
// destroyed.
void ControllerView::OnDestroy() {
    _playback.Dispose();
}

// Exactly one of the two images shows: on hides the background and shows the checkmark, off the
// reverse. A child that is not found is passed over.
void ControllerView::ShowLook(ui::Toggle& toggle, bool on) {
    if (auto* background = toggle.GameObject().FindChild(BackgroundName)) background->SetActive(!on);
    if (auto* checkmark = toggle.GameObject().FindChild(CheckmarkName)) checkmark->SetActive(on);
}

void ControllerView::UpdateRecordToggle(bool recording) {
    ShowLook(*recordToggle, recording);
}

void ControllerView::UpdatePlayToggle(bool playing) {
    ShowLook(*playToggle, playing);
}

void ControllerView::UpdateCurrentPageText(int page) {
    SetParameter(CurrentPageParameter, page);
}

void ControllerView::UpdateTotalPagesText(int page) {
    SetParameter(TotalPagesParameter, page);
}

void ControllerView::SetParameter(const char* name, int value) {
    if (auto* params = _paramsManager.Get()) params->SetParameterValue(name, std::to_string(value), true);
}

void ControllerView::UpdateTimeLabel(int time) {
    if (auto* label = _timeLabel.Get()) label->SetText(std::to_string(time));
}

// Hides by transparency alone, so the object stays active and its label can still be updated.
void ControllerView::ToggleTimeDisplay(bool value) {
    timeDisplay->SetAlpha(value ? 1.0f : 0.0f);
}

void ControllerView::StartPlay(std::shared_ptr<engine::AudioClip> clip) {
    auto& source = *_audioSource;
    // Read before the clip is moved into the source, which empties the pointer. A clip of 12.5
    // seconds reports its end 12.5 seconds after the start; a null one counts as 0.
    const double seconds = clip ? clip->Length() : 0;
    source.SetClip(std::move(clip));
    source.Play();
    _playback.Set(rx::Timer(seconds).Subscribe([this](long) { _playCompleted.OnNext({}); }));
}

// The timer is cancelled first, so a stopped clip does not report its end a second time later. The
// completion is then emitted by hand, as the presenter clears Playing only on that event.
void ControllerView::StopPlay() {
    _playback.Dispose();
    if (auto* source = _audioSource.Get()) source->Stop();
    _playCompleted.OnNext({});
}

}  // namespace vexo::scene::record::view
