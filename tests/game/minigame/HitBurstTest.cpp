#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiParticles.h"
#include "game/minigame/MinigameController2.h"
#include "support/GameTest.h"

using HitBurstTest = GameTest;

// The strip is dimmed, and the world is drawn before the interface: a burst there would show muddy behind it.
TEST_F(HitBurstTest, AHitBurstsInItsColourOnTheInterfaceAboveTheStrip) {
    Launch("--scene Minigame");
    Drive(
        "ride until minigame.running == true\nuntil minigame.ready.size > 0\nremember star minigame.ready.0\n"
        "tap $star");
    const auto& game = *Scene::Active().FindFirst<MinigameController2>();
    EXPECT_TRUE(game.HitPoint->GetAllInChildren<ParticleSystem>(Inactive::Include).empty());
    std::vector<UiParticles*> playing = game.HitPoint->GetAllInChildren<UiParticles>();
    std::erase_if(playing, [](const UiParticles* burst) { return !burst->IsPlaying(); });
    ASSERT_EQ(playing.size(), 1);
    EXPECT_THAT(game.colors, testing::Contains(playing[0]->palette.front()));
    EXPECT_GT(game.HitPoint->SiblingIndex(), game.GameCamera->SiblingIndex());
}
