#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/math/Math.h"

class Collider;
class ItemComponent;
class SnowBoardPlayer;

/// The track ahead of the hero as a grid of what each spot is worth to him. It is read from colliders and their
/// components, so it knows no piece by name.
class TrackMap {
public:
    static constexpr int kRows = 56;     // a metre each; the first is the hero's
    static constexpr int kColumns = 39;  // across his reach
    static constexpr int kColors = 4;
    static constexpr float kColumnWidth = 0.2f;

    struct Cell {
        std::array<float, kColors> worth{};  // by the slot of his colour
        float height = 0;                    // of the ground
        int paint = -1;                      // the slot that he takes here
        int leap = 0;                        // rows for which he is thrown or carried from here
    };

    /// With `reckless`, what hurts is worth most; with `seeksPits`, a gap in the ground is.
    TrackMap(bool reckless, bool seeksPits) : reckless(reckless), seeksPits(seeksPits) {}

    void Survey(const SnowBoardPlayer& hero);

    const Cell& At(int row, int column) const { return cells[row][column]; }
    /// The z of the first row.
    float Start() const { return static_cast<float>(start); }
    /// Whether anything in sight would harm him even in fever.
    bool Dangerous() const { return dangerous; }
    static float X(int column) {
        const int fromMiddle = column - kColumns / 2;
        return fromMiddle * kColumnWidth;
    }
    static int Column(float x);

private:
    using Heights = std::array<float, kColumns>;

    void SurveyGround();
    void Note(const Collider& collider, Bounds bounds);
    void NoteHazard(const Collider& collider, const Bounds& bounds);
    void NoteBlock(const Bounds& bounds, int slot);
    void NoteItem(const ItemComponent& item, const Bounds& bounds);
    void NoteLeap(const Bounds& bounds, float landingZ);
    /// Where it will be when he gets there.
    Bounds Foreseen(const Collider& collider, float secondsSinceSurvey) const;
    /// Calls `visit` for the cells under the box, grown by `margin` sideways.
    template <class Visit>
    void ForCells(const Bounds& bounds, float margin, Visit visit);
    /// Once, for passing through its middle. A `slot` of -1 is any colour.
    void Reward(const Bounds& bounds, float margin, float worth, int slot = -1);
    /// For coming near it at all, unless he has the colour `sparedSlot`.
    void Penalise(const Bounds& bounds, float cost, int sparedSlot = -1);

    bool reckless;
    bool seeksPits;
    bool dangerous = false;
    bool flying = false;
    int start = 0;
    Vec3 heroPosition = kZero;
    float heroSpeed = 1;
    float surveyTime = 0;
    std::vector<std::array<Cell, kColumns>> cells;
    std::map<int, Heights> heights;               // by z; only ground that cannot move
    std::map<const Collider*, Vec3> lastCentres;  // never followed: only compared
    std::map<const Collider*, Bounds> sweeps;     // all that each hazard in sight has been seen to cover
};
