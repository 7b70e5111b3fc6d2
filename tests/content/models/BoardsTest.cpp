/*
 * Checks each board's prototype mesh and icons against fixed sizes, and the reader of deck
 * outlines against paths that it has to turn down.
 */
#include "content/models/boards/Boards.h"

#include <fmt/format.h>

#include "content/models/boards/DeckOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/player/effects/Board.h"
#include "support/GameTest.h"

namespace {

using BoardsTest = GameTest;

TEST_F(BoardsTest, EveryDeckBecomesAWholeBoardWithBothIcons) {
    LaunchScene();
    for (int index = 0; index < kBoardCount; ++index) {
        SCOPED_TRACE(index);
        // The mesh is read from the template's prototype, so no board has to be placed in the
        // scene.
        const Mesh& deck = *Templates::Find(BoardTemplatePath(index)).Prototype().Require<Board>().BoardRenderer->mesh;
        EXPECT_EQ(deck.parts.size(), 2u);
        // Length may run from 1.54 to 1.66 and width from 0.47 to 0.63, while the underside has to
        // lie at height 0.
        EXPECT_NEAR(deck.bounds.Size().z, 1.6f, 0.06f);
        EXPECT_NEAR(deck.bounds.Size().x, 0.55f, 0.08f);
        EXPECT_NEAR(deck.bounds.Min().y, 0, 0.001f);
        EXPECT_TRUE(Sprite::Find(fmt::format("Boards/icon_draw{:02}", index)));
        EXPECT_TRUE(Sprite::Find(fmt::format("Boards/icon_bigDraw{:02}", index)));
    }
}

TEST(DeckOutlineTest, RefusesWhatItCannotFollow) {
    // Five points are written but four come back, since the last repeats the first. Refusal is an
    // empty outline, not an exception; the paths below lack the id, use a relative l, put a comma
    // between coordinates, or are not closed by Z.
    EXPECT_EQ(ReadDeckOutline(R"(<path id="outline" d="M 0 -9 L 4 0 L 0 9 L -4 0 L 0 -9 Z"/>)").size(), 4u);
    for (const char* svg :
         {R"(<path d="M 0 -9 L 4 0 L 0 9 L -4 0 Z"/>)", R"(<path id="outline" d="M 0 -9 l 4 9 L 0 9 L -4 0 Z"/>)",
          R"(<path id="outline" d="M 0 -9 L 4,0 L 0 9 L -4 0 Z"/>)",
          R"(<path id="outline" d="M 0 -9 L 4 0 L 0 9 L -4 0"/>)"}) {
        EXPECT_TRUE(ReadDeckOutline(svg).empty()) << svg;
    }
}

}  // namespace
