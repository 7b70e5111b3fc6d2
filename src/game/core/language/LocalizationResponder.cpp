/*
 * Writes the text for one key into the object's label, when the component is enabled and at each
 * language change until it is disabled.
 */
#include "game/core/language/LocalizationResponder.h"

#include "game/core/language/LanguageManager.h"

void LocalizationResponder::OnLanguageChanged() {
    if (!key.empty()) label->text = LanguageManager::GetCurrentLanguageByCountryCode(key);
}

void LocalizationResponder::OnCreate() {
    label = Object().Require<Label>();
}

void LocalizationResponder::OnEnable() {
    LanguageManager::LanguageChanged.Add(*this, [this] { OnLanguageChanged(); });
    OnLanguageChanged();
}

void LocalizationResponder::OnDisable() {
    LanguageManager::LanguageChanged.Remove(*this);
}
