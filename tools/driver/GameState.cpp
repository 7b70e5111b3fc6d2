/*
 * Describes the running game as one JSON object, and reads and writes the stored preferences as
 * JSON. GameState builds its object anew on each call: the Add functions each fill in their own
 * members from the live scene, and none of them changes the game. The one thing kept between calls
 * is the tally of mission events, which grows only once CountMissionEvents has registered its
 * listener. StoredPreferences and StorePreference are the two directions between Prefs values and
 * JSON, and the second refuses numbers that the store could not hold.
 */
#include "driver/GameState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "driver/autopilot/Autopilot.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/routine/RoutineTask.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "game/core/events/EventManager.h"
#include "game/data/DataManagerBase.h"
#include "game/minigame/MinigameController2.h"
#include "game/minigame/Node2.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/player/components/HealthBarComponent.h"
#include "game/progression/missions/AchievementEvent.h"
#include "game/run/flow/GameManager.h"

using Json = nlohmann::ordered_json;

namespace {

/// What the missions were told of since the driver started, such as each item that he picked up.
class CountedEvents : public Tracked, public Kestrow::Event::EventListener<Kestrow::Event::AchievementEvent> {
public:
    void OnEvent(const Kestrow::Event::AchievementEvent& event) override {
        constexpr std::array kNames{
            "BreakColor1",   "BreakColor2",     "BreakColor3",     "BreakColor4",     "GetBronzeCoin",
            "GetSilverCoin", "GetGoldCoin",     "CompleteCombo",   "GetALotOfCoin",   "RunDistance",
            "UseAccelPanel", "UseJumpPanel",    "RunForSeconds",   "Gliding",         "Fever",
            "JumpGetCoin",   "JumpBreakColor1", "JumpBreakColor2", "JumpBreakColor3", "JumpBreakColor4",
            "GetArtifact",   "GetMagnet",       "GetAdBox",        "GetColorPaint",   "GetHeart"};
        // A set progress is a running figure, not a happening.
        if (event.achievementType != AchievementTypes::AddProgress) return;
        // The names are indexed by the value of the event type, so 4 counts as GetBronzeCoin. A
        // type added to the enum needs its name at the same place here; a value past the last name
        // makes at() throw.
        const char* name = kNames.at(static_cast<size_t>(event.eventType));
        // Adds one for each event. A name is missing from the tally until its first event, which
        // reads 0 and stores 1.
        counts[name] = counts.value(name, 0) + 1;
    }

    Json counts = Json::object();
};

// The listener and GameState must share one object. As a static it lasts until the program ends,
// so the tally runs on across scenes and is not reset.
CountedEvents& Counted() {
    static CountedEvents counted;
    return counted;
}

// Without a game manager the members are still there but null, so a script can tell "no run" from
// 0 points.
void AddRun(Json& state) {
    constexpr std::array kStatusNames{"BeforeGameStart", "GameInProgress", "Paused", "GameOver", "LifeLost"};
    const auto* game = Carrowen::Pathwright::GameManager::Existing();
    state["status"] = game ? Json(kStatusNames.at(static_cast<size_t>(game->Status))) : Json();
    state["lives"] = game ? Json(game->CurrentLives) : Json();
    state["points"] = game ? Json(game->Points) : Json();
}

void AddHero(Json& state) {
    constexpr std::array kFeverNames{"Normal", "Fly", "RightOn", "None"};
    const SnowBoardPlayer* hero = Autopilot::Hero();
    state["distance"] = hero ? Json(Kestrow::DataManagerBase::Active().GetDistance()) : Json();
    state["hero"] = Json();
    // Everything below reads through the hero and his components, so without one the state keeps a
    // null hero and a null distance.
    if (!hero) return;
    const Vec3 position = hero->Object().Position();
    // The board is the last child of its parent object, which must therefore have one by the time
    // a hero is found.
    state["hero"] = {{"position", {position.x, position.y, position.z}},
                     {"state", hero->CurrentState()->Name()},
                     {"health", hero->healthComponent->GetCurrentHealth()},
                     {"combo", hero->colorComponent->ComboValue},
                     {"speed", hero->Velocity().z},
                     {"color", hero->colorComponent->myColorSet.id},
                     {"fever", kFeverNames.at(static_cast<size_t>(FeverComponent::CurrentFeverStatus()))},
                     {"gauge", hero->feverComponent->currentFeverGaugeAmount},
                     {"tricks", hero->FlipTrickCount},
                     {"dead", hero->isDead},
                     {"rider", hero->Object().name},
                     {"board", hero->BoardParentGO->Children().back()->name}};
}

/// The character of a workshop scene.
void AddPlayer(Json& state) {
    const SceneObject* player = Scene::Active().Find("Player");
    state["player"] =
        player ? Json{{"x", player->Position().x}, {"y", player->Position().y}, {"z", player->Position().z}} : Json();
}

/// The colour-tap game, and the buttons that would hit a node in its target zone now, first come first.
void AddMinigame(Json& state) {
    const MinigameController2* game = MinigameController2::Existing();
    state["minigame"] = Json();
    if (!game) return;
    Json ready = Json::array();
    for (const Node2* node : Scene::Active().FindAll<Node2>()) {
        if (node->isHitted || !node->isMoving) continue;
        // Several zones may lie over one point; a single one with the target tag is enough.
        const auto zones = Physics2D::OverlapPoint(node->Object().Position());
        const bool inTarget =
            std::ranges::any_of(zones, [](const Collider2D* zone) { return zone->Object().tag == Tags::kTarget; });
        // A node of type 2 is listed as "Color 2". A script can remember minigame.ready.0 under a
        // name and tap that name with a $ before it.
        if (inTarget) ready.push_back("Color " + std::to_string(node->type));
    }
    state["minigame"] = {{"running", game->IsRunning()}, {"ready", ready}};
}

void AddBalances(Json& state) {
    // A missing data manager gives 0 here, not null: the JSON library orders null below every
    // number, so RunMonkey would take a null balance for a negative one.
    const auto* data = Scene::Active().FindFirst<Kestrow::DataManagerBase>();
    state["coins"] = data ? data->totalCoin() : 0;
    state["jewels"] = data ? data->totalJewel() : 0;
    state["runCoins"] = data ? data->ingameTotalCoin() : 0;
}

void AddInterface(Json& state) {
    // Both start as empty arrays, so that buttons.size is 0, not null, on a screen that shows
    // nothing.
    state["buttons"] = state["texts"] = Json::array();
    for (const Control* control : Ui::ReachableControls()) state["buttons"].push_back(control->Object().name);
    for (const Label* label : Ui::VisibleLabels()) state["texts"].push_back(label->text);
    state["textProblems"] = Ui::TextProblems();
}

}  // namespace

// The JSON type keeps members in the order they were added, so the order of these calls is the
// order in which the state is printed.
Json GameState() {
    Json state{{"scene", Scene::Active().Name()}};
    AddRun(state);
    state["timeScale"] = Time::Scale();
    AddHero(state);
    AddBalances(state);
    AddPlayer(state);
    AddMinigame(state);
    AddInterface(state);
    state["counted"] = Counted().counts;
    state["objects"] = Scene::Active().ObjectCount();
    state["routines"] = Routines::Count();
    return state;
}

// Registers the same object that GameState reads; events sent before this call are not in the
// tally.
void CountMissionEvents() {
    Kestrow::Event::EventManager::AddListener(Counted());
}

namespace {

/// A text as it stands, but for each byte that is no UTF-8, which no JSON holds, written out as "\xFF".
std::string Escaped(std::string_view text) {
    std::string escaped;
    while (!text.empty()) {
        // A length of 0 means that the first byte is not valid UTF-8. That byte alone is written
        // out and dropped, so each pass takes at least one byte and the loop ends. The bytes 41 FF
        // 42 become the six characters A\xFFB.
        const size_t length = Utf8::WellFormed(text);
        if (length > 0) {
            escaped.append(text.substr(0, length));
        } else {
            escaped += Format("\\x{0:X2}", static_cast<unsigned char>(text.front()));
        }
        text.remove_prefix(std::max<size_t>(length, 1));
    }
    return escaped;
}

}  // namespace

Json StoredPreferences() {
    Json all = Json::object();
    // std::visit needs the same return type for every alternative, so each branch makes a Json,
    // with null for Nothing.
    const auto json = [](const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, Prefs::Nothing>) {
            return Json();
        } else if constexpr (std::is_same_v<Value, std::string>) {
            return Json(Escaped(value));
        } else {
            return Json(value);
        }
    };
    for (const auto& [key, value] : Prefs::All()) all[key] = std::visit(json, value);
    return all;
}

void StorePreference(const std::string& key, const Json& value) {
    // Checked first, because a larger unsigned value would wrap round to a negative one when read
    // as int64_t below: 9223372036854775808 is refused, one less is kept.
    if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t{std::numeric_limits<int64_t>::max()}) {
        throw std::runtime_error(key + " cannot hold " + value.dump() +
                                 ": it is beyond any whole number the game keeps");
    }
    if (value.is_number_integer()) {
        // The game keeps a number beyond an int, a moment in ms, as its decimal text.
        const auto number = value.get<int64_t>();
        // 2147483647 is still stored as an int; 2147483648 becomes text.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return Prefs::SetString(key, std::to_string(number));
        }
        return Prefs::SetInt(key, static_cast<int>(number));
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 1e39 is finite as a double but infinite as a float, so it is refused here.
        if (std::isfinite(number) && !std::isfinite(static_cast<float>(number))) {
            throw std::runtime_error(key + " cannot hold " + value.dump() + ": it is beyond any number the game keeps");
        }
        // 1e-50 would become 0 as a float. A real 0 passes.
        if (number != 0 && static_cast<float>(number) == 0) {
            throw std::runtime_error(key + " cannot hold " + value.dump() +
                                     ": it is nearer 0 than any number the game keeps");
        }
        return Prefs::SetFloat(key, static_cast<float>(number));
    }
    // A string goes in as it is, since dump() would add quotes to it. What else is left, such as
    // true, null or an object, is stored as its JSON text.
    Prefs::SetString(key, value.is_string() ? value.get<std::string>() : value.dump());
}
