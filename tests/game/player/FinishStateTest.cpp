#include "game/player/HeroTest.h"
#include "game/player/states/FinishState.h"

namespace {

using FinishStateTest = HeroTest;

// He rides to the first node, then through each whole group of four; a group of fewer is not ridden.
TEST_F(FinishStateTest, HeEndsAtTheLastWholeGroupOfNodes) {
    StartOn();
    const Vec3 start = Place();
    const auto ahead = [start](float metres, float side = 0) { return start + Vec3(side, 0, metres); };
    const struct {
        std::vector<Vec3> nodes;
        Vec3 end;
    } cases[] = {
        {{ahead(10)}, ahead(10)},
        {{ahead(10), ahead(14, 1), ahead(18, -1), ahead(22)}, ahead(22)},
        {{ahead(10), ahead(14, 1), ahead(18, -1), ahead(22), ahead(40, 3)}, ahead(22)},
    };
    for (const auto& [nodes, end] : cases) {
        Hero().Object().SetPosition(start);
        const auto state = std::make_shared<Kestrow::State::FinishState>(Hero(), nodes);
        state->EnterState();
        driver->Wait(8);
        EXPECT_NEAR(glm::distance(Place(), end), 0, 0.01f) << nodes.size();
    }
}

}  // namespace
