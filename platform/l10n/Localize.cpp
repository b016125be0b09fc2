#include "l10n/Localize.h"

#include "engine/SceneObject.h"
#include "l10n/LocalizationManager.h"
#include "l10n/LocalizationParamsManager.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace l10n {

Localize::Localize(engine::SceneObject& owner, std::string term) : Component(owner), _term(std::move(term)) {}

void Localize::Awake() {
    engine::Ref<Localize> self(this);
    LocalizationManager::Instance()
        .OnLanguageChanged()
        .Subscribe([self](rx::Unit) {
            if (auto* l = self.Get()) l->OnLocalize();
        })
        .AddTo(_subscriptions);
    OnLocalize();
}

void Localize::SetTerm(std::string term) {
    _term = std::move(term);
    OnLocalize();
}

void Localize::OnLocalize() {
    if (_term.empty()) return;
    std::string text = LocalizationManager::Instance().GetTermTranslation(_term);
    if (auto* params = GameObject().GetComponent<LocalizationParamsManager>()) text = params->Fill(text);
    if (auto* label = GameObject().GetComponent<ui::Text>())
        label->SetText(std::move(text));
    else if (auto* image = GameObject().GetComponent<ui::Image>())
        image->SetSpriteName(std::move(text));
    _localized.OnNext({});
}

}  // namespace l10n
