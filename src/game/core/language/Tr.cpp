/*
 * Checks that a key has a text before looking it up, and otherwise returns the key.
 */
#include "game/core/language/Tr.h"

#include "game/core/language/LanguageManager.h"

std::string Tr(std::string_view key) {
    return LanguageManager::HasText(key) ? LanguageManager::GetCurrentLanguageByCountryCode(key, key)
                                         : std::string(key);
}
