/*
 * Runs a quiz answered by image targets that the AR camera finds. Init chooses the question and
 * resets the panel, the flags and the camera; StartGame then listens to the manager's found and
 * lost names. A right name stops the tracker and leads to the completion event after a delay,
 * while a wrong one slides the feedback panel in. One reusable tween moves that panel both ways,
 * and _hasFeedback together with _currentTarget decides which names get through.
 */
#include "scenes/game/view/component/miniGame/ArGame.h"

#include <algorithm>

#include <fmt/format.h>

#include "ar/common/ImageTargetManager.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "rx-engine/AddTo.h"
#include "rx-engine/Timers.h"
#include "tracking/ArCamera.h"
#include "tween/TransformTweens.h"
#include "ui/GameEventMessage.h"
#include "ui/SoundManager.h"

namespace vexo::scene::game::view::component::miniGame {
namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

}  // namespace

ArGame::ArGame(engine::SceneObject& owner) : ViewBase(owner), _ar(tracking::ArEngine::Current()) {}

void ArGame::Awake() {
    ViewBase::Awake();
    _localize = GameObject().GetComponentInChildren<l10n::Localize>(true);
    // The first object named "Feedback" and the first "Questions" object that has children are
    // taken. The search includes inactive objects, as questions may be switched off.
    for (auto* object : GameObject().Descendants(true, false)) {
        if (!_feedback.Get() && object->Name() == "Feedback") _feedback = object;
        if (_questions.empty() && object->Name() == "Questions")
            for (auto* child : object->Children()) _questions.emplace_back(child);
    }
}

void ArGame::Start() {
    ViewBase::Start();
    MakeFeedbackTween();
}

// The panel's shown place is where it was authored; it is read before the first reset moves it out.
void ArGame::MakeFeedbackTween() {
    auto* feedback = _feedback.Get();
    // Start and ResetGame both call this, and whichever comes first builds the tween. Building it
    // again after a reset would read the moved-out position as the shown one.
    if (!feedback || _feedbackTween.IsActive()) return;
    _inY = feedback->GetTransform().LocalPosition().y;
    // Two screen heights down: a height of 1080 gives -2160.
    _outY = -2.0f * static_cast<float>(engine::Engine::Current().GetScreen().Height());
    _feedbackTween = tween::LocalMoveY(*feedback, _inY, FeedbackSeconds);
    // Without SetAutoKill(false) the tween would be gone after its first run and could not be
    // played backwards or used again.
    _feedbackTween.SetEase(tween::Ease::OutCirc).SetAutoKill(false).Pause();
}

void ArGame::OnDestroy() {
    _disposables.Dispose();
    // The AR engine is shared and can outlive this object, and the handler captures `this`.
    _ar.UnregisterHandler(_startedHandler);
    _feedbackTween.Kill();
    ViewBase::OnDestroy();
}

void ArGame::Init(int id, const std::vector<std::string>& answers) {
    // An id of 7 selects the term "game/question/7" and, below, the question object named "7"; the
    // other questions are switched off.
    if (auto* localize = _localize.Get()) localize->SetTerm(fmt::format("game/question/{0}", id));
    const std::string name = std::to_string(id);
    for (const auto& ref : _questions)
        if (auto* question = ref.Get()) question->SetActive(question->Name() == name);
    _answers = answers;
    ResetGame();
}

void ArGame::ResetGame() {
    MakeFeedbackTween();
    // Dropping the previous registration first keeps it to one handler however often the quiz is
    // reset. The new one is in place before the camera is switched on at the end, so a start
    // caused by that is heard.
    _ar.UnregisterHandler(_startedHandler);
    _startedHandler = _ar.RegisterStartedHandler([this] { OnArStarted(); });
    if (auto* feedback = _feedback.Get()) {
        auto& t = feedback->GetTransform();
        auto at = t.LocalPosition();
        at.y = _outY;
        t.SetLocalPosition(at);
    }
    _currentTarget.clear();
    // A quiz left while the panel was in must not carry its flag into the next one.
    _hasFeedback = false;
    SwitchCamera(true);
}

void ArGame::OnArStarted() {
    // The handler removes itself, so the setup runs once per reset.
    _ar.UnregisterHandler(_startedHandler);
    _startedHandler = 0;
    // With a single target at a time, two pictures in view cannot both be reported as answers.
    _ar.SetMaxSimultaneousImageTargets(1);
    _ar.SetFocusMode(tracking::FocusMode::ContinuousAuto);
    _ar.Tracker().Start();
}

void ArGame::StartGame() {
    auto* source = manager.Get();
    if (!source) {
        base::Log::Error("ArGame: no image target manager; the quiz hears no targets");
        return;
    }
    // Found names are dropped while feedback is showing, and so are repeats of the target handled
    // last.
    source->OnFound()
        .Where([this](const std::string& name) { return !_hasFeedback && name != _currentTarget; })
        .Subscribe([this](const std::string& name) { OnFound(name); })
        .AddTo(_disposables);
    // A lost target matters only while feedback is up, and its name is not compared with the wrong
    // one that was found.
    source->OnLost()
        .Where([this](const std::string& name) { return _hasFeedback && !name.empty(); })
        .Subscribe([this](const std::string&) { OnLost(); })
        .AddTo(_disposables);
}

void ArGame::OnFound(const std::string& target) {
    _currentTarget = target;
    // The whole name: an answer "page-3" must not take "page-30" or "page-31".
    const bool right =
        std::ranges::any_of(_answers, [&](const std::string& answer) { return target == answer; });
    if (right) {
        // Tracking stops at once so that the camera looks for no further pictures during the
        // delay.
        _ar.Tracker().Stop();
        rx::Timer(RightDelaySeconds)
            .Subscribe([this](long) {
                if (rightClip) ui::SoundManager::Instance().Play(rightClip);
                ui::GameEventMessage::SendEvent(CompletedEvent, &GameObject());
            })
            .AddTo(_disposables);
        return;
    }
    if (_feedbackTween.IsPlaying() && !_feedbackTween.IsBackwards()) return;
    // Set before the slide begins, so names found while the panel is still moving are already
    // filtered out.
    _hasFeedback = true;
    _feedbackTween.Pause();
    // The wrong sound plays when the panel has arrived, not when it sets off.
    _feedbackTween.OnComplete([this] {
        if (wrongClip) ui::SoundManager::Instance().Play(wrongClip);
        base::Log::Info(Bool(_feedbackTween.IsBackwards()));
        _feedbackTween.Pause();
    });
    _feedbackTween.PlayForward();
}

void ArGame::OnLost() {
    // A panel already on its way out is left alone, so losing a target again does not restart it.
    if (_feedbackTween.IsPlaying() && _feedbackTween.IsBackwards()) return;
    _feedbackTween.Pause();
    // The flag and the name are released only when the panel is fully out. Clearing the name lets
    // the same wrong picture bring the feedback back.
    _feedbackTween.OnRewind([this] {
        base::Log::Info(Bool(_feedbackTween.IsBackwards()));
        _hasFeedback = false;
        _currentTarget.clear();
        _feedbackTween.Pause();
    });
    _feedbackTween.PlayBackwards();
}

void ArGame::StopGame() {
    if (_ar.HasStarted()) SwitchCamera(false);
    // Clear ends the subscriptions and a pending completion timer but leaves the container usable
    // for the next StartGame; OnDestroy uses Dispose, which is final.
    _disposables.Clear();
}

void ArGame::PauseGame() {
    if (_ar.HasStarted()) _ar.Tracker().Stop();
}

void ArGame::ResumeGame() {
    if (!_ar.HasStarted()) return;
    _ar.Tracker().Start();
    StartGame();
}

void ArGame::SwitchCamera(bool on) {
    if (auto* camera = _ar.Camera()) camera->SetEnabled(on);
}

}  // namespace vexo::scene::game::view::component::miniGame
