#include "engine/base/Format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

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

NumberStyle ParseStyle(std::string_view style) {
    const char letter = static_cast<char>(std::tolower(style.front()));
    if (letter == 'd') return {.minDigits = NumberIn(style.substr(1), 1)};
    if (letter == 'n' || letter == 'f') {
        const int decimals = NumberIn(style.substr(1), 2);
        return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = letter == 'n'};
    }
    const size_t point = std::min(style.find('.'), style.size());
    const std::string_view whole = style.substr(0, point), fraction = style.substr(std::min(point + 1, style.size()));
    return {.minDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
            .maxDecimals = static_cast<int>(fraction.size()),
            .grouped = whole.find(',') != std::string_view::npos};
}

std::string Styled(double number, const NumberStyle& style) {
    const double unit = std::pow(10.0, style.maxDecimals);
    const double rounded = std::round(std::abs(number) * unit) / unit;  // halves go away from zero
    const std::string digits = fmt::format("{:.{}f}", rounded, style.maxDecimals);
    const size_t point = std::min(digits.find('.'), digits.size());

    std::string whole = fmt::format("{:0>{}}", digits.substr(0, point), std::max(style.minDigits, 1));
    if (style.grouped) {
        for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, 1, ',');
    }
    std::string fraction = digits.substr(std::min(point + 1, digits.size()));
    while (std::ssize(fraction) > style.minDecimals && fraction.back() == '0') fraction.pop_back();
    return fmt::format("{}{}{}{}", number < 0 && rounded > 0 ? "-" : "", whole, fraction.empty() ? "" : ".", fraction);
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
    if (style.empty()) return fmt::format("{:.{}G}", number, sizeof number == sizeof(float) ? 7 : 15);
    return Styled(number, ParseStyle(style));
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const bool doubled = (c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c;
        if (c != '{' || doubled) {
            result += c;
            i += doubled;
            continue;
        }
        const size_t end = pattern.find('}', i);
        const std::string_view place = pattern.substr(i + 1, end - i - 1);
        const int index = NumberIn(place, -1);
        if (end == std::string_view::npos || index < 0 || index >= std::ssize(args)) {
            throw std::invalid_argument(fmt::format("The format \"{}\" does not fit its arguments", pattern));
        }
        const size_t colon = place.find(':');
        const std::string_view style = colon == std::string_view::npos ? "" : place.substr(colon + 1);
        result += std::visit([&](auto value) { return Text(value, style); }, args.begin()[index].value);
        i = end;
    }
    return result;
}
