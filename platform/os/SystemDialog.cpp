/*
 * Queues permission requests in a per-engine DialogQueue and simulates a dialog for the front one.
 * A permission already held skips the queue; otherwise Show takes the focus and a chain of
 * next-frame timers leads to Answer, which settles the request and opens the next. The timers hold
 * the queue and the engine by pointer and reference, so both must outlive them.
 */
#include "os/SystemDialog.h"

#include <deque>

#include "engine/Engine.h"
#include "os/DeviceSettings.h"

namespace os {
namespace {

// Runs `fn` in the timers phase `frames` frames from now.
void AfterFrames(engine::Engine& engine, int frames, std::function<void()> fn) {
    if (frames <= 0) {
        fn();
        return;
    }
    // The callback moves from hop to hop, hence the mutable lambda; with frames = 3 it passes 2
    // and 1 and runs at 0, on the third hop.
    engine.ScheduleNextFrame(
        [&engine, frames, fn = std::move(fn)]() mutable { AfterFrames(engine, frames - 1, std::move(fn)); });
}

class DialogQueue {
public:
    void Ask(engine::Engine& engine, Permission permission, std::function<void(bool)> onAnswer) {
        if (DeviceSettings::Of(engine.GetDevice()).IsGranted(permission)) {
            engine.ScheduleNextFrame([onAnswer = std::move(onAnswer)] {
                if (onAnswer) onAnswer(true);
            });
            return;
        }
        _waiting.push_back({permission, std::move(onAnswer)});
        if (_waiting.size() == 1) Show(engine);
    }
    bool IsOpen() const { return !_waiting.empty(); }
    std::optional<Permission> Showing() const {
        if (_waiting.empty()) return std::nullopt;
        return _waiting.front().permission;
    }
    int ShownCount() const { return _shown; }

private:
    struct Request {
        Permission permission;
        std::function<void(bool)> onAnswer;
    };

    void Show(engine::Engine& engine) {
        ++_shown;
        engine.QueueFocus(false);
        AfterFrames(engine, SystemDialog::kAnswerFrames, [this, &engine] { Answer(engine); });
    }

    void Answer(engine::Engine& engine) {
        Request request = std::move(_waiting.front());
        _waiting.pop_front();
        auto& settings = DeviceSettings::Of(engine.GetDevice());
        // An earlier dialog in the queue may have granted the same permission meanwhile;
        // DialogAnswer is then not consulted.
        const bool yes = settings.IsGranted(request.permission) || settings.DialogAnswer(request.permission);
        if (yes) settings.SetGranted(request.permission, true);
        engine.QueueFocus(true);
        // The next dialog opens before the callback runs. A callback that asks again on an empty
        // queue opens its own dialog through Ask, and checking the queue after it would open that
        // one twice.
        if (!_waiting.empty()) Show(engine);
        if (request.onAnswer) request.onAnswer(yes);
    }

    std::deque<Request> _waiting;  // the front one is showing
    int _shown = 0;
};

DialogQueue& Current() {
    return engine::Engine::Current().Static<DialogQueue>();
}

}  // namespace

void SystemDialog::Ask(Permission permission, std::function<void(bool granted)> onAnswer) {
    auto& engine = engine::Engine::Current();
    engine.Static<DialogQueue>().Ask(engine, permission, std::move(onAnswer));
}

bool SystemDialog::IsOpen() {
    return Current().IsOpen();
}

std::optional<Permission> SystemDialog::Showing() {
    return Current().Showing();
}

int SystemDialog::ShownCount() {
    return Current().ShownCount();
}

}  // namespace os
