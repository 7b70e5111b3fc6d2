#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace JsonHelper {

/// The tree of a JSON text with its members as given: an object that gives a member more than once holds each of its
/// values, in order, where the library's own reader keeps only the last. Finding a member finds its first value; its
/// members in turn give every one. Throws `Error` for a text that is no JSON.
nlohmann::ordered_json TreeAsGiven(std::string_view text);

}  // namespace JsonHelper
