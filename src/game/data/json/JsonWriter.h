#pragma once

#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/data/json/EnumNames.h"
#include "game/data/json/JsonHelper.h"
#include "game/data/json/JsonMembers.h"

namespace JsonHelper {

/// The form that turns the members of a record into a JSON object.
class Writer {
public:
    using Json = nlohmann::ordered_json;

    template <class T>
    void operator()(const char* name, const T& member) {
        object[name] = Write(member);
    }

    template <class T>
    void OrElse(const char* name, const T& member, T) {
        (*this)(name, member);
    }

    void Computed(const char* name, auto property) { (*this)(name, property()); }

    /// A link to the record that holds this one would loop, and is left out.
    template <class T>
    void BackLink(const char* name, const std::weak_ptr<T>& link) {
        if (link.expired()) object[name] = nullptr;
    }

    /// By way of its shortest digits, so that 0.1f is not written as 0.10000000149011612.
    static Json Write(float value) {
        char digits[32];
        double widened = 0;
        std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, widened);
        return widened;
    }

    /// An empty text stands for one that is unset.
    static Json Write(const std::string& text) { return text.empty() ? Json() : Json(text); }

    /// A text that holds JSON as that JSON. One whose JSON nests too deep for where it sits stays a text, which reads
    /// as a value that cannot be read: it costs only itself, and never the record around it.
    static Json Write(const JsonMembers& members) {
        Json json = Json::object();
        for (const auto& [name, text] : members) {
            json[name] = FormOf(text) == TextForm::Json ? Json::parse(text) : Json(text);
        }
        return json;
    }

    template <class T>
    static Json Write(const std::optional<T>& value) {
        return value ? Write(*value) : Json();
    }

    template <class T>
    static Json Write(const std::shared_ptr<T>& record) {
        return record ? Write(*record) : Json();
    }

    template <class T>
    static Json Write(const std::vector<T>& list) {
        Json json = Json::array();
        for (const T& element : list) json.push_back(Write(element));
        return json;
    }

    template <class Key, class T>
    static Json Write(const std::map<Key, T>& map) {
        Json json = Json::object();
        for (const auto& [key, value] : map) {
            if constexpr (std::is_enum_v<Key>) {
                json[NameOf(key)] = Write(value);
            } else {
                json[key] = Write(value);
            }
        }
        return json;
    }

    template <class T>
    static Json Write(const T& value) {
        if constexpr (std::is_integral_v<T>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else {
            Writer writer;
            ListMembers(writer, const_cast<T&>(value));  // one list serves reading and writing
            return std::move(writer.object);
        }
    }

private:
    Json object = Json::object();
};

}  // namespace JsonHelper
