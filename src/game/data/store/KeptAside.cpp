/*
 * Builds the keys for set-aside values and shifts older ones along before storing a new one.
 */
#include "game/data/store/KeptAside.h"

namespace KeptAside {

std::string Key(std::string_view key, int age) {
    std::string kept = std::string(key) + "_unreadable";
    return age == 0 ? kept : kept + "_" + std::to_string(age + 1);
}

void Keep(std::string_view key, const Prefs::Value& value) {
    if (std::holds_alternative<Prefs::Nothing>(value)) return;
    const auto latest = Prefs::All().find(Key(key));
    if (latest != Prefs::All().end() && latest->second == value) return;
    // Goes from the oldest down, so each value is copied before its key is overwritten: age 1
    // moves to 2, then 0 to 1.
    for (int age = kMostKept - 1; age > 0; --age) {
        const auto older = Prefs::All().find(Key(key, age - 1));
        if (older != Prefs::All().end()) Prefs::Set(Key(key, age), older->second);
    }
    Prefs::Set(Key(key), value);
}

}  // namespace KeptAside
