/*
 * Fills the game's shared tuning values from one JSON object and holds the table of language
 * codes. The values are static, so one call of `Parse` changes them for every reader at once, and
 * whatever is read before that call is the default from the header. `GetIntWithPlayerPrefs` stands
 * apart from this: it asks `Prefs` under the caller's key and never looks at the parsed values.
 */
#include "game/data/tables/GlobalProperties.h"

#include "engine/storage/Prefs.h"
#include "game/data/tables/TableAsset.h"

// The transparent `std::less<>` lets `find` take a `std::string_view` without building a string.
// The map is const, so `operator[]` is not available, and a name that is not listed has to be
// handled by the caller; "Unknown" is an ordinary entry that gives "US". It is built at run time
// during static initialization, so initializers of static objects in other source files must not
// rely on it.
const std::map<std::string, std::string, std::less<>> GlobalProperties::COUTRY_CODES{{"Afrikaans", "ZA"},
                                                                                     {"Arabic", "SA"},
                                                                                     {"Basque", "US"},
                                                                                     {"Belarusian", "BY"},
                                                                                     {"Bulgarian", "BJ"},
                                                                                     {"Catalan", "ES"},
                                                                                     {"Chinese", "CN"},
                                                                                     {"Czech", "HK"},
                                                                                     {"Danish", "DK"},
                                                                                     {"Dutch", "BE"},
                                                                                     {"English", "US"},
                                                                                     {"Estonian", "EE"},
                                                                                     {"Faroese", "FU"},
                                                                                     {"Finnish", "FI"},
                                                                                     {"French", "FR"},
                                                                                     {"German", "DE"},
                                                                                     {"Greek", "JR"},
                                                                                     {"Hebrew", "IL"},
                                                                                     {"Hungarian", "HU"},
                                                                                     {"Icelandic", "IS"},
                                                                                     {"Indonesian", "ID"},
                                                                                     {"Italian", "IT"},
                                                                                     {"Japanese", "JP"},
                                                                                     {"Korean", "KR"},
                                                                                     {"Latvian", "LV"},
                                                                                     {"Lithuanian", "LT"},
                                                                                     {"Norwegian", "NO"},
                                                                                     {"Polish", "PL"},
                                                                                     {"Portuguese", "PT"},
                                                                                     {"Romanian", "RO"},
                                                                                     {"Russian", "RU"},
                                                                                     {"SerboCroatian", "SP"},
                                                                                     {"Slovak", "SK"},
                                                                                     {"Slovenian", "SI"},
                                                                                     {"Spanish", "ES"},
                                                                                     {"Swedish", "SE"},
                                                                                     {"Thai", "TH"},
                                                                                     {"Turkish", "TR"},
                                                                                     {"Ukrainian", "UA"},
                                                                                     {"Vietnamese", "VN"},
                                                                                     {"ChineseSimplified", "CN"},
                                                                                     {"ChineseTraditional", "TW"},
                                                                                     {"Unknown", "US"}};

// A number stored under the key wins over `defaultValue`, unlike in `GetInt`, which ignores its
// key and always hands the default back.
int GlobalProperties::GetIntWithPlayerPrefs(std::string_view propertyKey, int defaultValue) {
    return Prefs::GetInt(propertyKey, defaultValue);
}

// Values are replaced one after another, not as a whole: when a member is refused, those above it
// already hold the asset's numbers and those below keep what they had. Members of the asset that
// are not asked for here are ignored, so a new tuning value needs both a field and a line below.
void GlobalProperties::Parse(std::string_view text) {
    const auto members = JsonHelper::Deserialize<JsonMembers>(text);
    // The type of the field picks how the text is read: `reviveJewel` is parsed as an int,
    // `magnetPercent` as a float. Changing a field's type therefore changes which texts the asset
    // may hold for it. The field is assigned only after the number was read, so a refused member
    // leaves its own field untouched.
    const auto take = [&members]<class Number>(const char* name, Number& value) {
        value = TableAsset::NumberMember<Number>(members, name);
    };
    take("reviveJewel", reviveJewel);
    take("reviveJewelMultiplierPerDie", reviveJewelMultiplierPerDie);
    // Not a member of the asset but a copy of the first price, so it has to follow the line that
    // reads `reviveJewel`. With 3 in the asset it becomes 3, in place of the 1 it starts with.
    // Parsing again sets it back to the first price.
    currentReviveJewel = reviveJewel;
    // The asset names the three coin prices without the leading underscore of the fields.
    take("bronzeCoinPrice", _bronzeCoinPrice);
    take("silverCoinPrice", _silverCoinPrice);
    take("goldCoinPrice", _goldCoinPrice);
    take("minigameCoin", minigameCoin);
    // These six are floats, so a fraction such as 0.15 keeps its decimals.
    take("artifactPercent", artifactPercent);
    take("magnetPercent", magnetPercent);
    take("heartPercent", heartPercent);
    take("flyPercent", flyPercent);
    take("rocketPercent", rocketPercent);
    take("adBoxPercent", adBoxPercent);
    take("DistanceTravelledMultiplier", DistanceTravelledMultiplier);
    take("CoinsCollectedMultiplier", CoinsCollectedMultiplier);
    take("HighComboCountMultiplier", HighComboCountMultiplier);
    take("FlipScoreMultiplier", FlipScoreMultiplier);
    take("MissionCompleteScoreMultiplier", MissionCompleteScoreMultiplier);
    // Whole percents, each taken as written and not scaled to a common sum. The defaults, four
    // times 25, make 100, so a change to one of them in the asset calls for a matching change in
    // the others.
    take("percentOf5minAdbox", percentOf5minAdbox);
    take("percentOf30minAdbox", percentOf30minAdbox);
    take("percentOf120minAdbox", percentOf120minAdbox);
    take("percentOf360minAdbox", percentOf360minAdbox);
}
