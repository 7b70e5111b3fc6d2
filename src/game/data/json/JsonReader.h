#pragma once

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "game/data/json/EnumNames.h"
#include "game/data/json/JsonHelper.h"
#include "game/data/json/JsonMembers.h"

namespace JsonHelper {

/// The form that sets the members of a record from a JSON object. Throws `Error` on a value of the wrong kind.
class Reader {
public:
    using Json = nlohmann::ordered_json;

    template <class T>
    void operator()(const char* name, T& member) {
        const auto found = object.find(name);
        if (found == object.end()) return;
        try {
            Read(*found, member);
        } catch (const Error& error) {
            throw Error(std::string(name) + ": " + error.what());
        }
    }

    /// A member whose value cannot be read takes `otherwise`, and costs the record nothing more.
    template <class T>
    void OrElse(const char* name, T& member, T otherwise) {
        try {
            (*this)(name, member);
        } catch (const Error&) {
            member = otherwise;
        }
    }

    void Computed(const char*, auto) {}
    void BackLink(const char*, const auto&) {}

    static void Read(const Json& json, bool& value) {
        Require(json.is_boolean(), "true or false");
        value = json.get<bool>();
    }

    static void Read(const Json& json, float& value) {
        Require(json.is_number() && std::isfinite(json.get<float>()), "a number");
        value = json.get<float>();
    }

    static void Read(const Json& json, std::string& text) {
        Require(json.is_string() || json.is_null(), "a text");
        text = json.is_null() ? std::string() : json.get<std::string>();
    }

    static void Read(const Json& json, JsonMembers& members) {
        Require(json.is_object(), "an object");
        for (const auto& [name, value] : json.items()) {
            members[name] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }

    template <class T>
    static void Read(const Json& json, std::optional<T>& value) {
        value.reset();
        if (!json.is_null()) Read(json, value.emplace());
    }

    template <class T>
    static void Read(const Json& json, std::shared_ptr<T>& record) {
        record = std::make_shared<T>();
        Read(json, *record);
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        Require(json.is_array() || json.is_null(), "an array");
        list.clear();
        for (const Json& element : json) Read(element, list.emplace_back());
    }

    /// Unlike a list, a map keeps the entries that the JSON does not name.
    template <class Key, class T>
    static void Read(const Json& json, std::map<Key, T>& map) {
        Require(json.is_object(), "an object");
        for (const auto& [name, value] : json.items()) {
            Key key{};
            Read(Json(name), key);
            Read(value, map[key]);
        }
    }

    template <class T>
    static void Read(const Json& json, T& value) {
        if constexpr (std::is_integral_v<T>) {
            Require(json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>())
                                              : json.is_number_integer() && std::in_range<T>(json.get<int64_t>()),
                    "an integer");
            value = json.get<T>();
        } else if constexpr (std::is_enum_v<T>) {
            const std::optional<T> known = json.is_string()           ? ValueNamed<T>(json.get<std::string>())
                                           : json.is_number_integer() ? ValueNumbered<T>(json.get<int64_t>())
                                                                      : std::nullopt;
            Require(known.has_value(), "a value of its enumeration");
            value = *known;
        } else {
            Require(json.is_object(), "an object");
            Reader reader(json);
            ListMembers(reader, value);
        }
    }

private:
    explicit Reader(const Json& source) : object(source) {}

    static void Require(bool holds, const char* expected) {
        if (!holds) throw Error(std::string("expected ") + expected);
    }

    const Json& object;
};

}  // namespace JsonHelper
