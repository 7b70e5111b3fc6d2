#include "game/data/json/JsonHelper.h"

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

Reader::Json Parse(std::string_view text) {
    try {
        return Reader::Json::parse(text);
    } catch (const Reader::Json::exception& error) {
        throw Error(error.what());
    }
}

}  // namespace

template <class T>
T Deserialize(std::string_view text) {
    T value{};
    Reader::Read(Parse(text), value);
    return value;
}

std::vector<std::string> Elements(std::string_view text) {
    const Reader::Json json = Parse(text);
    if (!json.is_array()) throw Error("expected an array");
    std::vector<std::string> elements;
    for (const Reader::Json& element : json) elements.push_back(element.dump());
    return elements;
}

std::optional<int> IntegerMember(std::string_view text, const char* name) {
    const Reader::Json json = Reader::Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    int value = 0;
    try {
        Reader::Read(json.value(name, Reader::Json()), value);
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
