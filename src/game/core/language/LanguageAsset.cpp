/*
 * Loads each topic's raw JSON once, on construction; the fingerprint hashes those strings, and
 * merging parses them on each call.
 */
#include "game/core/language/LanguageAsset.h"

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/base/Resources.h"

LanguageAsset::LanguageAsset() {
    for (const std::string& path : Resources::List("languages")) topics.push_back({path, Resources::Require(path)});
    if (topics.empty()) throw FatalError{"Missing asset: Language"};
}

std::string LanguageAsset::Fingerprint() const {
    size_t hash = 0;
    // Multiplying before adding makes the order of the topics count too.
    for (const Topic& topic : topics) hash = hash * 31 + std::hash<std::string>()(topic.json);
    return std::to_string(hash);
}

std::string LanguageAsset::Text(std::vector<std::string>* conflicts) const {
    auto whole = nlohmann::json::object();
    for (const Topic& topic : topics) {
        // With exceptions off, bad syntax yields a discarded value, which is no object either, so
        // one test covers both cases.
        const auto entries = nlohmann::json::parse(topic.json, nullptr, false);
        if (!entries.is_object()) throw FatalError{"Malformed asset: " + topic.path};
        for (const auto& [key, texts] : entries.items()) {
            // `emplace` keeps an existing entry and returns it, so a new key compares equal to
            // itself.
            const bool differs = *whole.emplace(key, texts).first != texts;
            if (differs && conflicts)
                conflicts->push_back(Format("{0}: \"{1}\" has other texts already", topic.path, key));
        }
    }
    return whole.dump();
}
