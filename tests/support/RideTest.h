#pragma once

#include "content/track/ChapterScene.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/run/flow/LevelManager.h"
#include "support/GameTest.h"

/// A chapter scene with a track of the test's own. Without input the hero keeps to the middle lane.
class RideTest : public GameTest {
protected:
    /// A bare first segment, and then that layout over and over from 100 m on. Runs until the hero is there.
    void LaunchTrack(const std::string& layout = "", const std::function<void(ChapterParts&)>& adjust = {});
    void RideTo(float z);
    /// Gives the hero the colour of a slot.
    static void Wear(char slotLetter);

    static LevelManager& Level() { return LevelManager::Instance(); }
    static SnowBoardPlayer& Hero() { return *Level().CurrentPlayableCharacters.at(0); }
    /// The pieces of a kind on the segment that the hero is in.
    static std::vector<SceneObject*> Pieces(std::string_view kind);
};
