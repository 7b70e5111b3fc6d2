#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>

#include "engine/base/Resources.h"

namespace {

/// Up to `count` bytes from `offset` on.
std::string ReadPart(const std::filesystem::path& file, uintmax_t offset, size_t count) {
    std::ifstream stream(file, std::ios::binary);
    std::string bytes(count, '\0');
    stream.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(stream.gcount());
    return bytes;
}

/// The little-endian 32-bit number that lies `distance` bytes past `mark`; 0 if there is none.
uint32_t NumberAfter(const std::string& bytes, size_t mark, size_t distance) {
    if (mark == std::string::npos || mark + distance + 4 > bytes.size()) return 0;
    uint32_t number = 0;
    for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<uint8_t>(bytes[mark + distance + i]);
    return number;
}

/// Seconds, from the file's headers alone; 0 if they make no sense.
float MeasureLength(const std::filesystem::path& file) {
    const std::string head = ReadPart(file, 0, 256);
    double amount = 0, perSecond = 0;
    if (head.starts_with("RIFF")) {
        amount = NumberAfter(head, head.find("data"), 4);
        perSecond = NumberAfter(head, head.find("fmt "), 16);
    } else {
        // The last page of an Ogg stream tells how many samples the stream holds.
        constexpr uintmax_t kLongestPage = 65307;
        const uintmax_t size = std::filesystem::file_size(file);
        const std::string tail = ReadPart(file, size - std::min(size, kLongestPage), kLongestPage);
        amount = NumberAfter(tail, tail.rfind("OggS"), 6);
        perSecond = NumberAfter(head, head.find("vorbis"), 11);
    }
    return perSecond > 0 ? static_cast<float>(amount / perSecond) : 0;
}

std::filesystem::path FindFile(const std::string& path) {
    for (const char* ending : {".wav", ".ogg"}) {
        std::filesystem::path file = Resources::Path("sound/" + path + ending);
        if (std::filesystem::is_regular_file(file)) return file;
    }
    throw FatalError{"Missing asset: sound/" + path};
}

}  // namespace

const AudioClip::Info AudioClip::kNone;

AudioClip::AudioClip(const std::string& path) {
    static std::map<std::string, Info> known;
    auto found = known.find(path);
    if (found == known.end()) {
        const std::filesystem::path file = FindFile(path);
        const float length = MeasureLength(file);
        if (length <= 0) throw FatalError{"Malformed asset: sound/" + path};
        found = known.emplace(path, Info{path, file, length}).first;
    }
    info = &found->second;
}
