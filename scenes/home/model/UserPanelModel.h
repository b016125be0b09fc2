#pragma once

#include <memory>
#include <string>

#include "rx/ReactiveProperty.h"

namespace di {
class SignalBus;
}

namespace vexo::project::model {
class CloudModel;
class UserModel;
}  // namespace vexo::project::model

namespace vexo::scene::home::model {

// What the account panel shows: the login form's account and password (seeded from the stored
// login), and the logged-in user's account, nickname and level. Lives with the home scene.
class UserPanelModel {
public:
    UserPanelModel(std::shared_ptr<di::SignalBus> signal,
                   std::shared_ptr<project::model::UserModel> userModel,
                   std::shared_ptr<project::model::CloudModel> cloudModel);

    rx::ReactiveProperty<std::string> UserAccount;
    rx::ReactiveProperty<std::string> UserPassword;
    rx::ReactiveProperty<std::string> Account;
    rx::ReactiveProperty<std::string> NickName;
    rx::ReactiveProperty<std::string> Level;

private:
    std::shared_ptr<di::SignalBus> _signal;
    std::shared_ptr<project::model::UserModel> _userModel;
    std::shared_ptr<project::model::CloudModel> _cloudModel;
};

}  // namespace vexo::scene::home::model
