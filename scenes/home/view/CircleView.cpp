/*
 * Changes the current language when either toggle is switched on, and at start sets both toggles
 * to match the language already in use. Any other current language leaves the toggles as they
 * were.
 */
#include "scenes/home/view/CircleView.h"

#include "l10n/LocalizationManager.h"
#include "rx-engine/AddTo.h"

namespace vexo::scene::home::view {

void CircleView::Start() {
    rx::AddTo(cnToggle->OnToggleOn().Subscribe([](rx::Unit) {
        l10n::LocalizationManager::Instance().SetCurrentLanguage(SimplifiedChinese);
    }),
              *this);
    rx::AddTo(twToggle->OnToggleOn().Subscribe([](rx::Unit) {
        l10n::LocalizationManager::Instance().SetCurrentLanguage(TraditionalChinese);
    }),
              *this);
    const std::string& current = l10n::LocalizationManager::Instance().CurrentLanguage();
    if (current == SimplifiedChinese) {
        // Set without notifying: the subscriptions above are already in place, and a notification
        // would set the same language again.
        cnToggle->SetIsOnWithoutNotify(true);
        twToggle->SetIsOnWithoutNotify(false);
    } else if (current == TraditionalChinese) {
        cnToggle->SetIsOnWithoutNotify(false);
        twToggle->SetIsOnWithoutNotify(true);
    }
}

}  // namespace vexo::scene::home::view
