/*
 * Chooses the current language, holds its terms and announces changes. Instance prepares the
 * manager on first use from the stored code or the device's; both setters then look up an index
 * and go through Switch, the one place that stores a choice. Lookups read the loaded table and do
 * not touch the file.
 */
#include "l10n/LocalizationManager.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "l10n/DeviceLocale.h"

namespace l10n {

LocalizationManager& LocalizationManager::Instance() {
    engine::Engine& e = engine::Engine::Current();
    auto& manager = e.Static<LocalizationManager>();
    if (!manager._engine) manager.Initialise(e);
    return manager;
}

void LocalizationManager::Initialise(engine::Engine& engine) {
    _engine = &engine;
    std::optional<std::size_t> index;
    if (engine.Prefs().HasKey(PrefsKey)) index = IndexOfCode(engine.Prefs().GetString(PrefsKey));
    // Also reached when the stored code matches no language in the list. Nothing is stored here,
    // so without a choice the next start follows the device again.
    if (!index) index = IndexOfCode(engine.GetDevice().State<DeviceLocale>().code);
    // A device set to "fr" matches nothing and gets index 0, zh-CN.
    _current = index.value_or(0);
    LoadTerms();
}

std::optional<std::size_t> LocalizationManager::IndexOfCode(const std::string& code) const {
    for (std::size_t i = 0; i < _languages.size(); ++i)
        if (_languages[i].code == code) return i;
    return std::nullopt;
}

bool LocalizationManager::SetCurrentLanguage(const std::string& name) {
    for (std::size_t i = 0; i < _languages.size(); ++i) {
        if (_languages[i].name != name) continue;
        Switch(i);
        return true;
    }
    base::Log::Warning("Unknown language \"" + name + "\"");
    return false;
}

bool LocalizationManager::SetCurrentLanguageCode(const std::string& code) {
    const std::optional<std::size_t> index = IndexOfCode(code);
    if (!index) {
        base::Log::Warning("Unknown language code \"" + code + "\"");
        return false;
    }
    Switch(*index);
    return true;
}

void LocalizationManager::Switch(std::size_t index) {
    // Stored even when the language stays the same: choosing zh-TW while it merely follows the
    // device pins it against a later change of the device.
    _engine->Prefs().SetString(PrefsKey, _languages[index].code);
    if (index == _current) return;
    // The order matters: LoadTerms builds its path from _current, and handlers of the change must
    // find the new terms in place.
    _current = index;
    LoadTerms();
    _changed.OnNext({});
}

void LocalizationManager::LoadTerms() {
    const auto file =
        _engine->App().StreamingAssetsPath() / "localization" / (_languages[_current].code + ".json");
    _terms = TermTable::Load(file);
}

std::optional<std::string> LocalizationManager::GetTranslation(const std::string& term) const {
    return _terms.Find(term);
}

std::string LocalizationManager::GetTermTranslation(const std::string& term) const {
    return GetTranslation(term).value_or(term);
}

}  // namespace l10n
