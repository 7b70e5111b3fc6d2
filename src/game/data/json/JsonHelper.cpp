#include "game/data/json/JsonHelper.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

#include "engine/text/Utf8.h"
#include "game/data/json/JsonAsGiven.h"
#include "game/data/json/JsonReader.h"
#include "game/data/json/JsonWriter.h"
#include "game/data/json/RecordForms.h"
#include "game/data/json/RowForms.h"

namespace JsonHelper {

template <class T>
std::string Serialize(const T& value) {
    constexpr int kIndent = 2;
    return Writer::Write(value).dump(kIndent);
}

namespace {

using Json = Reader::Json;

/// How deep a stored text may nest. The game writes its records at most 6 deep; a text far deeper is none of its own,
/// and copying or writing out a tree that deep would take a stack frame a level.
constexpr int kDeepest = 64;
/// How deep the texts of `JsonMembers` sit in the records that hold them, at most: the player record's missions.
constexpr int kTextsSit = 2;

/// Reads a text through without building anything of it: whether it is JSON, and how deep it nests. A reading that
/// stops beyond a depth refuses a text far deeper than any of the game's without reading all of it.
class Nesting final : public nlohmann::json_sax<Json> {
public:
    static Nesting Of(std::string_view text, int stopBeyond = std::numeric_limits<int>::max()) {
        Nesting nesting(stopBeyond);
        nesting.json = Json::sax_parse(text, &nesting);
        return nesting;
    }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& exception) override {
        error = exception.what();
        return false;
    }

    bool json = false;  // whether the text is JSON, read to its end
    int deepest = 0;
    std::string error;

private:
    explicit Nesting(int most) : stopBeyond(most) {}

    bool Enter() {
        deepest = std::max(deepest, ++depth);
        return depth <= stopBeyond;
    }

    bool Leave() {
        --depth;
        return true;
    }

    int stopBeyond;
    int depth = 0;
};

/// Refuses a text that is no JSON, or nests deeper than is allowed, before a tree of it is built.
void RequireRecordText(std::string_view text) {
    const Nesting nesting = Nesting::Of(text, kDeepest);
    if (!nesting.json) {
        throw Error(nesting.deepest > kDeepest ? "nested deeper than " + std::to_string(kDeepest) : nesting.error);
    }
}

Json Parse(std::string_view text) {
    RequireRecordText(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw Error(error.what());
    }
}

/// As `Parse`, with the members as given (`TreeAsGiven`).
Json ParseAsGiven(std::string_view text) {
    RequireRecordText(text);
    return TreeAsGiven(text);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

template <class T>
T Deserialize(std::string_view text) {
    T value{};
    Reader::Read(Parse(text), value);
    return value;
}

std::vector<std::string> Elements(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    text = Trimmed(text);
    if (!text.starts_with('[')) throw Error("expected an array");
    std::vector<std::string> elements;
    constexpr size_t kNone = std::string_view::npos;
    size_t start = kNone;  // of the element being cut
    bool record = false;   // whether a record was cut since the last comma
    const auto cut = [&](size_t end) {
        elements.emplace_back(Trimmed(text.substr(start, end - start)));
        start = kNone;
    };
    int depth = 0;
    bool inText = false;
    size_t at = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (inText) {
            if (c == '\\') {
                ++at;
            } else if (c == '"') {
                inText = false;
            }
            continue;
        }
        const bool opens = c == '[' || c == '{', closes = c == ']' || c == '}';
        if (depth == 1) {
            // A record is cut by its brackets: what stands beside it with no comma between is none of the list's.
            if (opens) {
                start = at;
            } else if (c == ',' || closes) {
                if (start != kNone && !record) cut(at);
                start = kNone;
                record = false;
            } else if (start == kNone && !IsSpace(c)) {
                start = at;
            }
        }
        inText = c == '"';
        depth += opens ? 1 : closes ? -1 : 0;
        if (closes && depth == 1) {
            cut(at + 1);
            record = true;
        }
        if (depth == 0) break;
    }
    if (depth != 0 || inText) throw Error("cut short: its brackets and quotes do not pair up");
    if (!Trimmed(text.substr(at + 1)).empty()) throw Error("more follows the array");
    return elements;
}

template <class T>
Reading ReadPlayersPart(std::string_view text, T& record) {
    const Reader::Json json = ParseAsGiven(StandInForWhatNoTextHolds(text));
    if (!json.is_object()) throw Error("expected an object");
    Reading reading;
    Salvager::Read(json, record, reading);
    return reading;
}

namespace {

/// The code unit of the escape "\uXXXX" at `at`, if there is one.
std::optional<unsigned> Escaped(std::string_view text, size_t at) {
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
    unsigned unit = 0;
    for (const char digit : text.substr(at + 2, 4)) {
        const int value = std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0'
                          : std::isxdigit(static_cast<unsigned char>(digit))
                              ? std::tolower(static_cast<unsigned char>(digit)) - 'a' + 10
                              : -1;
        if (value < 0) return std::nullopt;
        unit = unit * 16 + static_cast<unsigned>(value);
    }
    return unit;
}

bool IsHigh(std::optional<unsigned> unit) {
    return unit && *unit >= 0xD800 && *unit <= 0xDBFF;
}

bool IsLow(std::optional<unsigned> unit) {
    return unit && *unit >= 0xDC00 && *unit <= 0xDFFF;
}

/// Which no string of JSON holds unescaped.
bool IsControl(char c) {
    return static_cast<unsigned char>(c) < 0x20;
}

}  // namespace

std::string StandInForWhatNoTextHolds(std::string_view text) {
    constexpr size_t kEscape = 6;  // "\uXXXX"
    constexpr std::string_view kEscapedStandIn = "\\uffff";
    std::string result;
    result.reserve(text.size());
    bool inText = false;
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (!inText) {
            inText = c == '"';
            result += c;
            ++at;
        } else if (c == '\\') {
            const std::optional<unsigned> unit = Escaped(text, at);
            if (IsHigh(unit) && IsLow(Escaped(text, at + kEscape))) {
                result.append(text.substr(at, 2 * kEscape));
                at += 2 * kEscape;
            } else if (IsHigh(unit) || IsLow(unit)) {
                result += kEscapedStandIn;
                at += kEscape;
            } else {
                result.append(text.substr(at, std::min<size_t>(2, text.size() - at)));
                at += 2;
            }
        } else if (const size_t length = Utf8::WellFormed(text.substr(at)); length > 0 && !IsControl(c)) {
            inText = c != '"';
            result.append(text.substr(at, length));
            at += length;
        } else {
            result += kEscapedStandIn;
            ++at;
        }
    }
    return result;
}

TextForm FormOf(std::string_view text) {
    // Read to its end, so that a text that is no JSON somewhere beyond the depth allowed is told from one that is.
    const Nesting nesting = Nesting::Of(text);
    return !nesting.json                            ? TextForm::Plain
           : nesting.deepest > kDeepest - kTextsSit ? TextForm::TooDeep
                                                    : TextForm::Json;
}

std::optional<int> IntegerMember(std::string_view text, const char* name) {
    int value = 0;
    try {
        const Json json = ParseAsGiven(text);
        if (!json.is_object()) return std::nullopt;
        Reader::Read(json.value(name, Json()), value);
    } catch (const Error&) {
        return std::nullopt;
    }
    return value;
}

using Kestrow::Achievement::AchievementListSO;
using Kestrow::Achievement::TolvaneAchievement;
template <class T>
using Shared = std::vector<std::shared_ptr<T>>;

template std::string Serialize(const AdBox&);
template std::string Serialize(const UserData&);
template std::string Serialize(const ChapterData&);
template std::string Serialize(const Shared<Chapter>&);
template std::string Serialize(const Shared<ChapterLevel>&);
template std::string Serialize(const Shared<BoardData>&);
template std::string Serialize(const Shared<CharacterData>&);
template std::string Serialize(const TolvaneAchievement&);
template std::string Serialize(const JsonMembers&);

template Reading ReadPlayersPart(std::string_view, UserData&);
template Reading ReadPlayersPart(std::string_view, Chapter&);
template Reading ReadPlayersPart(std::string_view, ChapterLevel&);
template Reading ReadPlayersPart(std::string_view, BoardData&);
template Reading ReadPlayersPart(std::string_view, CharacterData&);

template AdBox Deserialize(std::string_view);
template UserData Deserialize(std::string_view);
template ChapterData Deserialize(std::string_view);
template Shared<Chapter> Deserialize(std::string_view);
template Shared<ChapterLevel> Deserialize(std::string_view);
template Shared<BoardData> Deserialize(std::string_view);
template Shared<CharacterData> Deserialize(std::string_view);
template std::shared_ptr<Chapter> Deserialize(std::string_view);
template std::shared_ptr<ChapterLevel> Deserialize(std::string_view);
template std::shared_ptr<BoardData> Deserialize(std::string_view);
template std::shared_ptr<CharacterData> Deserialize(std::string_view);
template TolvaneAchievement Deserialize(std::string_view);
template AchievementListSO Deserialize(std::string_view);
template JsonMembers Deserialize(std::string_view);
template std::vector<JsonMembers> Deserialize(std::string_view);
template std::vector<BoardTable> Deserialize(std::string_view);
template std::vector<CharacterTable> Deserialize(std::string_view);
template std::vector<CharacterLevelTable> Deserialize(std::string_view);
template std::vector<LevelConfigurationTable> Deserialize(std::string_view);
template std::vector<MissionQuestsurface> Deserialize(std::string_view);
template std::vector<CumulativeAchievements> Deserialize(std::string_view);
template std::vector<AdBoxReward> Deserialize(std::string_view);

}  // namespace JsonHelper
