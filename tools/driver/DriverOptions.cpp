/*
 * Turns the command line into the driver's settings, splits script lines into words, and keeps a
 * scratch folder for as long as its object lives.
 */
#include "driver/DriverOptions.h"

#include <CLI/CLI.hpp>
#include <iomanip>

bool DriverOptions::Parse(std::vector<std::string> arguments) {
    launch.window.offscreen = true;
    return launch.Parse(std::move(arguments), [this](CLI::App& parser) {
        parser.name("tolvane-drive")->description("Plays Tolvane from a script, without a display (docs/testing.md)");
        parser.add_option("--prefs", prefs, "A JSON object of preferences to start from")->check(CLI::ExistingFile);
        parser.add_flag("--android", android, "Answer the platform query with Android");
        parser.add_option("--pace", pace, "Give each frame at least this many milliseconds of real time")
            ->check(CLI::NonNegativeNumber);
        parser.add_option("script", script, "The script, or - for standard input");
    });
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    // The # is looked for only where a word would begin: a#b stays one word, while tap "Row 2/Buy"
    // # now gives tap and Row 2/Buy.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tolvane-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so path is taken from pattern only
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create a temporary folder");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all reports a failure instead of throwing, which a destructor
    // must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
