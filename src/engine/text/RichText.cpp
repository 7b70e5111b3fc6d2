/*
 * Turns tagged text into a flat list of characters, each with the colour and size in force where
 * it stands. The text is eaten from the front: a '<' with a later '>' is tried as a tag, and
 * whatever is not a tag goes through `Utf8::Take` one character at a time. Open colours and sizes
 * lie on two separate stacks with the default at the bottom, so tags of the two kinds may overlap.
 */
#include "engine/text/RichText.h"

#include <charconv>

#include "engine/text/Utf8.h"

namespace {

std::optional<uint32_t> Number(std::string_view digits, int base = 10) {
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number, base);
    // `from_chars` stops at the first foreign character without an error, so the end is checked
    // too: "12px" is refused, not read as 12.
    return error == std::errc() && end == digits.end() ? std::optional(number) : std::nullopt;
}

std::optional<Color> TagColor(std::string_view value) {
    if (value == "white") return kWhite;
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};
    const auto number = Number(value.substr(1), 16);
    if (!number) return {};
    // Nine characters carry alpha in the low byte: #FF000080 gives the colour FF0000 with alpha
    // 128 / 255, about 0.5.
    return value.size() == 7 ? Rgb(*number) : Rgb(*number >> 8, (*number & 255) / 255.0f);
}

class Parser {
public:
    explicit Parser(float size) : colors{std::nullopt}, sizes{size} {}

    std::vector<RichCharacter> Parse(std::string_view text) {
        while (!text.empty()) {
            const size_t end = text.front() == '<' ? text.find('>') : text.npos;
            // A refused tag has changed nothing, so its '<' is taken as a plain character and the
            // rest follows as text.
            if (end != text.npos && Tag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else if (const char32_t code = Utf8::Take(text); code != U'\r') {
                characters.push_back({code, {}, colors.back(), sizes.back()});
            }
        }
        return std::move(characters);
    }

private:
    bool Tag(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (name == "/color") return Close(colors);
        if (name == "/size") return Close(sizes);
        if (const auto color = TagColor(value); color && name == "color") {
            colors.push_back(color);
            return true;
        }
        const bool percent = value.ends_with('%');
        const auto number = Number(value.substr(0, value.size() - percent));
        if (number && name == "size") {
            // A percentage is of the base size, not of the enclosing one: with base 24, <size=50%>
            // gives 12 even within <size=40>.
            sizes.push_back(percent ? sizes.front() * *number / 100 : *number);
        } else if (number && name == "sprite") {
            characters.push_back({0, static_cast<int>(*number), {}, sizes.back()});
        } else {
            return false;
        }
        return true;
    }

    static bool Close(auto& stack) {
        // The default is never popped, so `back()` and `front()` stay valid after a surplus
        // closing tag.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<std::optional<Color>> colors;
    std::vector<float> sizes;
    std::vector<RichCharacter> characters;
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, float size) {
    return Parser(size).Parse(text);
}
