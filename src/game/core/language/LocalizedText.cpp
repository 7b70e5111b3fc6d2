/*
 * Fills a list of labels from the language tables. Creation writes both labels of each element,
 * while enabling and later language changes rewrite the rich ones alone.
 */
#include "game/core/language/LocalizedText.h"

#include "game/core/language/LanguageManager.h"

void LocalizedText::RefreshByCurrentCountryCode() {
    const LanguageManager::Table* table = LanguageManager::GetLocalizedDic(LanguageManager::GetCountryCode());
    // Without a table for the country code the labels keep their present text.
    if (!table) return;
    for (const TextElement& element : elements) {
        if (element.key.empty()) continue;
        const auto found = table->find(element.key);
        // A key that the table lacks blanks the labels, whereas an empty key was skipped above.
        const std::string text = found == table->end() ? "" : found->second;
        if (element.uiText) element.uiText->text = text;
        if (element.richLabelText) element.richLabelText->text = text;
    }
}

void LocalizedText::OnLanguageChanged() {
    for (const TextElement& element : elements) {
        if (!element.richLabelText || element.key.empty()) continue;
        element.richLabelText->text = LanguageManager::GetCurrentLanguageByCountryCode(element.key);
    }
}

void LocalizedText::OnCreate() {
    RefreshByCurrentCountryCode();
}

void LocalizedText::OnEnable() {
    LanguageManager::LanguageChanged.Add(*this, [this] { OnLanguageChanged(); });
    OnLanguageChanged();
}

void LocalizedText::OnDisable() {
    LanguageManager::LanguageChanged.Remove(*this);
}
