#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/track/TrackKit.h"

class Scene;

namespace Carrowen::Pathwright {
class LevelManager;
}
namespace Carrowen::Tools {
class MultipleObjectPooler;
}
namespace Kestrow {
class TolvriderSpawner;
}

/// All that sets one chapter's scene apart.
struct ChapterDescription {
    /// The z of the head of the track, which is 100 to 200 m ahead of the hero, past which each difficulty begins.
    /// Every rise costs one segment for its coin map.
    struct Thresholds {
        float easy = 300;
        float normal = 500;
        float hard = 1000;
        float hardcore = 1500;
    };

    std::string scene;
    std::function<ChapterLook()> look;
    /// Folders under assets/tracks (see `LoadTracks`).
    std::vector<std::string> tracks;
    Thresholds thresholds;
    /// For the endless chapter, in place of `tracks`: the scenes of the seven whose tracks it draws from.
    std::vector<std::string> endlessOver;
};

/// The parts of a chapter scene, for one that needs more than a description says.
struct ChapterParts {
    Carrowen::Pathwright::LevelManager& level;
    Kestrow::TolvriderSpawner& spawner;
    Carrowen::Tools::MultipleObjectPooler& pool;
    SceneObject& camera;
    std::shared_ptr<TrackKit> kit;
};

/// Adds a whole ride to an empty scene: theme, managers, camera, track, input and interface.
ChapterParts BuildChapterScene(Scene& scene, const ChapterDescription& chapter);

/// Enters the chapter's scene, and keeps its description for the loading screen and the menu.
void RegisterChapter(ChapterDescription chapter);
/// By its scene; null for one that is not registered.
const ChapterDescription* FindChapter(std::string_view scene);
/// The chapter in small, which is built once.
MeshPtr IslandOf(const ChapterDescription& chapter);
