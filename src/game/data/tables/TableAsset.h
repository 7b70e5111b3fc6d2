#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Format.h"
#include "engine/base/ParseNumber.h"
#include "engine/base/Resources.h"
#include "game/data/json/JsonHelper.h"
#include "game/data/json/JsonMembers.h"

/// Reads the authored text assets. One that is missing or malformed is a `FatalError` that names it.
namespace TableAsset {

std::string Text(std::string_view name);

/// What `parse` makes of the asset's text; it throws `JsonHelper::Error` to refuse it.
auto Parse(std::string_view name, auto parse) {
    try {
        return parse(Text(name));
    } catch (const JsonHelper::Error& error) {
        throw FatalError{Format("The asset \"{0}\" is malformed: {1}", name, error.what())};
    }
}

template <class T>
T Read(std::string_view name) {
    return Parse(name, JsonHelper::Deserialize<T>);
}

template <class Row>
std::vector<Row> Rows(std::string_view name) {
    return Parse(name, JsonHelper::DeserializeToList<Row>);
}

/// A member that is written as a number or as text. Throws `JsonHelper::Error` when it is missing or neither.
template <class Number>
Number NumberMember(const JsonMembers& members, const std::string& name) {
    const auto found = members.find(name);
    const auto number = found == members.end() ? std::nullopt : ParseNumber<Number>(found->second);
    if (!number) throw JsonHelper::Error(name + ": expected a number");
    return *number;
}

}  // namespace TableAsset
