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

template <class T>
T Deserialize(std::string_view text) {
    Reader::Json json;
    try {
        json = Reader::Json::parse(text);
    } catch (const Reader::Json::exception& error) {
        throw Error(error.what());
    }
    T value{};
    Reader::Read(json, value);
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
