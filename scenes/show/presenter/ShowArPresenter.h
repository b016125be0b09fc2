#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Texture2D.h"
#include "shell/core/PresenterBase.h"
#include "shell/project/so/ModelData.h"
#include "tasks/Task.h"

namespace engine {
class SceneObject;
}
namespace tracking {
class ArEngine;
}
namespace vexo::common {
class ArManager;
class ArModelBehaviour;
}  // namespace vexo::common
namespace vexo::scene::show {
namespace model {
class ShowModel;
}
namespace view {
class ShowArView;
}
}  // namespace vexo::scene::show

namespace vexo::scene::show::presenter {

class ShowUiPresenter;

// The tracking pipeline: turns the AR manager's found and lost reports into the tracked list and
// reacts to every change of it by the kind of the target. A card, page or cake found alone is
// captured after a countdown and shown in its colours (the cake opens the cake editor instead);
// the match-game page opens the match game; the gift box shows closed, and opens with the model
// of a card held beside it. It allows two targets at once while the box is tracked alone, hides a
// model when its target is lost, and takes the tracked model off its target into the escape
// container while the cake editor or the take-picture step is open.
class ShowArPresenter : public core::PresenterBase {
public:
    static constexpr const char* MatchGameId = "page-27";

    ShowArPresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<view::ShowArView> showArView,
                    std::shared_ptr<common::ArManager> arManager,
                    std::shared_ptr<model::ShowModel> showModel);
    ~ShowArPresenter() override;

    // Field injection: the HUD, whose flip button this presenter shows and hides.
    void InjectShowUiPresenter(std::shared_ptr<ShowUiPresenter> showUiPresenter) {
        _showUiPresenter = std::move(showUiPresenter);
    }

    void Initialize() override;
    void Dispose() override;

    // The escape container shows again; the model of the last escape, if any, is closed and hidden.
    void ClearEscapeContainer();

    bool Escaped() const { return _escaped; }
    bool CountdownRunning() const { return _countdown; }
    // The model the last escape took off its target (null when none, or gone).
    common::ArModelBehaviour* EscapedModel() const { return _arModel.Get(); }

    using ModelType = project::so::ModelData::ModelType;

private:
    void GiveModelData();
    void OnFound(const std::string& id);
    void OnAdd(const std::string& id);
    void OnCount(int count);
    void OnRemove(const std::string& id);
    void OnCountdownCompleted(const std::string& id);
    void OnCaptured(const std::string& id, ModelType type, common::ArModelBehaviour& arModel,
                    std::shared_ptr<engine::Texture2D> texture);
    void StartEscape();
    static tasks::Task<void> Escape(ShowArPresenter* self);
    void FinishEscape();
    void Return();

    ModelType TypeOf(const std::string& id) const;
    common::ArModelBehaviour* ModelOf(const std::string& id) const;
    void SetEscapeContainerActive(bool active);
    void StopTracker();
    void StartTracker();
    static void FreeUnusedAssets();
    // The first descendant named "Models" of the box's model, or null (an error line).
    static engine::SceneObject* BoxContents(common::ArModelBehaviour& box);
    // Sets a trigger on the first animator below the box's model (an error line without one).
    static void SetBoxTrigger(common::ArModelBehaviour& box, const char* trigger);

    std::shared_ptr<ShowUiPresenter> _showUiPresenter;
    std::shared_ptr<view::ShowArView> _view;
    std::shared_ptr<common::ArManager> _manager;
    std::shared_ptr<model::ShowModel> _model;
    // The AR engine of the engine the presenter is made in.
    tracking::ArEngine& _ar;
    engine::Ref<common::ArModelBehaviour> _arModel;
    bool _escaped = false;
    bool _countdown = false;
    // The running escape; dropping it ends it where it waits.
    tasks::Task<void> _escape;
    // Expires with the presenter's disposal: a capture that reports back later finds it gone.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

}  // namespace vexo::scene::show::presenter
