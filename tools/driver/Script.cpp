/*
 * Runs a script of one command a line against the Driver. Run splits each line into words, Execute
 * finds the command in a table and checks the number of its arguments, and the handlers call the
 * driver, the autopilot or the preferences. Conditions share one path: Member reads the actual
 * value anew, Wanted works out the expected one, and Holds compares them for until, ride until and
 * expect. Values stored by remember stay in memory for later lines, and the first error ends the
 * run.
 */
#include "driver/Script.h"

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "driver/Driver.h"
#include "driver/GameState.h"
#include "driver/Measure.h"
#include "driver/Monkey.h"
#include "driver/StartLevel.h"
#include "driver/autopilot/Autopilot.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"

using Json = nlohmann::ordered_json;

namespace {

/// A word that is no JSON stands for itself, as a text.
Json ValueOf(const std::string& word) {
    // So 5 is a number and true a boolean, while Shop and 007 are texts.
    return Json::accept(word) ? Json::parse(word) : Json(word);
}

/// A whole number too long for 64 bits is read as a float, which would keep only its first digits, and a number beyond
/// a double reads as no JSON, which would be stored as its text: both are refused, as is one that a double keeps as 0.
Json StoredValueOf(const std::string& key, const std::string& word) {
    static const std::regex number(R"(-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][-+]?[0-9]+)?)");
    Json value = ValueOf(word);
    const bool whole = word.find_first_not_of("-0123456789") == std::string::npos;
    // 99999999999999999999 has only digits, yet is parsed as a float, which shows that it did not
    // fit into 64 bits.
    if (whole && value.is_number_float()) {
        throw std::runtime_error(key + " cannot hold " + word + ": it is beyond any whole number the game keeps");
    }
    // The pattern is JSON's own form of a number, so a word that matches it and still came back as
    // a text, such as 1e999, was refused for its size.
    if (value.is_string() && std::regex_match(word, number)) {
        throw std::runtime_error(key + " cannot hold " + word + ": it is beyond any number the game keeps");
    }
    // Only the digits before the exponent count: 0.0e5 is written as zero, but 1e-400 has a 1
    // there and was rounded to 0.
    const bool writtenAsZero = word.substr(0, word.find_first_of("eE")).find_first_of("123456789") == std::string::npos;
    if (value.is_number_float() && value.get<double>() == 0 && !writtenAsZero) {
        throw std::runtime_error(key + " cannot hold " + word + ": it is nearer 0 than any number the game keeps");
    }
    return value;
}

double Number(const std::string& word) {
    const Json value = ValueOf(word);
    if (!value.is_number()) throw std::runtime_error(word + " is not a number");
    return value.get<double>();
}

float Float(const std::string& word) {
    return static_cast<float>(Number(word));
}

/// Follows a dotted path into the state or, from "prefs", into the preferences and the records stored in them.
Json Member(const std::string& path) {
    // The preferences are wrapped in an object of their own, so that the first step, "prefs", is
    // followed like any other.
    Json value = path.starts_with("prefs") ? Json{{"prefs", StoredPreferences()}} : GameState();
    std::istringstream steps(path);
    for (std::string step; std::getline(steps, step, '.');) {
        // A text is parsed only when a further step goes into it. With {"level":3} stored under
        // Save, prefs.Save.level is 3, while prefs.Save remains the text.
        if (value.is_string()) value = ValueOf(value.get<std::string>());
        if (value.is_array()) {
            // An array takes "size" or an index, as in buttons.size and buttons.0. An index past
            // the end reads as null, because the library fills up a non-const array with nulls.
            value = step == "size" ? Json(value.size()) : Json(value[static_cast<size_t>(Number(step))]);
        } else {
            // A missing member, or a step into a plain value, gives null and does not throw, so a
            // condition can wait for something that is not there yet.
            value = value.is_object() ? value.value(step, Json()) : Json();
        }
    }
    return value;
}

/// "$name" is a remembered value, and "$name+5" or "$name-5" one that far from it.
Json Wanted(const std::string& word, const Script::Memory& memory) {
    if (!word.starts_with('$')) return ValueOf(word);
    const size_t sign = word.find_first_of("+-");
    // The name ends at the first + or -, so a remembered name must contain neither. Without a sign
    // the count is so large that substr takes the rest of the word.
    const auto known = memory.find(word.substr(1, sign - 1));
    if (known == memory.end()) throw std::runtime_error("Nothing was remembered as " + word);
    const Json value = Json::parse(known->second);
    if (sign == std::string::npos) return value;
    // The part after the sign is worked out in the same way, so it may be a remembered value too:
    // with 100 as coins and 30 as price, $coins-$price gives 70.
    const double change = Wanted(word.substr(sign + 1), memory).get<double>();
    return value.get<double>() + (word[sign] == '+' ? change : -change);
}

// Matches part of a text, so "Buy" is found in "Buy all", and looks into arrays at any depth.
// Numbers, objects and null contain nothing.
bool Contains(const Json& whole, const std::string& part) {
    if (whole.is_string()) return whole.get<std::string>().find(part) != std::string::npos;
    return whole.is_array() && std::ranges::any_of(whole, [&](const Json& item) { return Contains(item, part); });
}

}  // namespace

void SetTimeZone(const std::string& zone) {
    setenv("TZ", zone.c_str(), 1);
    tzset();  // the local time does not look at TZ again by itself
}

void Script::Run(const std::string& text, int firstLine) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line); ++firstLine) {
        try {
            // Blank lines and comments give no words and are skipped, but they still count, so the
            // number in an error is that of the line in the file.
            if (const Words words = SplitWords(line); !words.empty()) Execute(words);
        } catch (const std::exception& error) {
            throw std::runtime_error(Format("line {0} ({1}): {2}", firstLine, line, error.what()));
        }
    }
}

void Script::Execute(const Words& words) {
    struct Command {
        std::string_view name;
        size_t fewest, most;  // arguments
        std::function<void()> run;
    };
    const auto number = [&](size_t index) { return Float(words[index]); };
    // The table is built anew for each line, because its functions capture this call's words by
    // reference.
    const Command commands[] = {
        {"wait", 1, 1, [&] { driver.Wait(number(1)); }},
        {"until", 2, 3, [&] { Until(words); }},
        {"tap", 1, 2, [&] { Tap(words); }},
        {"drag", 5, 5,
         [&] {
             driver.Drag({number(1), number(2)}, {number(3), number(4)}, number(5));
         }},
        {"key", 1, 2, [&] { driver.PressKey(words[1], words.size() > 2 ? number(2) : 0); }},
        {"level", 1, 1, [&] { StartLevel(driver, static_cast<int>(number(1))); }},
        {"ride", 1, 4, [&] { Ride(words); }},
        {"measure", 1, 1, [&] { std::cout << Measure(driver, number(1)) << std::endl; }},
        {"monkey", 1, 1, [&] { RunMonkey(driver, number(1)); }},
        {"video", 1, 1, [&] { SetVideo(words); }},
        {"clock", 1, 1, [&] { WallClock::Set(WallClock::Now() + std::llround(Number(words[1]) * 1000)); }},
        {"zone", 1, 1, [&] { SetTimeZone(words[1]); }},
        {"seed", 1, 1, [&] { Random::Seed(static_cast<uint64_t>(Number(words[1]))); }},
        {"shot", 1, 1, [&] { driver.Shot(words[1]); }},
        {"state", 0, 0, [&] { std::cout << GameState() << std::endl; }},
        {"prefs", 0, 0, [&] { std::cout << StoredPreferences() << std::endl; }},
        {"store", 2, 2, [&] { StorePreference(words[1], StoredValueOf(words[1], words[2])); }},
        {"remember", 2, 2, [&] { memory[words[1]] = Member(words[2]).dump(); }},
        {"expect", 3, 3, [&] { Expect(words); }},
    };
    const auto command = std::ranges::find(commands, words[0], &Command::name);
    if (command == std::end(commands)) throw std::runtime_error("There is no such command");
    // The words include the command itself: tap takes one or two arguments, so two or three words
    // pass. This must come before run(), as the functions index into words without a check.
    if (words.size() <= command->fewest || words.size() > command->most + 1) {
        throw std::runtime_error("Wrong number of arguments");
    }
    command->run();
}

void Script::Until(const Words& words) {
    const std::string &kind = words[1], &name = words[2];
    // Four words are a comparison, as in until coins >= 50; three are a kind and a name, as in
    // until scene Title.
    if (words.size() == 4) return driver.Until([&] { return Holds(words); }, "that");
    if (kind == "scene") return driver.Until([&] { return Scenes::ActiveName() == name; }, "that scene");
    if (kind == "visible") return driver.Until([&] { return Driver::FindVisible(name) != nullptr; }, "it to show");
    if (kind == "hidden") return driver.Until([&] { return !Driver::FindVisible(name); }, "it to go");
    if (kind == "tappable")
        return driver.Until([&] { return Driver::TapPoint(name).has_value(); }, "it to be in reach");
    throw std::runtime_error("Cannot wait for " + kind);
}

void Script::Tap(const Words& words) {
    if (words.size() == 2) {
        // A plain name is not read as JSON, so an object called 5 can be tapped. Only a word with
        // $ is looked up, and its value must be a text.
        const bool remembered = words[1].starts_with('$');
        return driver.Tap(remembered ? Wanted(words[1], memory).get<std::string>() : words[1]);
    }
    driver.Tap(Vec2(Float(words[1]), Float(words[2])));
}

void Script::Ride(const Words& words) {
    const std::string& goal = words[1];
    Autopilot autopilot(driver, {.reckless = goal == "crash", .seeksPits = goal == "fall"});
    if (goal == "until" && words.size() == 5) {
        // Drops "ride", so that path, relation and value stand at 1, 2 and 3, where Holds looks
        // for them.
        const Words condition(words.begin() + 1, words.end());
        return autopilot.RideUntil([&] { return Holds(condition); }, "that");
    }
    // The table lets up to four arguments through for the sake of "until"; all other goals take
    // none of their own.
    if (words.size() != 2) throw std::runtime_error("Wrong number of arguments");
    if (goal == "finish") return autopilot.RideToFinish();
    if (goal == "crash" || goal == "fall") return autopilot.RideToDeath();
    // Any other word must be a number; Float throws if it is not.
    autopilot.Ride(Float(goal));
}

void Script::SetVideo(const Words& words) {
    if (words[1] == "watch") return driver.SetVideo(Driver::Video::Watch);
    if (words[1] == "skip") return driver.SetVideo(Driver::Video::Skip);
    if (words[1] == "none") return driver.SetVideo(Driver::Video::None);
    throw std::runtime_error("A video goes watch, skip or none");
}

void Script::Expect(const Words& words) {
    if (Holds(words)) return;
    throw std::runtime_error(
        Format("it is {0}, against {1}", Member(words[1]).dump(), Wanted(words[3], memory).dump()));
}

bool Script::Holds(const Words& words) const {
    const std::string& relation = words[2];
    const Json actual = Member(words[1]);
    // The word is compared as it stands here, neither read as JSON nor looked up as a remembered
    // value.
    if (relation == "contains") return Contains(actual, words[3]);
    if (relation == "lacks") return !Contains(actual, words[3]);

    const Json wanted = Wanted(words[3], memory);
    // The second comparison is for texts that look like numbers: a moment stored as the text
    // "1768478400000" equals the word 1768478400000, although Wanted makes a number of it.
    const bool equal = actual == wanted || actual == Json(words[3]);
    if (relation == "==") return equal;
    // A missing value is null and so differs from any number: hero.health != 0 holds while there
    // is no hero.
    if (relation == "!=") return !equal;
    // The library would order values of different types by their type, with null below numbers.
    // This keeps distance < 10 from holding when there is no hero and the distance is null.
    const bool numbers = actual.is_number() && wanted.is_number();
    if (relation == "<") return numbers && actual < wanted;
    if (relation == "<=") return numbers && actual <= wanted;
    if (relation == ">") return numbers && actual > wanted;
    if (relation == ">=") return numbers && actual >= wanted;
    throw std::runtime_error("There is no relation " + relation);
}
