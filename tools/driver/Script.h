#pragma once

#include <map>
#include <string>
#include <vector>

class Driver;

/// Sets the time zone of the process, by a name such as "Asia/Tokyo" or a rule such as "JST-9", as TZ takes it.
void SetTimeZone(const std::string& zone);

/// Carries out the commands of docs/testing.md.
class Script {
public:
    /// Values that `remember` noted, as JSON texts, by name.
    using Memory = std::map<std::string, std::string>;

    explicit Script(Driver& driver) : driver(driver) {}

    /// One command a line. The first that fails throws, naming its line.
    void Run(const std::string& text, int firstLine = 1);

    Memory memory;

private:
    using Words = std::vector<std::string>;

    void Execute(const Words& words);
    void Until(const Words& words);
    void Tap(const Words& words);
    void Ride(const Words& words);
    void SetVideo(const Words& words);
    void Expect(const Words& words);
    /// Whether the member at `words[1]` stands to `words[3]` as `words[2]` says.
    bool Holds(const Words& words) const;

    Driver& driver;
};
