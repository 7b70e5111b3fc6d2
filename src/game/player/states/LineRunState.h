#pragma once

#include <optional>
#include <vector>

#include "game/player/states/BezierPath.h"
#include "game/player/states/PlayerState.h"

class AudioSource;

namespace Kestrow::State {

/// On a rail: carried through its nodes at the speed he came with, and thrown into a jump at its end.
class LineRunState : public PlayerState {
public:
    /// The rail's nodes are the children of "Nodes", which stands beside the parent of its trigger `line`.
    LineRunState(SnowBoardPlayer& player, SceneObject& line);

    /// From `start` onto the rail and through the nodes ahead, which are sorted by z; none when no node lies ahead.
    static std::optional<BezierPath> BuildPath(Vec3 start, const std::vector<Vec3>& nodes);

    const char* Name() const override { return "LineRunState"; }
    void EnterState() override;
    void ExitState() override;
    void OnPhysicsStep() override;

private:
    void TiltToRail(Vec3 movement);
    void MoveComplete();

    std::vector<Vec3> nodesPosition;
    std::optional<BezierPath> path;
    float speed = 0;
    float travelled = 0;
    Ref<AudioSource> audioSource;
};

}  // namespace Kestrow::State
