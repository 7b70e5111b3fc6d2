#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// Stored preferences: the key-value store that outlives the process. Reads come from memory, and all the writes of
/// one frame reach the disk as one transaction, so that a kill never leaves half a purchase.
namespace Prefs {

/// What a key stored without a value holds, as only another program writes it.
struct Nothing {
    bool operator==(const Nothing&) const = default;
};

/// A text holds whatever bytes were stored, as a text or as a blob. A number with a fraction is held at the width the
/// file keeps it, so that one stored by another program reads as it is; the game writes floats.
using Value = std::variant<int, double, std::string, Nothing>;
using Values = std::map<std::string, Value, std::less<>>;

/// What a key holds, read as the type asked for: a text that holds a number as that number, a whole float as an int,
/// and an int as a float. A whole number beyond the range of an int stops at its nearer end; a number beyond the range
/// of a float is none. None where the key is absent, or holds what cannot be read so.
std::optional<int> ReadInt(std::string_view key);
std::optional<float> ReadFloat(std::string_view key);

/// A key that is absent, or holds what cannot be read as that type, reads as the fallback. A number is no text.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
/// Stores a value read from `All`, whatever its type.
void Set(std::string_view key, Value value);

bool Has(std::string_view key);
void Remove(std::string_view key);

/// Everything that is stored, by key.
const Values& All();

// The rest is the host's. Until a folder is opened, the values live in memory only.

/// Creates the folder if need be, locks it against other copies of the game, and reads its save file. A damaged file
/// is set aside and the store starts empty: the result then says where the file went. When the disk has no room to
/// make a new save file, the store starts empty in memory, and commits fail until the file can be made.
/// Throws a `std::runtime_error` of one line when the folder cannot be written or is in use, or when the disk has no
/// room to open a save that holds progress.
std::optional<std::filesystem::path> Open(const std::filesystem::path& folder);

/// Writes the changes made since the last commit; meant to be called once a frame. False while they cannot be written:
/// the last good save then stands, and later calls try again.
bool Commit();

/// Folds the journal into the save file. Takes about 10 ms, so it belongs to scene changes and not to a ride.
void Checkpoint();

/// Commits, releases the folder and forgets the values. False when changes could not be written.
bool Close();

}  // namespace Prefs
