/*
 * Fills patterns such as "{0} of {1:N0}" with arguments picked by index, each with an optional
 * style after a colon. `Walk` splits the pattern for both public functions. `FormatList` checks a
 * place's index and its style's size before the `Text` overload for the argument's type writes it.
 * Numeric styles other than hexadecimal are parsed into a `NumberStyle`, which `Styled` carries
 * out.
 */
#include "engine/base/Format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

/// The most digits that a style may ask for, before the point or after it: more than any number needs, and few enough
/// that a pattern from a table cannot build a text of any length.
constexpr int kMostDigits = 99;

// Reads the leading digits and ignores what follows, so "0:N2" gives 0. `from_chars` leaves its
// target untouched when there is no number or it does not fit, which is how the fallback comes
// back.
int NumberIn(std::string_view digits, int fallback) {
    std::from_chars(digits.data(), digits.data() + digits.size(), fallback);
    return fallback;
}

struct NumberStyle {
    int minDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

// The style must not be empty, as its first character is read; callers check that.
NumberStyle ParseStyle(std::string_view style) {
    const char letter = static_cast<char>(std::tolower(style.front()));
    if (letter == 'd') return {.minDigits = NumberIn(style.substr(1), 1)};
    if (letter == 'n' || letter == 'f') {
        const int decimals = NumberIn(style.substr(1), 2);
        return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = letter == 'n'};
    }
    // Anything else is a picture of the number: "#,##0.0#" asks for at least one digit, grouping,
    // and one to two decimals. Without a point the fraction is empty, and the clamped start keeps
    // `substr` from throwing.
    const size_t point = std::min(style.find('.'), style.size());
    const std::string_view whole = style.substr(0, point), fraction = style.substr(std::min(point + 1, style.size()));
    return {.minDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
            .maxDecimals = static_cast<int>(fraction.size()),
            .grouped = whole.find(',') != std::string_view::npos};
}

// With the style "#,##0.0#", 1234.5 becomes "1234.50", is grouped to "1,234", loses the spare zero
// and ends as "1,234.5".
std::string Styled(double number, const NumberStyle& style) {
    const double unit = std::pow(10.0, style.maxDecimals);
    // Rounded before `fmt` sees it, which would turn 2.5 into "2" rather than "3".
    const double rounded = std::round(std::abs(number) * unit) / unit;  // halves go away from zero
    const std::string digits = fmt::format("{:.{}f}", rounded, style.maxDecimals);
    const size_t point = std::min(digits.find('.'), digits.size());

    std::string whole = fmt::format("{:0>{}}", digits.substr(0, point), std::max(style.minDigits, 1));
    if (style.grouped) {
        // Works from the right, so that an inserted comma does not shift the places still to come:
        // "1234567", then "1234,567", then "1,234,567".
        for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, 1, ',');
    }
    std::string fraction = digits.substr(std::min(point + 1, digits.size()));
    while (std::ssize(fraction) > style.minDecimals && fraction.back() == '0') fraction.pop_back();
    // The sign depends on the rounded value too, so -0.004 with two decimals is "0.00", not
    // "-0.00".
    return fmt::format("{}{}{}{}", number < 0 && rounded > 0 ? "-" : "", whole, fraction.empty() ? "" : ".", fraction);
}

/// How many digits a style asks for at most, before the point or after it.
int DigitsAskedBy(std::string_view style) {
    if (style.empty()) return 0;
    if (std::tolower(style.front()) == 'x') return NumberIn(style.substr(1), 1);
    const NumberStyle number = ParseStyle(style);
    return std::max(number.minDigits, number.maxDecimals);
}

std::string Text(std::string_view text, std::string_view) {
    return std::string(text);
}

std::string Text(int64_t number, std::string_view style) {
    if (style.empty()) return std::to_string(number);
    if (style.front() == 'X') return fmt::format("{:0{}X}", number, NumberIn(style.substr(1), 1));
    if (style.front() == 'x') return fmt::format("{:0{}x}", number, NumberIn(style.substr(1), 1));
    return Styled(static_cast<double>(number), ParseStyle(style));
}

std::string Text(std::floating_point auto number, std::string_view style) {
    // Few enough digits to hide binary noise: the float 0.1 prints as "0.1".
    if (style.empty()) return fmt::format("{:.{}G}", number, sizeof number == sizeof(float) ? 7 : 15);
    return Styled(number, ParseStyle(style));
}

/// Walks a pattern: `literal` gets the text between its places, a doubled brace as one, and `place` each place as it
/// is written, braces and all. A place left open runs to the end of the pattern.
template <class Literal, class Place>
void Walk(std::string_view pattern, Literal literal, Place place) {
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const bool doubled = (c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c;
        if (c != '{' || doubled) {
            literal(c);
            i += doubled;
            continue;
        }
        const size_t end = std::min(pattern.find('}', i), pattern.size() - 1);
        place(pattern.substr(i, end - i + 1));
        i = end;
    }
}

}  // namespace

// The results are views into `pattern`, so its text must outlive them. A place left open is listed
// too.
std::vector<std::string_view> FormatPlaces(std::string_view pattern) {
    std::vector<std::string_view> places;
    const auto skip = [](char) {};
    Walk(pattern, skip, [&](std::string_view place) { places.push_back(place); });
    return places;
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string result;
    const auto literal = [&](char c) { result += c; };
    Walk(pattern, literal, [&](std::string_view written) {
        // For a lone "{" the length wraps round to a huge number, which `substr` cuts to an empty
        // text; the index is then -1 and the check below throws.
        const std::string_view place = written.substr(1, written.size() - 2);
        const int index = NumberIn(place, -1);
        if (!written.ends_with('}') || index < 0 || index >= std::ssize(args)) {
            throw std::invalid_argument(fmt::format("The format \"{}\" does not fit its arguments", pattern));
        }
        const size_t colon = place.find(':');
        const std::string_view style = colon == std::string_view::npos ? "" : place.substr(colon + 1);
        if (DigitsAskedBy(style) > kMostDigits) {
            throw std::invalid_argument(
                fmt::format("The format \"{}\" asks for more than {} digits", pattern, kMostDigits));
        }
        result += std::visit([&](auto value) { return Text(value, style); }, args.begin()[index].value);
    });
    return result;
}
