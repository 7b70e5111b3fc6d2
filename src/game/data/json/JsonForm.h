#pragma once

#include <nlohmann/json.hpp>

// A type has a JSON form when `ListMembers(form, record)` hands each member, under its own name, to a reader or a
// writer.

#define JSON_MEMBER(name) form(#name, record.name);
#define JSON_PROPERTY(name) form.Computed(#name, [&record] { return record.name(); });

/// Inside `ListMembers`: fields, which are written and read.
#define JSON_MEMBERS(...) NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_MEMBER, __VA_ARGS__))
/// Inside `ListMembers`: functions, whose results are only written.
#define JSON_COMPUTED(...) NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_PROPERTY, __VA_ARGS__))
/// The whole form of a type that has only fields.
#define JSON_FORM(Type, ...)                     \
    void ListMembers(auto& form, Type& record) { \
        JSON_MEMBERS(__VA_ARGS__)                \
    }
