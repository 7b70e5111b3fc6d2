#include "engine/text/Utf8.h"

#include <algorithm>
#include <bit>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool Continues(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t Utf8::Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || !Continues(text.front())) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

int Utf8::Length(std::string_view text) {
    return static_cast<int>(text.size() - std::ranges::count_if(text, Continues));
}

void Utf8::PopBack(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (!Continues(last)) return;
    }
}

std::string Utf8::Encode(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        const int length = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (length == 1) {
            encoded += static_cast<char>(code);
            continue;
        }
        encoded += static_cast<char>((0xF00 >> length) | (code >> (6 * (length - 1))));
        for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
            encoded += static_cast<char>(0x80 | ((code >> shift) & 0x3F));
        }
    }
    return encoded;
}
