/*
 * Seeds the account panel's state from the stored login, leaving the logged-in user's values for a
 * later login to fill.
 */
#include "scenes/home/model/UserPanelModel.h"

#include "shell/project/model/UserModel.h"

namespace vexo::scene::home::model {

// Members initialise in the order the class declares them, so the stored account and password are
// read before userModel is moved from; _userModel must stay declared below them.
UserPanelModel::UserPanelModel(std::shared_ptr<di::SignalBus> signal,
                               std::shared_ptr<project::model::UserModel> userModel,
                               std::shared_ptr<project::model::CloudModel> cloudModel)
    : UserAccount(userModel->UserAccount()),
      UserPassword(userModel->UserPassword()),
      _signal(std::move(signal)),
      _userModel(std::move(userModel)),
      _cloudModel(std::move(cloudModel)) {}

}  // namespace vexo::scene::home::model
