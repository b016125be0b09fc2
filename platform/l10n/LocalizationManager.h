#pragma once

#include <optional>
#include <string>
#include <vector>

#include "l10n/Language.h"
#include "l10n/TermTable.h"
#include "rx/Subject.h"

namespace engine {
class Engine;
}

namespace l10n {

// The app's languages and the current one's terms (one per engine). The current language is
// kept in the stored preferences under "Language" (its code); without one (a fresh install) it
// is the device's language, or the first language when the app has no translation for it.
// Terms are read from <streaming assets>/localization/<code>.json.
class LocalizationManager {
public:
    static constexpr const char* PrefsKey = "Language";

    static LocalizationManager& Instance();

    const std::vector<Language>& Languages() const { return _languages; }
    const std::string& CurrentLanguage() const { return _languages[_current].name; }
    const std::string& CurrentLanguageCode() const { return _languages[_current].code; }
    // Switch by name or code, store the choice and load its terms; an unknown one is refused
    // with a warning (false). Setting the current language again stores it and raises nothing.
    bool SetCurrentLanguage(const std::string& name);
    bool SetCurrentLanguageCode(const std::string& code);

    std::optional<std::string> GetTranslation(const std::string& term) const;
    // The translation, or the term itself when there is none.
    std::string GetTermTranslation(const std::string& term) const;

    // Raised after each switch of the current language.
    rx::Observable<rx::Unit> OnLanguageChanged() const { return _changed.AsObservable(); }

private:
    void Initialise(engine::Engine& engine);
    std::optional<std::size_t> IndexOfCode(const std::string& code) const;
    void Switch(std::size_t index);
    void LoadTerms();

    engine::Engine* _engine = nullptr;
    std::vector<Language> _languages{{"Chinese (Simplified)", "zh-CN"}, {"Chinese (Traditional)", "zh-TW"}};
    std::size_t _current = 0;
    TermTable _terms;
    rx::Subject<rx::Unit> _changed;
};

}  // namespace l10n
