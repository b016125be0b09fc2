#include "os/AppSettingsPage.h"

#include "engine/Engine.h"
#include "rx/Subject.h"

namespace os {
namespace {
struct PageState {
    int opened = 0;
    rx::Subject<rx::Unit> onOpened;
};
PageState& Current() {
    return engine::Engine::Current().Static<PageState>();
}
}  // namespace

bool AppSettingsPage::CanOpen() {
    return engine::Engine::Current().App().Platform() != engine::RuntimePlatform::Desktop;
}

void AppSettingsPage::Open() {
    if (!CanOpen()) return;
    auto& state = Current();
    ++state.opened;
    engine::Engine::Current().QueueFocus(false);
    state.onOpened.OnNext({});
}

int AppSettingsPage::OpenCount() {
    return Current().opened;
}

rx::Observable<rx::Unit> AppSettingsPage::OnOpened() {
    return Current().onOpened.AsObservable();
}

}  // namespace os
