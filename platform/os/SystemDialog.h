#pragma once

#include <functional>
#include <optional>

#include "os/Permission.h"

namespace os {

// The simulated system dialog that asks the user for a permission, one per app run (per engine).
//
// Asking for a permission the app holds answers yes in the next frame without a dialog.
// Otherwise the dialog opens: the app loses focus at the start of the next frame; kAnswerFrames
// frames after the request (in that frame's timers phase) the dialog answers as the device's
// DeviceSettings say, a yes granting the permission, and the app regains focus at the start of
// the following frame. Requests made while a dialog is open are shown one after another.
class SystemDialog {
public:
    static constexpr int kAnswerFrames = 3;

    static void Ask(Permission permission, std::function<void(bool granted)> onAnswer);
    static bool IsOpen();
    // The permission the open dialog asks for.
    static std::optional<Permission> Showing();
    // Dialogs shown in this run.
    static int ShownCount();
};

}  // namespace os
