#include "driver/StartLevel.h"
#include "engine/base/Format.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Scenes.h"
#include "game/core/Names.h"
#include "game/data/GameDataManager.h"
#include "game/data/tables/GlobalProperties.h"
#include "game/minigame/MinigameController2.h"
#include "game/minigame/Node2.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/HealthBarComponent.h"
#include "game/run/flow/LevelManager.h"
#include "support/GameTest.h"

namespace {

class MinigamePayTest : public GameTest {
protected:
    /// Rides until a game is under way and a star is in the ring, and remembers that star's button as `star`.
    void AwaitStar() {
        Drive("ride until minigame.running == true\nuntil minigame.ready.size > 0\nremember star minigame.ready.0");
    }

    /// A button whose colour no star in the ring has.
    static std::string WrongColour() {
        for (int type = 0; type < MinigameController2::kColorCount; ++type) {
            const auto nodes = Scene::Active().FindAll<Node2>();
            if (std::ranges::none_of(nodes, [type](const Node2* node) { return InRing(*node) && node->type == type; }))
                return "Color " + std::to_string(type);
        }
        return "nothing";
    }

    static bool InRing(const Node2& node) {
        const auto inTarget = [](const Collider2D* zone) { return zone->Object().tag == Tags::kTarget; };
        return node.isMoving && !node.isHitted &&
               std::ranges::any_of(Physics2D::OverlapPoint(node.Object().Position()), inTarget);
    }

    static SnowBoardPlayer& Hero() { return *LevelManager::Instance().CurrentPlayingCharacter(); }
};

// A hit pays into the run's coins, which the run banks with the rest: the balance has them once.
TEST_F(MinigamePayTest, AHitIsPaidOnceWhenTheRunIsBanked) {
    Launch();
    StartLevel(*driver, 1);
    Scenes::Load("Minigame");
    Drive("until scene Minigame\nuntil status == GameInProgress");
    const int balance = Kestrow::GameDataManager::Instance().totalCoin();

    AwaitStar();
    Drive("remember run runCoins\ntap $star");
    Drive(Format("expect runCoins >= $run+{0}\nexpect coins == {1}", GlobalProperties::minigameCoin, balance));

    Drive("tap \"Pause Btn\"\nuntil tappable \"Pause Home Btn\"\nremember run runCoins\ntap \"Pause Home Btn\"");
    Drive(Format("tap 150 799\nuntil scene main_runtime\nexpect prefs.vosk_coin == $run+{0}", balance));
}

// The buttons are still up while the field fades out, with the star still in the ring.
TEST_F(MinigamePayTest, PressesAfterAWrongColourChangeNothing) {
    Launch("--scene Minigame");
    AwaitStar();
    Drive("tap \"" + WrongColour() + "\"\nexpect minigame.running == false");

    const auto& health = *Hero().healthComponent;
    const float before = health.GetCurrentHealth();
    Drive("remember run runCoins\ntap $star\nexpect runCoins == $run");
    EXPECT_LE(health.GetCurrentHealth(), before);
    EXPECT_TRUE(std::ranges::none_of(Scene::Active().FindAll<Node2>(), &Node2::isHitted));
}

}  // namespace
