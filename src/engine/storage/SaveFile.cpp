#include "engine/storage/SaveFile.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/storage/DeadLink.h"

namespace {

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

std::string ColumnBytes(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

/// Read at full width: a number beyond the range of an `int` stops at its nearer end.
int ColumnInt(sqlite3_stmt* row, int column) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), Limits::min(), Limits::max()));
}

/// How a key that is no text reads in the log: what it is, and a blob's bytes where they are all printable.
std::string KeyThatIsNoText(sqlite3_stmt* row) {
    switch (sqlite3_column_type(row, 0)) {
        case SQLITE_NULL: return "nothing";
        case SQLITE_INTEGER:
        case SQLITE_FLOAT: return "the number " + ColumnText(row, 0);
        default: break;
    }
    const std::string bytes = ColumnBytes(row, 0);
    const bool printable = std::ranges::all_of(bytes, [](char byte) { return byte >= ' ' && byte <= '~'; });
    return printable ? "a blob, '" + bytes + "'" : Format("a blob of {0} bytes", bytes.size());
}

int Bind(sqlite3_stmt* statement, int slot, int value) {
    return sqlite3_bind_int(statement, slot, value);
}

int Bind(sqlite3_stmt* statement, int slot, double value) {
    return sqlite3_bind_double(statement, slot, value);
}

/// A text longer than the file's limit is refused, and the slot then holds NULL.
int Bind(sqlite3_stmt* statement, int slot, const std::string& value) {
    if (value.size() > size_t{std::numeric_limits<int>::max()}) return SQLITE_TOOBIG;
    return sqlite3_bind_text(statement, slot, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

int Bind(sqlite3_stmt* statement, int slot, Prefs::Nothing) {
    return sqlite3_bind_null(statement, slot);
}

/// Whether the file refused a write for the value itself, which writing it again would not change: one beyond its
/// limit of length, or one that a constraint of the table, as another program may have made it, forbids.
bool RefusesTheValue(int result) {
    const int code = result & 0xff;
    return code == SQLITE_TOOBIG || code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH;
}

/// What keeps the save file at `path` or its journal from being opened, where the system's words name neither the file
/// nor the cause: a folder where the file must be, a link that leads to no file, any link at all for the journal, which
/// is never opened through one, or a journal that this player may not use. The message names the file.
std::optional<std::string> InTheWay(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    const auto cannot = [](const fs::path& file, const std::string& name, const std::string& why) {
        return name + " " + file.string() + " cannot be used: " + why;
    };
    if (fs::is_directory(path, ignored)) return cannot(path, "the save file", "it is a folder");
    if (const auto dead = DeadLink(path)) return cannot(path, "the save file", "it is " + *dead);
    const fs::path journal = path.string() + "-wal";
    const fs::file_status status = fs::symlink_status(journal, ignored);
    if (fs::is_directory(status)) return cannot(journal, "the save file's journal", "it is a folder");
    if (fs::is_symlink(status)) return cannot(journal, "the save file's journal", "it is a link, where a file must be");
    const auto mayUse = [](const fs::path& file) { return access(file.c_str(), R_OK | W_OK) == 0; };
    if (fs::exists(status) && mayUse(path) && !mayUse(journal)) {
        return cannot(journal, "the save file's journal", "permission denied");
    }
    return std::nullopt;
}

/// Why the save file could not be opened, in the system's words; empty where the system gave no reason.
std::string WhyNotOpened(int systemError) {
    if (systemError == EACCES || systemError == EPERM) return "permission denied";
    if (systemError == 0) return "";
    std::string message = std::generic_category().message(systemError);
    message[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(message[0])));
    return message;
}

}  // namespace

void SaveFile::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void SaveFile::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SaveFile::SaveFile(std::filesystem::path filePath) : path(std::move(filePath)) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    database.reset(connection);
    if (result != SQLITE_OK) Fail();
    if (sqlite3_db_readonly(connection, "main")) {
        throw std::runtime_error("the save file " + path.string() + " cannot be written");
    }
    // Closing must leave a damaged file and its journal as they were found.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The folder is locked to this process, so the journal's index can live in memory: a file for it would need room
    // on the disk, and a full disk would then keep the game from even reading its save.
    if (!Run("PRAGMA locking_mode = EXCLUSIVE")) Fail();
    CheckIntegrity();
    if (!Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0;"
             "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)")) {
        Fail();
    }
    put = Prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)");
    erase = Prepare("DELETE FROM prefs WHERE key = ?");
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

Prefs::Values SaveFile::Read() {
    Prefs::Values values;
    const Statement query = Prepare("SELECT key, value FROM prefs");
    sqlite3_stmt* row = query.get();
    int result;
    while ((result = sqlite3_step(row)) == SQLITE_ROW) {
        // The game writes and deletes each row by the text of its key. A row keyed otherwise, as only another program
        // writes one, is none of the game's, and must not stand in for the row of a text of the same bytes.
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
            Log::Warning(
                Format("A row of the save file is not read: its key is {0}, where the game keys its rows by texts",
                       KeyThatIsNoText(row)));
            continue;
        }
        const std::string key = ColumnText(row, 0);
        switch (sqlite3_column_type(row, 1)) {
            case SQLITE_INTEGER: values[key] = ColumnInt(row, 1); break;
            case SQLITE_FLOAT: values[key] = sqlite3_column_double(row, 1); break;
            case SQLITE_TEXT: values[key] = ColumnText(row, 1); break;
            case SQLITE_BLOB: values[key] = ColumnBytes(row, 1); break;
            default: values[key] = Prefs::Nothing{}; break;
        }
    }
    if (result != SQLITE_DONE) Fail();
    return values;
}

bool SaveFile::Write(const std::set<std::string>& keys, const Prefs::Values& values) {
    bool written = Run("BEGIN IMMEDIATE");
    for (const std::string& key : keys) written = written && WriteKey(key, values);
    if (written && Run("COMMIT")) return true;
    Run("ROLLBACK");
    return false;
}

void SaveFile::Checkpoint() {
    // A checkpoint that fails loses nothing: the journal stays part of the save.
    sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

std::filesystem::path SaveFile::SetAside(const std::filesystem::path& file) {
    std::string target;
    for (int number = 1; target.empty() || std::filesystem::exists(target); ++number) {
        target = file.string() + ".damaged-" + std::to_string(number);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(file.string() + suffix)) {
            std::filesystem::rename(file.string() + suffix, target + suffix);
        }
    }
    return target;
}

void SaveFile::Fail() const {
    const int code = sqlite3_errcode(database.get());
    // A limit on the size of files fails a write as a full disk does, but reads as a fault of the disk.
    const int systemError = sqlite3_system_errno(database.get());
    const bool systemFull = systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
    if (code == SQLITE_FULL || ((code == SQLITE_IOERR || code == SQLITE_CANTOPEN) && systemFull)) {
        throw NoRoom("the disk is full: the save file " + path.string() + " cannot be written");
    }
    if (code == SQLITE_CANTOPEN || code == SQLITE_IOERR) {
        if (const auto inTheWay = InTheWay(path)) throw std::runtime_error(*inTheWay);
    }
    std::string why = code == SQLITE_CANTOPEN ? WhyNotOpened(systemError) : "";
    if (why.empty()) why = sqlite3_errmsg(database.get());
    const std::string message = "the save file " + path.string() + " cannot be used: " + why;
    // Our statements are fixed, so a plain error means that the table is not the one we wrote.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) throw Damaged(message);
    throw std::runtime_error(message);
}

bool SaveFile::Run(const char* sql) {
    return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SaveFile::Statement SaveFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
    return Statement(statement);
}

void SaveFile::CheckIntegrity() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (sqlite3_step(check.get()) != SQLITE_ROW) Fail();
    if (ColumnText(check.get(), 0) != "ok") throw Damaged("the save file " + path.string() + " is damaged");
}

bool SaveFile::WriteKey(const std::string& key, const Prefs::Values& values) {
    const auto found = values.find(key);
    sqlite3_stmt* statement = found == values.end() ? erase.get() : put.get();
    int result = Bind(statement, 1, key);
    if (result == SQLITE_OK && found != values.end()) {
        result = std::visit([statement](const auto& value) { return Bind(statement, 2, value); }, found->second);
    }
    if (result == SQLITE_OK) result = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (result == SQLITE_DONE) return true;
    // A fault of the disk fails the whole commit, to be tried again. A value that the file refuses would be refused
    // again, and would then keep every later change from the disk: it costs only its own change, the value stored
    // before stands, and the rest of the commit is written.
    if (!RefusesTheValue(result) || sqlite3_get_autocommit(database.get())) return false;
    Log::Error(Format("The save file refuses the value of {0} ({1}): the value stored before stands", key,
                      sqlite3_errstr(result)));
    return true;
}
