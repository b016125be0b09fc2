#pragma once

#include <functional>
#include <string>

#include "os/Permission.h"
#include "rx/Observable.h"

namespace os {

// What a permission request reports back, by permission name.
struct PermissionCallbacks {
    std::function<void(const std::string&)> granted;
    std::function<void(const std::string&)> denied;
};

// Runtime permissions as the app asks for them, both the Android way (by permission name) and
// the iOS way (by kind, completing a stream). Both go through the SystemDialog: a request for a
// permission not held takes focus from the app while the dialog shows (as the system's alert
// does on either kind of phone) and is answered as the device's DeviceSettings say. On a
// desktop, the same settings apply.
class Permissions {
public:
    // False for a name that is not one of AndroidPermission's.
    static bool HasUserAuthorizedPermission(const std::string& androidName);
    // Asks through the system dialog; the callbacks (optional) hear the answer. A name that is
    // not one of AndroidPermission's shows no dialog and is denied in the next frame.
    static void RequestUserPermission(const std::string& androidName, PermissionCallbacks callbacks = {});

    static bool HasUserAuthorization(Permission permission);
    // Starts the request at once; the stream delivers the answer and completes when the dialog
    // has answered (a subscriber arriving later gets the answer at once).
    static rx::Observable<bool> RequestUserAuthorization(Permission permission);
};

}  // namespace os
