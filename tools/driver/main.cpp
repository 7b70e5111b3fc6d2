/*
 * Reads a script from a file or standard input, cuts it into sittings at each `restart` line and
 * plays them in order. Sittings before the last run in child processes, one at a time, and the
 * last in this one. What must outlive a process goes through the save folder and a JSON file that
 * `Play` reads at its start and writes at its end. Failures become a message and an exit code of 1
 * in `Report`.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/base/Resources.h"
#include "engine/base/Time.h"

namespace {

/// The lines between two restarts.
struct Sitting {
    int firstLine = 1;
    std::string text;
};

std::vector<Sitting> ReadSittings(std::istream& script) {
    // Starts with one sitting, so that even an empty script has a last one for `Drive` to play.
    std::vector<Sitting> sittings(1);
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        if (SplitWords(line) == std::vector<std::string>{"restart"}) {
            sittings.push_back({.firstLine = number + 1});
        } else {
            sittings.back().text += line + "\n";
        }
    }
    return sittings;
}

/// Plays one sitting. The wall clock, the time zone and the script's memory pass from each to the next through
/// `handover`.
void Play(DriverOptions options, const Sitting& sitting, const std::filesystem::path& handover) {
    nlohmann::json carried = {{"clock", options.clock}, {"memory", Script::Memory()}};
    // The first sitting finds no file and goes by the options. Later ones take the clock and
    // memory from it and drop the options' prefs.
    if (std::ifstream earlier(handover); earlier) {
        earlier >> carried;
        options.prefs.clear();
        if (carried.contains("zone")) SetTimeZone(carried["zone"]);
    }
    options.clock = carried["clock"];
    Driver driver(options);
    Script script(driver);
    script.memory = carried["memory"].get<Script::Memory>();
    script.Run(sitting.text, sitting.firstLine);
    // Reached only if the script did not throw, so a failed sitting hands nothing on.
    nlohmann::json handed = {{"clock", WallClock::Now()}, {"memory", script.memory}};
    if (const char* zone = std::getenv("TZ")) handed["zone"] = zone;
    std::ofstream(handover) << handed;
}

int Report(const std::function<int()>& work) {
    try {
        return work();
    } catch (const FatalError& error) {
        std::cerr << "tolvane-drive: " << error.line << '\n';
    } catch (const std::exception& error) {
        std::cerr << "tolvane-drive: " << error.what() << '\n';
    }
    return 1;
}

int Drive(DriverOptions options) {
    std::ifstream file(options.script);
    // For "-" the stream's state does not matter, as standard input is read instead.
    if (options.script != "-" && !file) throw FatalError{"Cannot read the script \"" + options.script + "\""};
    const std::vector<Sitting> sittings = ReadSittings(options.script == "-" ? std::cin : file);

    const TemporaryFolder folder;
    if (options.launch.saveFolder.empty()) options.launch.saveFolder = folder.Path() / "save";
    const auto play = [&](const Sitting& sitting) {
        return Report([&] {
            Play(options, sitting, folder.Path() / "handover.json");
            return 0;
        });
    };
    // A restart is a real one: every sitting but the last gets a process of its own.
    for (const Sitting& sitting : std::span(sittings).first(sittings.size() - 1)) {
        const pid_t child = fork();
        // `std::exit` does not destroy the locals of `Drive`, so the child leaves `folder` alone,
        // which the parent and the next sittings still use.
        if (child == 0) std::exit(play(sitting));
        int status = 1;
        // The raw status is also non-zero when a signal ended the child. Later sittings build on
        // this one, so none is played after a failure.
        if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) return 1;
    }
    return play(sittings.back());
}

}  // namespace

int main(int argc, char** argv) {
    return Report([&] {
        DriverOptions options;
        return options.Parse({argv + 1, argv + argc}) ? Drive(options) : 0;
    });
}
