#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace vexo::scene::home {
namespace view::panel::lockPanel {
class LockPanel;
}
namespace view::panel::userPanel {
class UserPanel;
}

namespace view {

// The robot area: the account panel or the child-lock panel, one at a time.
class RobotView : public engine::Component {
public:
    RobotView(engine::SceneObject& owner, panel::lockPanel::LockPanel& lockPanel_,
              panel::userPanel::UserPanel& userPanel_);

    void ChangeStateToUser();
    void ChangeStateToLock();

    engine::Ref<panel::lockPanel::LockPanel> lockPanel;
    engine::Ref<panel::userPanel::UserPanel> userPanel;
};

}  // namespace view
}  // namespace vexo::scene::home
