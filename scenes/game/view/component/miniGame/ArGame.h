#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Object.h"
#include "l10n/Localize.h"
#include "rx/Disposable.h"
#include "shell/core/ViewBase.h"
#include "tracking/ArEngine.h"
#include "tween/Tween.h"

namespace vexo::common {
class ImageTargetManager;
}

namespace vexo::scene::game::view::component::miniGame {

// The AR picture quiz: it shows a question and switches the AR camera on; the child answers by
// pointing the camera at the right picture of the book. A found target whose whole name is one
// of the answers sends the game event "GameCompleted" from the quiz's object 2 s later; a wrong
// one slides the "Feedback" panel up from below the screen until some target is lost. The wait
// before "GameCompleted" ends with StopGame.
class ArGame : public core::ViewBase {
public:
    static constexpr const char* CompletedEvent = "GameCompleted";
    static constexpr double RightDelaySeconds = 2;
    static constexpr double FeedbackSeconds = 0.6;

    explicit ArGame(engine::SceneObject& owner);

    // Set by the frame before each Init: the source of found and lost target names.
    engine::Ref<common::ImageTargetManager> manager;
    std::shared_ptr<engine::AudioClip> rightClip;
    std::shared_ptr<engine::AudioClip> wrongClip;

    void Init(int id, const std::vector<std::string>& answers);
    void ResetGame();
    void StartGame();
    void StopGame();
    // Nothing calls them.
    void PauseGame();
    void ResumeGame();

    // The feedback panel is in, or on its way in or out.
    bool HasFeedback() const { return _hasFeedback; }
    float FeedbackOutY() const { return _outY; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MakeFeedbackTween();
    void OnArStarted();
    void OnFound(const std::string& target);
    void OnLost();
    void SwitchCamera(bool on);

    tracking::ArEngine& _ar;
    tracking::ArEngine::HandlerId _startedHandler = 0;
    rx::CompositeDisposable _disposables;
    std::vector<std::string> _answers;
    std::string _currentTarget;
    bool _hasFeedback = false;
    engine::Ref<l10n::Localize> _localize;
    std::vector<engine::Ref<engine::SceneObject>> _questions;
    engine::Ref<engine::SceneObject> _feedback;
    float _inY = 0;
    float _outY = 0;
    tween::Tween _feedbackTween;
};

}  // namespace vexo::scene::game::view::component::miniGame
