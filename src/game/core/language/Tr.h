#pragma once

#include <string>
#include <string_view>

#include "engine/base/Format.h"

/// The text of a key in the player's language. A key that the tables lack stands for itself.
std::string Tr(std::string_view key);

/// Looks the pattern up, then fills its places: `Tr("第{0}关", level)`.
template <class First, class... Rest>
std::string Tr(std::string_view key, const First& first, const Rest&... rest) {
    return Format(Tr(key), first, rest...);
}
