/*
 * Reads, checks, counts, trims and writes UTF-8. `Take` always yields a character and turns a
 * broken sequence into U+FFFD, checking only the number and form of its bytes; `WellFormed` holds
 * each sequence to exact ranges and consumes nothing. `Length` and `PopBack` rest on the rule that
 * every byte of a character after its first has the form 10xxxxxx.
 */
#include "engine/text/Utf8.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool Continues(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t Utf8::Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: 0xE3 is 11100011, so three bytes. None
    // means ASCII, and a single one marks a byte that belongs inside a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // Keeps the bits below the length marker: for three bytes the mask is 0x7F >> 3 = 0x0F, so
    // 0xE3 gives 3.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is left in the text, so a character that starts there
        // is not lost.
        if (text.empty() || !Continues(text.front())) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

size_t Utf8::WellFormed(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return 1;
    // Each lead byte narrows the range of the byte after it, which keeps out the longer forms, the halves and what lies
    // beyond U+10FFFF.
    const auto [length, low, high] = lead < 0xC2    ? std::tuple{0, 0, 0}
                                     : lead < 0xE0  ? std::tuple{2, 0x80, 0xBF}
                                     : lead == 0xE0 ? std::tuple{3, 0xA0, 0xBF}
                                     : lead == 0xED ? std::tuple{3, 0x80, 0x9F}
                                     : lead < 0xF0  ? std::tuple{3, 0x80, 0xBF}
                                     : lead == 0xF0 ? std::tuple{4, 0x90, 0xBF}
                                     : lead < 0xF4  ? std::tuple{4, 0x80, 0xBF}
                                     : lead == 0xF4 ? std::tuple{4, 0x80, 0x8F}
                                                    : std::tuple{0, 0, 0};
    // Checked before any further byte is read, so a character cut off at the end of the text gives
    // 0.
    if (length == 0 || text.size() < static_cast<size_t>(length)) return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < low || second > high) return 0;
    for (int i = 2; i < length; ++i) {
        if (!Continues(text[i])) return 0;
    }
    return static_cast<size_t>(length);
}

int Utf8::Length(std::string_view text) {
    // Counts the bytes that start a character, so a stray continuation byte adds nothing.
    return static_cast<int>(text.size() - std::ranges::count_if(text, Continues));
}

void Utf8::PopBack(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        // Stops once the first byte of the last character is gone: "é" loses two bytes, "e" one.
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
        // The shift puts the length marker in the low byte, and the cast drops the rest: for
        // U+3042, 0xF00 >> 3 is 0x1E0, and with the top bits, 3, the byte is 0xE3.
        encoded += static_cast<char>((0xF00 >> length) | (code >> (6 * (length - 1))));
        for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
            encoded += static_cast<char>(0x80 | ((code >> shift) & 0x3F));
        }
    }
    return encoded;
}
