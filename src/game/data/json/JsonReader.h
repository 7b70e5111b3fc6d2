#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/json/EnumNames.h"
#include "game/data/json/JsonHelper.h"
#include "game/data/json/JsonMembers.h"
#include "game/data/records/Copies.h"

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
        for (const auto& [name, value] : json.items()) ReadText(value, members[name]);
    }

    /// A member of `JsonMembers`: a string bare, and any other value as its JSON.
    static void ReadText(const Json& json, std::string& text) {
        text = json.is_string() ? json.get<std::string>() : json.dump();
        Require(FormOf(text) != TextForm::TooDeep, "JSON that its record can hold");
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
            const std::optional<T> whole = WholeNumber<T>(json);
            Require(whole.has_value(), "an integer");
            value = *whole;
        } else if constexpr (std::is_enum_v<T>) {
            const std::optional<int64_t> number = WholeNumber<int64_t>(json);
            const std::optional<T> known = json.is_string() ? ValueNamed<T>(json.get<std::string>())
                                           : number         ? ValueNumbered<T>(*number)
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

    /// The whole number in the range of `T` that `json` holds, written as an integer or, as other writers may write
    /// one, with a fraction of nothing.
    template <class T>
    static std::optional<T> WholeNumber(const Json& json) {
        if (json.is_number_unsigned()) {
            const auto number = json.get<uint64_t>();
            return std::in_range<T>(number) ? std::optional<T>(static_cast<T>(number)) : std::nullopt;
        }
        if (json.is_number_integer()) {
            const auto number = json.get<int64_t>();
            return std::in_range<T>(number) ? std::optional<T>(static_cast<T>(number)) : std::nullopt;
        }
        if (!json.is_number_float()) return std::nullopt;
        const double number = json.get<double>();
        // Both ends are powers of two, which a double holds exactly.
        const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double start = std::is_signed_v<T> ? -end : 0.0;
        if (std::trunc(number) != number || number < start || number >= end) return std::nullopt;
        return static_cast<T>(number);
    }

    const Json& object;
};

/// The form that reads a record's player's part value by value into one that holds what a new save holds: a value that
/// cannot be read leaves its member as it was, and is noted, so that it costs only itself.
///
/// Copies inside the record are joined as two stored records of one identity are (`Copies::Join`): the entries of one
/// identity in a list of records, and the values of a member given more than once. An object that gives a member more
/// than once reads as copies of itself, the first with the first value of each member, and each next one as the one
/// before it with the next value of each member given that often. The player record, which is one and has no rule of
/// joining, takes each next value over the one before it, so that the last holds.
class Salvager {
public:
    using Json = Reader::Json;

    /// The stand-in of what no text can hold (`StandInForWhatNoTextHolds`): a text that holds it cannot be read.
    static constexpr std::string_view kStandIn = "\xEF\xBF\xBF";  // U+FFFF

    /// Reads the object `object` into `record`, noting in `reading` what it found there. `path` leads to the object.
    template <class T>
    static void Read(const Json& object, T& record, Reading& reading, const std::string& path = "") {
        const Members members(object);
        const auto readCopy = [&](size_t copy, T& into) {
            Salvager form(members, copy, path, reading);
            PlayerPart(form, into);
        };
        readCopy(0, record);
        if (members.copies == 1) return;
        reading.joined = true;
        if constexpr (requires(T & one, const T& other) { Copies::Join(one, other); }) {
            const auto copy = Copies::Of(record);
            for (size_t at = 1; at < members.copies; ++at) {
                readCopy(at, *copy);
                Copies::Join(record, *copy);
            }
        } else {
            for (size_t at = 1; at < members.copies; ++at) readCopy(at, record);
        }
    }

    template <class T>
    void operator()(const char* name, T& member) {
        const Json* found = members.Value(name, copy);
        if (!found) return;
        try {
            if (HoldsStandIn(*found)) throw Error(kHeldStandIn);
            // Tried on a value of its own first, so that a failure leaves the member whole.
            Reader::Read(*found, *std::make_unique<T>());
            Reader::Read(*found, member);
        } catch (const Error& error) {
            reading.unreadable.push_back(prefix + name + ": " + error.what());
        }
    }

    /// Each text of no fixed form is a value of its own, so that one that cannot be read costs only itself.
    void operator()(const char* name, std::optional<JsonMembers>& texts) {
        const Json* found = members.Value(name, copy);
        if (!found || !found->is_object()) return operator()<std::optional<JsonMembers>>(name, texts);
        texts.emplace();
        for (const auto& [key, value] : found->items()) {
            try {
                if (key.find(kStandIn) != std::string::npos || HoldsStandIn(value)) throw Error(kHeldStandIn);
                Reader::ReadText(value, (*texts)[key]);
            } catch (const Error& error) {
                texts->erase(key);
                reading.unreadable.push_back(prefix + name + "." + key + ": " + error.what());
            }
        }
    }

    /// A member that reads as `otherwise` when it cannot be read, and is noted as any other.
    template <class T>
    void OrElse(const char* name, T& member, T otherwise) {
        const size_t before = reading.unreadable.size();
        (*this)(name, member);
        if (reading.unreadable.size() != before) member = otherwise;
    }

    void Computed(const char*, auto) {}
    void BackLink(const char*, const auto&) {}

    /// The elements of the list `name` into the records of `list` of their identities. An element whose identity `list`
    /// lacks is left out; one whose identity cannot be read is noted. The first entry of an identity is read into its
    /// record, and each other one into a copy of it, which is joined to it.
    template <class T>
    void Each(const char* name, std::vector<std::shared_ptr<T>>& list, int T::*identity, const char* identityName) {
        const Json* found = members.Value(name, copy);
        if (!found) return;
        if (!found->is_array()) {
            reading.unreadable.push_back(prefix + name + ": expected an array");
            return;
        }
        std::vector<bool> entered(list.size());
        for (size_t at = 0; at < found->size(); ++at) {
            const Json& element = (*found)[at];
            const std::string path = prefix + name + "[" + std::to_string(at) + "].";
            const auto id = element.is_object() ? element.find(identityName) : element.end();
            int value = 0;
            try {
                if (id == element.end()) throw Error(std::string("no ") + identityName);
                Reader::Read(*id, value);
            } catch (const Error& error) {
                reading.unreadable.push_back(path + error.what());
                continue;
            }
            const auto record = std::ranges::find(list, value, [identity](const auto& row) { return *row.*identity; });
            if (record == list.end()) continue;
            const auto place = static_cast<size_t>(record - list.begin());
            if (!entered[place]) {
                entered[place] = true;
                Read(element, **record, reading, path);
                continue;
            }
            const auto entry = Copies::Of(**record);
            Read(element, *entry, reading, path);
            Copies::Join(**record, *entry);
            reading.joined = true;
        }
    }

private:
    static constexpr const char* kHeldStandIn = "a character that no text holds";

    static bool HoldsStandIn(const Json& json) {
        if (json.is_string()) return json.get_ref<const std::string&>().find(kStandIn) != std::string::npos;
        if (json.is_array()) return std::ranges::any_of(json, HoldsStandIn);
        if (!json.is_object()) return false;
        return std::ranges::any_of(json.items(), [](const auto& item) {
            return item.key().find(kStandIn) != std::string::npos || HoldsStandIn(item.value());
        });
    }

    /// The values of each member of an object, in the order given.
    class Members {
    public:
        explicit Members(const Json& object) {
            if (!object.is_object()) return;
            for (auto member = object.begin(); member != object.end(); ++member) {
                std::vector<const Json*>& values = byName[member.key()];
                values.push_back(&member.value());
                copies = std::max(copies, values.size());
            }
        }

        /// The value of `name` in the copy `copy`: none where no more than `copy` values are given, so that the copy
        /// keeps what the one before it read.
        const Json* Value(std::string_view name, size_t copy) const {
            const auto found = byName.find(name);
            return found == byName.end() || copy >= found->second.size() ? nullptr : found->second[copy];
        }

        /// The most values that one member is given.
        size_t copies = 1;

    private:
        std::map<std::string_view, std::vector<const Json*>, std::less<>> byName;
    };

    Salvager(const Members& source, size_t copyRead, std::string path, Reading& found)
        : members(source), copy(copyRead), prefix(std::move(path)), reading(found) {}

    const Members& members;
    size_t copy;
    std::string prefix;
    Reading& reading;
};

}  // namespace JsonHelper
