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
