#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/storage/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

/// The SQLite database behind the stored preferences. Opening and reading throw a `std::runtime_error`.
class SaveFile {
public:
    /// Thrown when the fault lies in the file's content, and not in the disk or the folder.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    /// Thrown when the disk has no room for what the file must write.
    struct NoRoom : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit SaveFile(std::filesystem::path filePath);

    Prefs::Values Read();
    /// Stores the values of these keys, and deletes those that have none: all of it, or nothing and false.
    bool Write(const std::set<std::string>& keys, const Prefs::Values& values);
    void Checkpoint();

    /// Renames a closed file and its journal to a name that is still free, and returns that name.
    static std::filesystem::path SetAside(const std::filesystem::path& file);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    [[noreturn]] void Fail() const;
    bool Run(const char* sql);
    Statement Prepare(const char* sql);
    void CheckIntegrity();
    bool WriteKey(const std::string& key, const Prefs::Values& values);

    std::filesystem::path path;
    std::unique_ptr<sqlite3, Closer> database;
    Statement put;
    Statement erase;
};
