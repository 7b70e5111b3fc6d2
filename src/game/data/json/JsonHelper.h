#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Writes and reads the records and table rows. Their members are listed in RecordForms.h and RowForms.h, and the
/// types that these functions serve at the end of JsonHelper.cpp, which keeps the JSON library out of every header.
namespace JsonHelper {

/// A text that is no JSON, or not of the expected shape.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Indented JSON: the members in declaration order, then the computed properties.
template <class T>
std::string Serialize(const T& value);

/// Unknown members are skipped, and absent ones keep their initial values. Throws `Error`.
template <class T>
T Deserialize(std::string_view text);

template <class T>
std::vector<T> DeserializeToList(std::string_view text) {
    return Deserialize<std::vector<T>>(text);
}

/// The elements of a JSON array, each as a text of its own, cut by the brackets and quotes of the list alone, so that
/// each can be read, or refused, alone: one that is no JSON, or nests deeper than any record, costs only itself. What
/// stands beside a record with no comma between, as a flipped bit of the comma leaves it, is no element. Throws `Error`
/// for a text that is no array, or whose brackets and quotes do not pair up, as where it is cut short.
std::vector<std::string> Elements(std::string_view text);

/// What the reading of a stored record's player's part found.
struct Reading {
    /// Each value that could not be read, by its path and why.
    std::vector<std::string> unreadable;
    /// The text held copies of a painting or piece, or a member given more than once, which were joined: it holds more
    /// than the record that it reads as.
    bool joined = false;
};

/// Reads into `record`, which holds what a new save holds, the player's part of the stored record `text` value by value
/// (RecordForms.h lists it): a value that cannot be read keeps what `record` held. Copies inside the text are joined
/// (`Copies::Join`). Throws `Error` for a text that is no object.
template <class T>
Reading ReadPlayersPart(std::string_view text, T& record);

/// `text` with what no text can hold, inside its strings, in place of a stand-in that `ReadPlayersPart` refuses: an
/// escape of half a pair of UTF-16 halves, a byte that is no UTF-8 and a control character, none of which a JSON reader
/// takes. So such a value costs only itself, and not all the JSON around it.
std::string StandInForWhatNoTextHolds(std::string_view text);

/// What a text of `JsonMembers` holds. One that holds JSON is written as that JSON, where the text sits in its record,
/// at most two deep: JSON that would then nest deeper than a stored record may is no value of a record.
enum class TextForm { Plain, Json, TooDeep };
TextForm FormOf(std::string_view text);

/// The member `name` of a JSON object, where it is a whole number that an int holds; none otherwise, and for a text
/// that is no object. Of a member given more than once, its first value: an entry is of the identity it gives first.
std::optional<int> IntegerMember(std::string_view text, const char* name);

}  // namespace JsonHelper
