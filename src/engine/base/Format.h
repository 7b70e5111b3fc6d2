#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct FormatArg {
    FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArg(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(std::string_view(text)) {}
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}

    std::variant<int64_t, float, double, std::string_view> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

/// The places of a pattern in their order, each as it is written: "{1:D2}". One left open runs to the end.
std::vector<std::string_view> FormatPlaces(std::string_view pattern);

/// Fills the numbered places of a pattern that may come from a table: "{0}" plain (a float to 7 digits), "{0:n0}" and
/// "{0:N2}" with thousands separators and that many decimals, "{0:F1}" without separators, "{0:D2}" and "{0:000}"
/// padded with zeros, "{0:0.##}" with optional decimals, "{0:X2}" hexadecimal. Throws on a place without an argument,
/// and on a style that asks for more than 99 digits.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {FormatArg(args)...});
}
