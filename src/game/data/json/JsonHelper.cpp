#include "game/data/json/JsonHelper.h"

#include <cctype>
#include <limits>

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

/// Reads a text through without building anything of it, so that one that is no JSON, or nests deeper than is allowed,
/// is refused before a tree of it is built.
class Check final : public nlohmann::json_sax<Json> {
public:
    /// Throws `Error`.
    static void Text(std::string_view text, int deepest) {
        Check check(deepest);
        if (Json::sax_parse(text, &check)) return;
        throw Error(check.tooDeep ? "nested deeper than " + std::to_string(deepest) : check.error);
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

private:
    explicit Check(int most) : deepest(most) {}

    bool Enter() {
        tooDeep = ++depth > deepest;
        return !tooDeep;
    }

    bool Leave() {
        --depth;
        return true;
    }

    int deepest;
    int depth = 0;
    bool tooDeep = false;
    std::string error;
};

Json Parse(std::string_view text) {
    Check::Text(text, kDeepest);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw Error(error.what());
    }
}

/// As `Parse`, with the members as given (`TreeAsGiven`).
Json ParseAsGiven(std::string_view text) {
    Check::Text(text, kDeepest);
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
    // Each element is read alone, so that one nested too deep costs only itself.
    Check::Text(text, std::numeric_limits<int>::max());
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    text = Trimmed(text);
    if (!text.starts_with('[')) throw Error("expected an array");
    std::vector<std::string> elements;
    int depth = 0;
    bool inText = false;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth == 1) start = i + 1;
        } else if (c == ']' || c == '}' || (c == ',' && depth == 1)) {
            if (depth == 1) {
                const std::string_view element = Trimmed(text.substr(start, i - start));
                if (!element.empty()) elements.emplace_back(element);
                start = i + 1;
            }
            if (c != ',') --depth;
        }
    }
    return elements;
}

template <class T>
Reading ReadPlayersPart(std::string_view text, T& record) {
    const Reader::Json json = ParseAsGiven(StandInForLoneHalves(text));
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

}  // namespace

std::string StandInForLoneHalves(std::string_view text) {
    constexpr size_t kEscape = 6;  // "\uXXXX"
    std::string result;
    result.reserve(text.size());
    bool inText = false;
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (!inText || c != '\\') {
            if (c == '"') inText = !inText;
            result += c;
            ++at;
            continue;
        }
        const std::optional<unsigned> unit = Escaped(text, at);
        if (IsHigh(unit) && IsLow(Escaped(text, at + kEscape))) {
            result.append(text.substr(at, 2 * kEscape));
            at += 2 * kEscape;
        } else if (IsHigh(unit) || IsLow(unit)) {
            result += "\\uffff";
            at += kEscape;
        } else {
            result.append(text.substr(at, std::min<size_t>(2, text.size() - at)));
            at += 2;
        }
    }
    return result;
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
