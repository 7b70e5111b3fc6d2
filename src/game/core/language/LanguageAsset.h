#pragma once

#include <string>
#include <vector>

/// The "Language" asset, which is authored as one file a topic in assets/languages/.
class LanguageAsset {
public:
    /// Reads the topics; finding none is a `FatalError`.
    LanguageAsset();

    /// Changes whenever a text does, and costs no parsing.
    std::string Fingerprint() const;
    /// All topics as one JSON object. A malformed topic is a `FatalError`. Where two topics give a key different
    /// texts, the first holds and `conflicts` gets a line.
    std::string Text(std::vector<std::string>* conflicts = nullptr) const;

private:
    struct Topic {
        std::string path;
        std::string json;
    };
    std::vector<Topic> topics;
};
