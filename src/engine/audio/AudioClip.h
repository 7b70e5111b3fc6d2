#pragma once

#include <filesystem>
#include <string>

/// A sound by its path under assets/sound/, without the ending: "effects/coin", "music/arctic". Cheap to copy.
class AudioClip {
public:
    AudioClip() = default;
    /// A missing or malformed file is a `FatalError`.
    explicit AudioClip(const std::string& path);

    explicit operator bool() const { return info != &kNone; }
    bool operator==(const AudioClip&) const = default;
    const std::string& Name() const { return info->name; }
    const std::filesystem::path& File() const { return info->file; }
    /// Seconds; known without a sound device too.
    float Length() const { return info->length; }
    /// Tunes are decoded while they play, so only one sounds at a time.
    bool Streamed() const { return Name().starts_with("music/"); }

private:
    struct Info {
        std::string name;
        std::filesystem::path file;
        float length = 0;
    };

    static const Info kNone;
    const Info* info = &kNone;  // shared by all clips of that path, and never freed
};
