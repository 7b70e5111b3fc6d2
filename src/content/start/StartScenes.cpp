/*
 * Enters the start-up scenes under their names, and gives a scene the services that rest on game
 * data. `AddDataServices` first fills and publishes the board icons, then adds the objects for
 * missions and time away.
 */
#include "content/start/StartScenes.h"

#include "content/models/boards/Boards.h"
#include "content/start/IntroScene.h"
#include "content/start/OpeningScene.h"
#include "engine/base/Format.h"
#include "engine/scene/Scenes.h"
#include "game/core/Names.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/EditorBoardSprteAssets.h"
#include "game/progression/missions/AchievementManager.h"
#include "game/progression/offers/TimeAway.h"

void RegisterStartScenes() {
    Scenes::Register(SceneNames::kIntro, BuildIntro);
    Scenes::Register(SceneNames::kOpening, BuildOpening);
}

void AddDataServices(Scene& scene) {
    auto icons = std::make_shared<EditorBoardSprteAssets>();
    for (int board = 0; board < kBoardCount; ++board) {
        // Icons are added in board order, so a board's number is its index in both lists; board 3
        // loads `icon_draw03`.
        icons->boardSprites.emplace_back(Sprite::Load(Format("Boards/icon_draw{0:D2}", board)));
        icons->boardBigSprites.emplace_back(Sprite::Load(Format("Boards/icon_bigDraw{0:D2}", board)));
    }
    Kestrow::GameDataManager::BoardSprteAssets = icons;
    scene.Add("AchievementManager").Add<Kestrow::Achievement::AchievementManager>();
    SceneObject& timeAway = scene.Add("Time Away");
    timeAway.Add<TimeAway>();
    // Of the objects added here, only this one asks to be kept when another scene loads.
    timeAway.KeepAcrossLoads();
}
