#pragma once

#include <memory>

#include "shell/core/PresenterBase.h"
#include "tasks/Task.h"

namespace vexo::project::model {
class LockModel;
class UserModel;
class PageModel;
}  // namespace vexo::project::model

namespace vexo::scene::start {

class StartSceneView;

// The start scene: shows the version and the AR hint; confirming the hint initialises the AR
// engine, starts loading the pages and takes the child-lock decision (home or locked). The start
// button goes home at once. Once the pages have loaded, the app's details and the pages are
// logged.
class StartScenePresenter : public core::PresenterBase {
public:
    StartScenePresenter(std::shared_ptr<di::SignalBus> signal, std::shared_ptr<StartSceneView> view,
                        std::shared_ptr<project::model::LockModel> lockModel,
                        std::shared_ptr<project::model::UserModel> userModel,
                        std::shared_ptr<project::model::PageModel> pageModel);

    void Initialize() override;

private:
    // What the hint action works on; it goes on even when the scene has changed meanwhile.
    struct HintContext {
        std::shared_ptr<di::SignalBus> signal;
        std::shared_ptr<project::model::LockModel> lockModel;
        std::shared_ptr<project::model::UserModel> userModel;
        std::shared_ptr<project::model::PageModel> pageModel;
    };

    static tasks::Task<void> HintAction(HintContext context);
    static void CheckLock(const HintContext& context);
    void ShowDetail() const;

    std::shared_ptr<StartSceneView> _view;
    std::shared_ptr<project::model::LockModel> _lockModel;
    std::shared_ptr<project::model::UserModel> _userModel;
    std::shared_ptr<project::model::PageModel> _pageModel;
};

}  // namespace vexo::scene::start
