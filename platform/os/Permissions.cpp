#include "os/Permissions.h"

#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "os/DeviceSettings.h"
#include "os/SystemDialog.h"
#include "rx/Subject.h"

namespace os {

bool Permissions::HasUserAuthorizedPermission(const std::string& androidName) {
    const auto permission = FromAndroidName(androidName);
    return permission && HasUserAuthorization(*permission);
}

void Permissions::RequestUserPermission(const std::string& androidName, PermissionCallbacks callbacks) {
    const auto permission = FromAndroidName(androidName);
    if (!permission) {
        engine::Engine::Current().ScheduleNextFrame([androidName, callbacks] {
            if (callbacks.denied) callbacks.denied(androidName);
        });
        return;
    }
    SystemDialog::Ask(*permission, [androidName, callbacks](bool granted) {
        const auto& callback = granted ? callbacks.granted : callbacks.denied;
        if (callback) callback(androidName);
    });
}

bool Permissions::HasUserAuthorization(Permission permission) {
    return DeviceSettings::Current().IsGranted(permission);
}

rx::Observable<bool> Permissions::RequestUserAuthorization(Permission permission) {
    struct Answer {
        std::optional<bool> value;
        rx::Subject<bool> subject;
    };
    auto answer = std::make_shared<Answer>();
    SystemDialog::Ask(permission, [answer](bool granted) {
        answer->value = granted;
        answer->subject.OnNext(granted);
        answer->subject.OnCompleted();
    });
    return rx::Observable<bool>([answer](rx::Observer<bool> observer) {
        if (answer->value) {
            observer.Next(*answer->value);
            observer.Completed();
            return rx::Disposable::Empty();
        }
        return answer->subject.Subscribe(observer.onNext, observer.onError, observer.onCompleted);
    });
}

}  // namespace os
