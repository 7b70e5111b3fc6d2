/*
 * Turns the colliders around the hero into a grid of worths, paints, leaps and ground heights.
 * `Survey` clears the grid, lays the ground unless he flies, and passes each collider's foreseen
 * box to `Note`, which picks a handler by component, tag or layer. The handlers add to the cells,
 * so worths sum where boxes overlap. While the cells start anew with each survey, `heights`,
 * `lastCentres` and `sweeps` carry over from one to the next.
 */
#include "driver/autopilot/TrackMap.h"

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Names.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/run/blocks/ColorBreakParent.h"
#include "game/run/blocks/ColorObstacle.h"
#include "game/run/blocks/NewObstacle.h"
#include "game/run/events/AreaEffector.h"
#include "game/run/items/PaintItemComp.h"
#include "game/run/triggers/ChildTriggerComponent.h"

namespace {

constexpr float kCoinWorth = 1, kLeapWorth = 4, kBlockWorth = 8, kItemWorth = 10, kPenguinWorth = 3;
constexpr float kBumpCost = 10, kHitCost = 50, kDeathCost = 400;
constexpr float kClearance = 0.6f;  // metres: his radius, and room for a late finger
constexpr float kNoGround = -1000;
constexpr float kThrowOffRail = 11;  // metres from the end of a rail's trigger to his landing

bool IsOn(const SceneObject& object, std::string_view layer) {
    return object.Layer() == Layers::Index(layer);
}

}  // namespace

int TrackMap::Column(float x) {
    // The nearest column, with x = 0 in column 19: an x of 0.5 rounds to 3 columns and gives 22.
    // What lies beyond the grid falls into its outer columns.
    return std::clamp(static_cast<int>(std::lround(x / kColumnWidth)) + kColumns / 2, 0, kColumns - 1);
}

template <class Visit>
void TrackMap::ForCells(const Bounds& bounds, float margin, Visit visit) {
    // Rows are clipped to the grid, so a box wholly before or behind it visits nothing.
    const int firstRow = std::max(static_cast<int>(std::lround(bounds.Min().z)) - start, 0);
    const int lastRow = std::min(static_cast<int>(std::lround(bounds.Max().z)) - start, kRows - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (std::abs(X(column) - bounds.center.x) <= bounds.extents.x + margin) visit(cells[row][column]);
        }
    }
}

void TrackMap::Reward(const Bounds& bounds, float margin, float worth, int slot) {
    // The depth is dropped, so that a long box pays in one row and not again for each metre of it.
    ForCells({bounds.center, {bounds.extents.x, 0, 0}}, margin, [&](Cell& cell) {
        for (int color = 0; color < kColors; ++color) cell.worth[color] += slot < 0 || color == slot ? worth : 0;
    });
}

void TrackMap::Penalise(const Bounds& bounds, float cost, int sparedSlot) {
    // Worse towards its middle, so that a hero who is too near already still swerves.
    const Bounds reach{bounds.center, bounds.extents + kForward * kClearance};
    for (const float margin : {kClearance, kClearance / 2}) {
        // Each pass takes half the cost, and the narrow one lies within the wide one. At a cost of
        // 50, cells up to 0.3 m from the box lose 50 and those up to 0.6 m lose 25.
        ForCells(reach, margin, [&](Cell& cell) {
            for (int color = 0; color < kColors; ++color) cell.worth[color] -= color == sparedSlot ? 0 : cost / 2;
        });
    }
}

void TrackMap::Survey(const SnowBoardPlayer& hero) {
    heroPosition = hero.Object().Position();
    heroSpeed = std::max(hero.Velocity().z, 1.0f);
    flying = hero.CurrentState()->IsFlyingState();
    start = static_cast<int>(std::floor(heroPosition.z));
    dangerous = false;
    cells.assign(kRows, {});
    if (!flying) SurveyGround();

    std::array<Collider*, 1024> buffer;
    const Vec3 middle{0, heroPosition.y, heroPosition.z + kRows / 2.0f};
    // With a radius of 31 m around a point 28 m ahead, the sphere reaches from 3 m behind him to
    // 59 m ahead. Colliders beyond the buffer's 1024 are not seen.
    const int count = Physics::OverlapSphere(middle, kRows / 2.0f + 3, buffer, GroundSensor::Obstacles());
    std::map<const Collider*, Vec3> centres;
    for (const Collider* collider : std::span(buffer).first(count)) {
        // `Foreseen` compares with the centres of the last survey, so the new ones are gathered
        // apart and replace them after the loop.
        Note(*collider, Foreseen(*collider, Time::Now() - surveyTime));
        centres[collider] = collider->WorldBounds().center;
    }
    // The keys are bare addresses: a sweep that outlived its collider could pass to another one
    // made at the same address.
    std::erase_if(sweeps, [&](const auto& sweep) { return !centres.contains(sweep.first); });
    lastCentres = std::move(centres);
    surveyTime = Time::Now();
}

void TrackMap::SurveyGround() {
    std::erase_if(heights, [&](const auto& row) { return row.first < start; });
    for (int row = 0; row < kRows; ++row) {
        // Keyed by the row's place in the world, so rays are cast just for rows not met before:
        // after 2 m of riding, for two rows out of 56.
        const auto [known, isNew] = heights.try_emplace(start + row);
        Heights& ground = known->second;
        for (int column = 0; isNew && column < kColumns; ++column) {
            const Vec3 above{X(column), heroPosition.y + 3, start + row + 0.25f};
            const RayHit hit = Physics::Raycast(above, kDown, 12, Layers::Mask(LayerNames::kGround));
            ground[column] = hit && !hit.collider->Body() ? hit.point.y : kNoGround;  // a body may give way
        }
        for (int column = 0; column < kColumns; ++column) {
            cells[row][column].height = ground[column];
            if (ground[column] != kNoGround) continue;
            // The negative depth cancels what `Penalise` adds, so a gap marks its own row alone.
            // Neighbouring columns add up: in a wide gap a cell lies in the reach of seven of
            // them, three of these also in the narrow pass, which makes ten halves of 400 / 6,
            // about 333.
            Penalise({{X(column), 0, start + row}, Vec3(0.05f, 0, -kClearance)}, (seeksPits ? -1 : 1) * kDeathCost / 6);
            dangerous = true;
        }
    }
}

Bounds TrackMap::Foreseen(const Collider& collider, float secondsSinceSurvey) const {
    Bounds bounds = collider.WorldBounds();
    const auto last = lastCentres.find(&collider);
    // With no earlier centre, or no time passed since, there is no speed to reckon with, and the
    // box stays where it is.
    if (last == lastCentres.end() || secondsSinceSurvey <= 0) return bounds;

    // Movers turn round, so their course is trusted only for a moment, and the way they may take is kept clear.
    constexpr float kTrusted = 0.8f;  // seconds
    const Vec3 velocity = (bounds.center - last->second) / secondsSinceSurvey;
    const float closing = std::max(heroSpeed - velocity.z, 1.0f);
    // Time until he draws level, at the speed at which the gap closes. At 10 m/s, a mover 5 m
    // ahead that crosses at 2 m/s is met in 0.5 s and shifted by 1 m; one 20 m ahead is shifted
    // for 0.8 s, by 1.6 m.
    const float seconds = std::clamp((bounds.center.z - heroPosition.z) / closing, 0.0f, kTrusted);
    bounds.center += velocity * Vec3(1, 0, 1) * seconds;
    bounds.extents.x += std::abs(velocity.x) * 0.1f;
    return bounds;
}

void TrackMap::Note(const Collider& collider, Bounds bounds) {
    const SceneObject& object = collider.Object();
    if (bounds.Max().z < heroPosition.z || IsOn(object, LayerNames::kGround)) return;
    if (const auto* item = object.Get<ItemComponent>()) return NoteItem(*item, bounds);
    if (flying || bounds.Min().y > heroPosition.y + 5) return;  // what hangs lower than that may still drop on him

    if (const auto* block = object.Get<ColorObstacle>()) {
        const auto* group = object.GetInParent<ColorBreakParent>();
        // Blocks without a colour, or of a group that is dirty, leave no mark.
        if (block->colorSet && !(group && group->IsDirty())) NoteBlock(bounds, block->colorSet->id);
    } else if (const auto* single = object.Get<NewObstacle>()) {
        NoteBlock(bounds, single->colorSet.id);
    } else if (object.tag == Tags::kDeadObstacle) {
        Penalise(bounds, kDeathCost);
        dangerous = true;
    } else if (object.tag == Tags::kNeonObstacles) {
        NoteHazard(collider, bounds);
        dangerous = true;
    } else if (IsOn(object, LayerNames::kPenguin)) {
        // It runs on, so what counts is to draw nearer to its lane.
        const Bounds lane{{bounds.center.x, 0, heroPosition.z + 4}};
        const bool chased = bounds.center.z < heroPosition.z + 12;
        // Seven nested bands, from 0.3 to 6.3 m wide on either side, each worth 3: the lane itself
        // gets 21 and its outskirts 3, so the worth rises towards it.
        for (float margin = 0.3f; chased && margin < 7; ++margin) Reward(lane, margin, kPenguinWorth);
    } else if (IsOn(object, LayerNames::kLineRun)) {
        NoteLeap(bounds, bounds.Max().z + kThrowOffRail);
    } else if (const auto* panel = object.GetInParent<AreaEffector>()) {
        if (panel->areaType == AreaEffector::AreaType::ACCEL) return Reward(bounds, 0, kCoinWorth);
        // A jump panel throws him at its near edge, the others at their far one.
        const float takeOff = panel->areaType == AreaEffector::AreaType::JUMP ? bounds.Min().z : bounds.Max().z;
        // Flight time is twice the upward speed over gravity. With a gravity of 10, a throw of 5
        // up and 12 forward lasts 1 second and lands 12 m on.
        NoteLeap(bounds, takeOff + panel->Velocity().z * 2 * panel->Velocity().y / -Physics::kGravity.y);
    } else if (!collider.IsTrigger() || object.Get<ChildTriggerComponent>()) {
        Penalise(bounds, kBumpCost);
    }
}

void TrackMap::NoteHazard(const Collider& collider, const Bounds& bounds) {
    // A negative cost is a reward, for coming near as well as for a hit.
    if (reckless) return Penalise(bounds, -kBlockWorth);
    Penalise(bounds, kHitCost);
    // What is not on its way past him will come back to where it has been.
    if (collider.Body()) return;
    const Bounds now = collider.WorldBounds();
    Bounds& sweep = sweeps.try_emplace(&collider, now).first->second;
    // A hazard that has kept its place and size costs nothing more. For one that has moved, the
    // box grows to cover both places and is stored before it is charged, at a quarter of the cost.
    if (Distance(sweep.center, now.center) > 0.01f || sweep.extents != now.extents)
        Penalise(sweep = sweep.Joined(now), kHitCost / 4);
}

void TrackMap::NoteBlock(const Bounds& bounds, int slot) {
    if (!reckless) {
        Penalise(bounds, kHitCost, slot);
        // The negative margin keeps the prize 0.1 m inside the block's sides, so that he aims well
        // within them.
        return Reward(bounds, -0.1f, kBlockWorth, slot);
    }
    Reward(bounds, 0, kBlockWorth);
    // For his own colour this outweighs the reward above: 8 - 16 = -8 on the block, while the
    // other colours keep their 8.
    Reward(bounds, kClearance, -2 * kBlockWorth, slot);
}

void TrackMap::NoteItem(const ItemComponent& item, const Bounds& bounds) {
    if (item.IsFollowing() || std::abs(bounds.center.y - heroPosition.y) > 2) return;
    if (const auto* paint = dynamic_cast<const PaintItemComp*>(&item)) {
        const float reach = item.Type == ItemType::Paint ? 0.3f : 1;
        ForCells(bounds, reach, [&](Cell& cell) { cell.paint = paint->GetCurrentSlopeColorSet(); });
        // Its edge could go either way.
        Reward(bounds, reach + 0.3f, -kBlockWorth);
        // Gives back in the middle what was just taken, so that only a band of 0.3 m to either
        // side of the edge stays at -8.
        return Reward(bounds, reach - 0.3f, kBlockWorth);
    }
    const bool coin = item.Type == ItemType::Gold || item.Type == ItemType::Silver || item.Type == ItemType::Bronze;
    if (coin) return Reward(bounds, 0.3f, kCoinWorth);
    if (!reckless && item.Type != ItemType::Camera) return Reward(bounds, 0.3f, kItemWorth);
    // Left for the camera item, and in a reckless ride for whatever is not a coin or paint. The
    // box has extents of 1 whatever the item's own size.
    Penalise({bounds.center, kOne}, kBumpCost);
}

void TrackMap::NoteLeap(const Bounds& bounds, float landingZ) {
    // At least a row ahead, so that a leap he is already upon still lies on his way.
    const Bounds nearEnd{{bounds.center.x, 0, std::max(bounds.Min().z, Start() + 1)}, {bounds.extents.x, 0, 0}};
    // At least 1, since a `leap` of 0 means that there is none.
    const int rows = std::max(static_cast<int>(landingZ - nearEnd.center.z), 1);
    Reward(nearEnd, 0, reckless ? -kLeapWorth : kLeapWorth + kBumpCost);
    // Must come before the last pass, which spares the cells that have a leap.
    ForCells(nearEnd, 0, [&](Cell& cell) { cell.leap = rows; });
    // Its sides catch him too, with less in view.
    ForCells(bounds, kClearance, [&](Cell& cell) {
        for (float& worth : cell.worth) worth -= cell.leap ? 0 : kBumpCost;
    });
}
