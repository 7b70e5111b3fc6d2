#pragma once

#include <cstdint>

#include "app/LaunchOptions.h"

struct DriverOptions {
    LaunchOptions launch{.seed = 1};
    std::filesystem::path prefs;  // a JSON object of preferences, stored before the start
    std::string script;           // a file, or "-"
    bool android = false;
    int64_t clock = 1768478400000;  // the wall clock at the start: noon on 15 January 2026, UTC
    /// Real time that each frame takes at least, in ms: with it, a kill from outside lands on a frame at random.
    double pace = 0;

    /// As `LaunchOptions::Parse`.
    bool Parse(std::vector<std::string> arguments);
};

/// Splits at blanks; double quotes hold a word together, and # starts a comment.
std::vector<std::string> SplitWords(const std::string& line);

/// A new, empty folder, which is removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
