#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "engine/render/MeshBuilder.h"

namespace scenery {

/// The land on both sides of one slice of track. It stands models on the terrain, gives them shadows, and keeps them
/// out of each other.
class Plot {
public:
    struct Land {
        std::vector<Vec2> section;  // (distance from the middle, height), outwards; it should reach 100 m
        Color color;
        Color otherColor;  // each facet lies somewhere between the two
        Color shadow;
    };
    struct Spot {
        float x = 0;
        float z = 10;
        float radius = 1;  // of the room that it takes, and of its shadow, before scaling
        float yaw = 0;
        float scale = 1;
        bool shadow = true;
    };
    struct Scattering {
        int count = 1;  // at most: what finds no room is left out
        float nearest = 7;
        float farthest = 20;  // metres from the middle, on either side
        float radius = 1;
        float smallest = 0.85f;
        float largest = 1.2f;
        float turn = 180;  // degrees towards the track, at most; 180 is any way
        bool shadows = true;
        bool mirrored = false;  // on the left, so that the model's left side always faces the track
    };

    /// Adds the terrain to `mesh`, which it goes on filling.
    Plot(MeshBuilder& mesh, RandomStream& random, Land land);

    void Place(const MeshBuilder& model, Spot spot);
    /// On a side chosen at random, turned `yaw` degrees towards the track; `spot.x` is its distance from the middle.
    void PlaceBeside(const MeshBuilder& model, Spot spot);
    /// At `spot` and at its mirror image, each turned `yaw` degrees towards the track.
    void PlacePair(const MeshBuilder& model, Spot spot);
    /// Over the track, with its feet `halfWidth` to either side. It clears the view when the camera flies at it.
    void Span(const MeshBuilder& model, float z, float halfWidth, float footRadius = 1);
    /// Keeps a spot on either side free, for what the caller adds by itself.
    void Reserve(float halfWidth, float z, float radius);
    void Scatter(const MeshBuilder& model, const Scattering& how);

private:
    void AddTerrain(float side);
    float HeightAt(float x) const;
    bool HasRoom(const Spot& spot) const;

    MeshBuilder& mesh;
    RandomStream& random;
    Land land;
    std::vector<Spot> taken;
};

}  // namespace scenery
