#include "engine/storage/Prefs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "engine/storage/FolderLock.h"
#include "engine/storage/SaveFile.h"

namespace Prefs {
namespace {

constexpr const char* kFileName = "save.db";
/// Commits to sit out after a failed one, so that a full disk does not cost every frame a write.
constexpr int kRetryPause = 60;

struct Store {
    Values values;
    std::set<std::string> changedKeys;
    std::optional<FolderLock> lock;
    std::optional<SaveFile> file;
    /// A save file that the disk had no room to make when the folder was opened: it is made once there is room, and
    /// until then the values live in memory only.
    std::optional<std::filesystem::path> unmade;
    int pause = 0;
};

Store& TheStore() {
    static Store store;
    return store;
}

const Value* Find(std::string_view key) {
    const auto found = All().find(key);
    return found == All().end() ? nullptr : &found->second;
}

/// The number that a text holds, written in decimal; none for any other text.
std::optional<double> Number(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// The number that a value with a fraction or a text holds.
std::optional<double> NumberOf(const Value& value) {
    if (const double* number = std::get_if<double>(&value)) return *number;
    const std::string* text = std::get_if<std::string>(&value);
    return text ? Number(*text) : std::nullopt;
}

std::optional<int> WholeNumber(double number) {
    using Limits = std::numeric_limits<int>;
    if (!std::isfinite(number) || std::trunc(number) != number) return std::nullopt;
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

bool HoldsNothing(const std::filesystem::path& file) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    return error || bytes == 0;
}

/// Removes what a failed attempt to make the save file left, so that the next attempt starts from nothing.
void RemoveUnmade(const std::filesystem::path& file) {
    std::error_code error;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, error);
}

bool MakeFile(Store& store) {
    try {
        store.file.emplace(*store.unmade);
    } catch (const std::runtime_error&) {
        store.file.reset();
        RemoveUnmade(*store.unmade);
        return false;
    }
    store.unmade.reset();
    // Nothing has reached the disk yet.
    for (const auto& [key, value] : store.values) store.changedKeys.insert(key);
    return true;
}

bool WriteChanges(Store& store) {
    if (store.unmade && !MakeFile(store)) return false;
    if (store.file && !store.changedKeys.empty() && !store.file->Write(store.changedKeys, store.values)) return false;
    store.changedKeys.clear();
    return true;
}

/// A full disk keeps a save file that holds nothing yet from being made, and the game then plays on without it, as it
/// does when the disk fills later. A save that holds progress cannot be stood in for.
void Load(Store& store, const std::filesystem::path& path) {
    const bool fresh = HoldsNothing(path) && HoldsNothing(path.string() + "-wal");
    try {
        store.file.emplace(path);
        store.values = store.file->Read();
    } catch (const SaveFile::NoRoom&) {
        store.file.reset();
        if (!fresh) throw;
        RemoveUnmade(path);
        store.unmade = path;
    }
}

}  // namespace

std::optional<int> ReadInt(std::string_view key) {
    const Value* value = Find(key);
    if (!value) return std::nullopt;
    if (const int* number = std::get_if<int>(value)) return *number;
    // Past 2^53 a double is no longer exact, but that is far beyond an int.
    const std::optional<double> number = NumberOf(*value);
    return number ? WholeNumber(*number) : std::nullopt;
}

std::optional<float> ReadFloat(std::string_view key) {
    const Value* value = Find(key);
    if (!value) return std::nullopt;
    if (const int* number = std::get_if<int>(value)) return static_cast<float>(*number);
    const std::optional<double> number = NumberOf(*value);
    // A float holds any number but one beyond its range.
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*number);
}

int GetInt(std::string_view key, int fallback) {
    return ReadInt(key).value_or(fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return ReadFloat(key).value_or(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Value* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(fallback);
}

void Set(std::string_view key, Value value) {
    Store& store = TheStore();
    const auto found = store.values.find(key);
    if (found != store.values.end() && found->second == value) return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.changedKeys.emplace(key);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

bool Has(std::string_view key) {
    return All().contains(key);
}

void Remove(std::string_view key) {
    Store& store = TheStore();
    const auto found = store.values.find(key);
    if (found == store.values.end()) return;
    store.changedKeys.emplace(key);
    store.values.erase(found);
}

const Values& All() {
    return TheStore().values;
}

std::optional<std::filesystem::path> Open(const std::filesystem::path& folder) {
    Close();
    Store& store = TheStore();
    store.lock.emplace(folder);
    const std::filesystem::path path = folder / kFileName;
    try {
        Load(store, path);
        return std::nullopt;
    } catch (const SaveFile::Damaged&) {
        store.file.reset();
        std::filesystem::path setAside = SaveFile::SetAside(path);
        Load(store, path);
        return setAside;
    }
}

bool Commit() {
    Store& store = TheStore();
    if (store.pause > 0) {
        --store.pause;
        return false;
    }
    if (WriteChanges(store)) return true;
    store.pause = kRetryPause;
    return false;
}

void Checkpoint() {
    if (TheStore().file) TheStore().file->Checkpoint();
}

bool Close() {
    Store& store = TheStore();
    const bool written = WriteChanges(store);
    Checkpoint();
    store.file.reset();
    store.unmade.reset();
    store.lock.reset();
    store.values.clear();
    store.changedKeys.clear();
    store.pause = 0;
    return written;
}

}  // namespace Prefs
