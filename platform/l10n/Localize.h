#pragma once

#include <string>

#include "engine/Component.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"

namespace l10n {

// Shows a term's translation on its object's ui::Text (or, without a text, as the sprite name
// of its ui::Image), at once and after every language change, inactive objects included.
// Named parameters of a LocalizationParamsManager on the same object are filled in.
class Localize : public engine::Component {
public:
    explicit Localize(engine::SceneObject& owner, std::string term = {});

    const std::string& Term() const { return _term; }
    // Sets the term and shows its translation.
    void SetTerm(std::string term);
    // Shows the current translation again (nothing while no term is set).
    void OnLocalize();
    // Raised after each time the translation was shown.
    rx::Observable<rx::Unit> OnLocalized() const { return _localized.AsObservable(); }

    void Awake() override;

private:
    std::string _term;
    rx::Subject<rx::Unit> _localized;
    rx::CompositeDisposable _subscriptions;
};

}  // namespace l10n
