/*
 * Rides the hero over short tracks written as text and checks blocks, paint, coins, gliders, boxes
 * and launchers, both when met and when laid again. The checks ride in the second copy of a
 * segment, which starts at 100 m, so a piece at 30 in the text is met at 130. Pieces and positions
 * are usually noted before he reaches them and compared afterwards. Two further tests look at the
 * item roll by itself and at the whiteness of the view during a fever.
 */
#include "content/track/TrackLayout.h"
#include "driver/autopilot/Autopilot.h"
#include "engine/host/Screenshot.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Prefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/tables/GlobalProperties.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/player/components/HealthBarComponent.h"
#include "game/player/states/FlyState.h"
#include "game/player/states/FreeRunState.h"
#include "game/player/states/JumpState.h"
#include "game/player/states/LineRunState.h"
#include "game/run/blocks/ColorObstacle.h"
#include "game/run/items/ItemRoll.h"
#include "game/run/items/PaintItemComp.h"
#include "game/run/theme/ThemeManager.h"
#include "game/run/track/MultipleObjectPooler.h"
#include "support/RideTest.h"

namespace {

using namespace Kestrow::State;

class PiecesTest : public RideTest {
protected:
    static int Showing(const std::vector<SceneObject*>& objects) {
        // A piece below a hidden parent counts as hidden too, even if it is active itself.
        return std::ranges::count_if(objects, &SceneObject::ActiveInHierarchy);
    }
    // Resets the segment where it lies, which spares the ride to the place where the track would
    // lay it again.
    static void LayAgain() { ResetableGameObject::RespawnAll(*Level().LastEnterMap()); }
};

TEST_F(PiecesTest, OwnBlocksVanishWrongOnesFlyAndBothAreWholeWhenLaidAgain) {
    LaunchTrack("30 .AAA. blocks\n40 ..B.. blocks");
    RideTo(125);
    Wear('A');
    // Collected while all three blocks are still active. The pointers are used again after the
    // blocks have vanished and come back.
    const auto own = Pieces("blocks").at(0)->GetAllInChildren<ColorObstacle>();
    const auto ownShowing = [&] { return std::ranges::count_if(own, &Component::Running); };
    SceneObject& wrong = Pieces("blocks").at(1)->At("Block");
    const Vec3 rest = wrong.Position();

    RideTo(135);
    // The row of three blocks counts as one hit.
    EXPECT_EQ(Hero().colorComponent->ComboValue, 1);
    EXPECT_EQ(ownShowing(), 0);

    const float health = Hero().healthComponent->GetCurrentHealth();
    RideTo(146);
    EXPECT_EQ(Hero().colorComponent->ComboValue, 0);
    EXPECT_LT(Hero().healthComponent->GetCurrentHealth(), health - 10);
    EXPECT_GT(wrong.Position().z, rest.z + 2);
    // The block was thrown forward by more than 2 m and then hidden, so laying it again has to
    // restore its place as well as its visibility.
    EXPECT_FALSE(wrong.ActiveSelf());

    LayAgain();
    Wait(0.5f);
    EXPECT_EQ(ownShowing(), 3);
    // The hit may not leave its mark: the block must wear the shared material of its colour set
    // again.
    EXPECT_EQ(own[0]->Object().Require<MeshRenderer>().materials[0],
              ThemeManager::Instance().runtimeColorSets[0].ObsMaterial);
    EXPECT_TRUE(wrong.ActiveSelf() && wrong.Require<Collider>().IsTrigger());
    EXPECT_EQ(wrong.Position(), rest);
}

TEST_F(PiecesTest, PaintGivesItsColourAndAnyPaintAheadTurnsAwayFromIt) {
    LaunchTrack("20 ..C.. paint\n40 ????? paint count=8 step=4\n90 ..D.. can");
    RideTo(130);
    const ThemeManager& theme = ThemeManager::Instance();
    // Letters in a layout count from A as 0, so C is entry 2 and D entry 3. The theme shuffles its
    // colours, so the entry has to be looked up to get the real id.
    EXPECT_EQ(Hero().colorComponent->myColorSet.id, theme.GetShuffledId(2));
    // The eight paints stand at 140, 144 and so on to 168. Each round stops 2 m before one and
    // again 1 m after it, so exactly one paint lies between the two readings.
    for (float z = 138; z < 170; z += 4) {
        RideTo(z);
        const int before = Hero().colorComponent->myColorSet.id;
        RideTo(z + 3);
        EXPECT_NE(Hero().colorComponent->myColorSet.id, before) << z;
    }
    RideTo(195);
    EXPECT_EQ(Hero().colorComponent->myColorSet.id, theme.GetShuffledId(3));
}

TEST_F(PiecesTest, CoinsComeBackButAPaintingPieceAndAGliderDoNot) {
    LaunchTrack("20 ..g.. coins count=3\n30 ..x.. artifact\n40 ..x.. glider");
    RideTo(110);
    const Vec3 place = Pieces("coins")[0]->Position();
    RideTo(148);
    EXPECT_EQ(Showing(Pieces("coins")), 0);
    EXPECT_TRUE(Hero().IsIn<FlyState>());
    const SceneObject& flight =
        Scene::Active().Find("[FlyFeverMapPooler] Fever Maps")->GetInChildren<ItemComponent>()->Object();
    EXPECT_NEAR(flight.Position().y, FlyState::flyYPosition, 0.5) << "the coins of a flight lie at its height";

    LayAgain();
    EXPECT_EQ(Showing(Pieces("coins")), 3);
    EXPECT_EQ(Pieces("coins")[0]->Position(), place);
    // A sum of 0 means that both are gone, since neither count can be negative.
    EXPECT_EQ(Showing(Pieces("artifact")) + Showing(Pieces("glider")), 0);
}

TEST_F(PiecesTest, AGliderTakesAFlightThatIsNotInUseOrNone) {
    // Each flight has three coins and, 25 m on, another glider.
    LaunchTrack("40 ..x.. glider", [](ChapterParts& parts) {
        const TrackLayout flight = TrackLayout::Parse("9 ..g.. coins count=3\n25 ..x.. glider", "tracks/flight.track");
        auto& flights = parts.pool.mapAsset.FlyFeverMapList;
        // The game's own flights are replaced by just two, so that the third glider finds every
        // flight in use.
        flights.clear();
        for (const char* name : {"North", "South"}) {
            // The layout and the kit are captured by value, because the builder is kept in the
            // list and runs after this setup has returned.
            flights.push_back({.FlyMapPrefab = {name, [flight, kit = parts.kit](SceneObject& map) {
                                                    flight.Build(map.AddChild("Pieces", {kUp * 2.1f}), *kit);
                                                }}});
        }
    });
    const std::vector<SceneObject*> flights = Scene::Active().Find("[FlyFeverMapPooler] Fever Maps")->Children();
    const auto laid = [&] {
        std::vector<std::pair<SceneObject*, float>> placed;
        // Only maps in use are active. They come in the order of the children and not in the order
        // in which they were laid.
        for (SceneObject* map : flights) {
            if (map->ActiveSelf()) placed.emplace_back(map, map->Position().z);
        }
        return placed;
    };
    const auto coinsLeft = [](const SceneObject& map) {
        // Inactive children are not searched, so a coin that has been taken drops out of the
        // count.
        return std::ranges::count_if(map.GetAllInChildren<ItemComponent>(),
                                     [](const ItemComponent* item) { return item->Type == ItemType::Gold; });
    };
    RideTo(160);
    ASSERT_EQ(laid().size(), 1);
    const auto [first, firstZ] = laid()[0];
    EXPECT_EQ(coinsLeft(*first), 0);

    // The glider on the first flight takes the other one.
    RideTo(firstZ + 30);
    ASSERT_EQ(laid().size(), 2);
    EXPECT_EQ(first->Position().z, firstZ);
    EXPECT_EQ(coinsLeft(*first), 0);
    // The second flight may come before or after the first in the list, so it is picked as the one
    // that is not the first.
    SceneObject* second = laid()[0].first == first ? laid()[1].first : laid()[0].first;
    const float secondZ = second->Position().z;
    // A flight is laid where its glider is taken, and the glider on the first one stands 25 m
    // along it.
    EXPECT_NEAR(secondZ, firstZ + 25, 2);

    // Both are still in use when he takes the glider on the second.
    RideTo(secondZ + 30);
    // Shows that the second flight's glider really was taken; otherwise two flights that stay in
    // place would prove nothing. A taken glider may be inactive, hence the wider search.
    EXPECT_THAT(second->GetAllInChildren<ItemComponent>(Inactive::Include),
                testing::Contains(testing::Pointee(testing::AllOf(testing::Field(&ItemComponent::Type, ItemType::Fly),
                                                                  testing::Field(&ItemComponent::IsCollected, true)))));
    EXPECT_EQ(first->Position().z, firstZ);
    EXPECT_EQ(second->Position().z, secondZ);
    EXPECT_EQ(coinsLeft(*second), 0);
}

TEST_F(PiecesTest, ASurpriseCoinShowsAsWhatItBecameAndBoxesStopAfterTheFirst) {
    LaunchTrack("20 ????? coins count=12");
    RideTo(101);
    std::set<ItemType> seen;
    for (SceneObject* piece : Pieces("coins")) {
        const ItemType type = piece->Require<ItemComponent>().Type;
        seen.insert(type);
        EXPECT_TRUE(piece->ActiveInHierarchy());
        // Only a coin that stayed gold keeps its own model. For any other kind the model is hidden
        // and a child named changedItem stands in for it.
        EXPECT_EQ(piece->At("Model").ActiveSelf(), type == ItemType::Gold);
        EXPECT_EQ(piece->Find("changedItem") != nullptr, type != ItemType::Gold);
    }
    EXPECT_THAT(seen, testing::IsSupersetOf({ItemType::Gold, ItemType::Magnet, ItemType::Health, ItemType::AdBox5Min}));

    // Set as if one box had already been collected, after which a new roll must not produce
    // another.
    ItemComponent::adBoxCollectCount = 1;
    LayAgain();
    for (auto* item : Level().LastEnterMap()->GetAllInChildren<ItemComponent>()) EXPECT_FALSE(item->isAdboxType());
}

/// The game's own data, which a chapter scene started on its own does without. Disabled, it leaves the scene be.
struct GameData : Component {
    void OnCreate() override {
        auto& data = Kestrow::GameDataManager::Instance();
        data.SetEnabled(false);
        data.GetUserDataFromBackend();
        // Every surprise coin is a five-minute box, while none is held.
        using Tuning = GlobalProperties;
        // These chances are fractions of 1, while the share of five-minute boxes below is out of
        // 100. With the others at 0, a box chance of 1 takes up the whole roll.
        Tuning::artifactPercent = Tuning::magnetPercent = Tuning::heartPercent = 0;
        Tuning::flyPercent = Tuning::rocketPercent = 0;
        Tuning::adBoxPercent = 1;
        Tuning::percentOf5minAdbox = 100;
    }
};

struct TwoBoxes {
    const char* name;
    const char* layout;
    bool secondStays;  // on the track; else it is gone
};

// GoogleTest finds this by the argument's type and uses it to print the parameter by name instead
// of as raw bytes.
void PrintTo(const TwoBoxes& boxes, std::ostream* out) {
    *out << boxes.name;
}

class TwoBoxesTest : public PiecesTest, public testing::WithParamInterface<TwoBoxes> {};

TEST_P(TwoBoxesTest, TheFirstOfAKindIsHeldAndKeepsItsWait) {
    // The component is added while the level is being set up, so the chances are in place before
    // the surprise coins roll.
    LaunchTrack(GetParam().layout, [](ChapterParts& parts) { parts.level.Object().Add<GameData>(); });
    RideTo(101);
    const auto boxes = Level().LastEnterMap()->GetAllInChildren<ItemComponent>();
    ASSERT_EQ(boxes.size(), 2);
    for (const ItemComponent* box : boxes)
        ASSERT_EQ(box->Type, ItemType::AdBox5Min) << "both rolled while none was held";

    RideTo(125);
    auto& data = *Kestrow::GameDataManager::Existing();
    const auto held = data.GetAdBoxByType(AdBox::AdBoxType::Min5);
    ASSERT_TRUE(held);
    // Shortens the wait of the box held, so its end date now differs from that of a freshly
    // started box. If the second box replaced or restarted it, the comparisons below would show
    // it.
    data.ViewAdToReduceAdboxEndTime({});
    const int64_t ready = held->endDate;

    RideTo(150);
    // In both layouts just one box counts as collected. Apart, the second is reached at 140 m and
    // stays on the track; 0.1 m behind the first, it disappears along with it.
    EXPECT_EQ(std::ranges::count_if(boxes, &ItemComponent::IsCollected), 1);
    EXPECT_EQ(std::ranges::count_if(boxes, [](auto* box) { return box->Object().ActiveSelf(); }),
              GetParam().secondStays ? 1 : 0);
    EXPECT_EQ(data.CurrentAdBox(), held);
    EXPECT_TRUE(held->IsOpenable());
    // The date must match in the stored record too, and not only in memory.
    EXPECT_EQ(nlohmann::json::parse(Prefs::GetString("vosk_adbox_data0"))["endDate"], ready) << "as stored";
}

INSTANTIATE_TEST_SUITE_P(Pieces, TwoBoxesTest,
                         testing::Values(TwoBoxes{"apart", "20 ..?.. coins\n40 ..?.. coins", true},
                                         TwoBoxes{"together", "20 ..?.. coins count=2 step=0.1", false}));

TEST(ItemRollTest, BandsAddUpAndIncludeTheirUpperBound) {
    using Tuning = GlobalProperties;
    Tuning::artifactPercent = Tuning::magnetPercent = 0.25f;
    // Sixteenths and quarters are exact in binary, so rolls on a boundary are not blurred by
    // rounding.
    Tuning::heartPercent = Tuning::flyPercent = Tuning::rocketPercent = Tuning::adBoxPercent = 0.0625f;
    // The bands are stacked: artifact to 25, magnet to 50, health to 56.25, fly to 62.5, rocket to
    // 68.75 and box to 75, with gold for the rest. A roll of 50 is therefore still a magnet and
    // 50.1 is health.
    const std::pair<float, ItemType> kinds[]{{50, ItemType::Magnet},    {50.1f, ItemType::Health},
                                             {62.5f, ItemType::Fly},    {63, ItemType::Rocket},
                                             {75, ItemType::AdBox5Min}, {75.1f, ItemType::Gold}};
    for (const auto& [roll, type] : kinds) EXPECT_EQ(ItemRoll::Kind(roll), type) << roll;
    // Reward boxes have bands of their own, where 25 already belongs to the thirty-minute box.
    const std::pair<float, ItemType> boxes[]{{24.9f, ItemType::AdBox5Min},
                                             {25, ItemType::AdBox30Min},
                                             {74, ItemType::AdBox120Min},
                                             {100, ItemType::AdBox360Min}};
    for (const auto& [roll, type] : boxes) EXPECT_EQ(ItemRoll::RewardBox(roll), type) << roll;
}

class LauncherTest : public PiecesTest, public testing::WithParamInterface<const char*> {};

TEST_P(LauncherTest, ThrowsTheHeroThroughAllOfItsCoins) {
    LaunchTrack(std::string("30 .xxx. ") + GetParam() + " coins=6");
    // The launcher stands at 130, so at 140 he must be in the air, and by 165 he has landed.
    RideTo(140);
    EXPECT_TRUE(Hero().IsIn<JumpState>());
    RideTo(165);
    EXPECT_TRUE(Hero().IsIn<FreeRunState>());
    // Only active items are found, so an empty list means that all six coins were taken in flight.
    EXPECT_THAT(Pieces(GetParam()).at(0)->GetAllInChildren<ItemComponent>(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pieces, LauncherTest, testing::Values("pad", "kicker", "trick"));

TEST_F(PiecesTest, ABoostSpeedsARampThrowsARailCarriesAndABridgeHolds) {
    LaunchTrack("4 ..x.. ramp\n30 ..x.. rail length=12\n60 xx=xx pit\n80 ..x.. boost");
    // The ramp is at 104, the rail runs from 130 to 142, the pit is at 160 with a bridge in the
    // middle lane, and the boost is at 180. Each stop is just past, or on, the piece that it
    // checks.
    RideTo(111);
    EXPECT_GT(Hero().Object().Position().y, 1.8f);
    RideTo(138);
    EXPECT_TRUE(Hero().IsIn<LineRunState>());
    RideTo(179);
    EXPECT_TRUE(Hero().IsIn<FreeRunState>());
    const float speed = Hero().Velocity().z;
    RideTo(186);
    // He must gain more than 4 or get above 17, whichever is less: from 12 he has to pass 16, but
    // from 15 only 17.
    EXPECT_GT(Hero().Velocity().z, std::min(speed + 4, 17.0f));
}

TEST_F(PiecesTest, RidingIntoARampFromTheSideDoesNotStopTheHero) {
    LaunchTrack("30 ...x. ramp");
    RideTo(132);
    // Moves him level with the ramp but to its left, so that steering right takes him into its
    // side and not up its front.
    Hero().Object().SetPosition({0.2f, Hero().Object().Position().y, 132});
    driver->PressKey("Right", 0.5f);
    Wait(2);
    EXPECT_GT(Hero().Object().Position().z, 145);
    EXPECT_FALSE(Hero().isDead);
}

/// A chapter of the game's own, drawn at every frame of its first fever.
class FlashTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    /// The share of the view, without the interface, that is white.
    static float WhiteShare() {
        const Pixels view = TakeScreenshot(false);
        int white = 0;
        for (size_t i = 0; i < view.rgba.size(); i += 4) {
            // A pixel is white only if its darkest channel is above 250, so bright but coloured
            // pixels do not count. The fourth byte, alpha, is left out.
            if (std::min({view.rgba[i], view.rgba[i + 1], view.rgba[i + 2]}) > 250) ++white;
        }
        return static_cast<float>(white) / static_cast<float>(view.width * view.height);
    }
};

// In a fever the hero breaks every block in his way, and those of his colour flash: a wall of them at the camera must
// neither white out the view nor hide him.
TEST_P(FlashTest, BlocksFlashingAtTheCameraInAFeverLeaveTheViewInColour) {
    Launch(std::string("--scene \"") + GetParam() + "\"");
    Drive("until hero.state == FreeRunState\nride until hero.fever == Normal");
    float most = 0;
    // The condition doubles as the sampler: each time it is asked whether the fever is over, it
    // first measures the view and keeps the highest share.
    Autopilot(*driver).RideUntil(
        [&] {
            most = std::max(most, WhiteShare());
            return FeverComponent::CurrentFeverStatus() == FeverComponent::FeverType::NONE;
        },
        "the fever's end");
    EXPECT_LT(most, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Chapters, FlashTest, testing::Values("Egypt", "Neo City"));

}  // namespace
