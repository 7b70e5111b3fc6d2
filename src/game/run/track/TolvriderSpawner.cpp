/*
 * Keeps the track growing ahead of the camera. Each frame first extends the track and then
 * compares the z of its newest segment, the head, with the set distances to pick the difficulty. A
 * coin map or finish laid in that second step becomes the head, so the next segment joins on to
 * it. When there is no active head, the track starts at the spawner's own position. Tracks in the
 * air are placed on request and do not become the head.
 */
#include "game/run/track/TolvriderSpawner.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/UserData.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/states/FlyState.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/items/ItemComponent.h"
#include "game/run/track/MultipleObjectPooler.h"
#include "game/run/track/PoolableObject.h"

namespace Kestrow {
namespace {

using Difficulty = Pool::TolvMapDifficulty;

constexpr float kFinishLead = 100;        // metres short of the goal at which the head gets the finish map
constexpr float kFlyMapBelowHero = 2.5f;  // metres

void HideItems(const SceneObject& segment, std::initializer_list<ItemType> types) {
    for (ItemComponent* item : segment.GetAllInChildren<ItemComponent>(Inactive::Include)) {
        if (std::ranges::count(types, item->Type) > 0) item->Object().SetActive(false);
    }
}

}  // namespace

void TolvriderSpawner::OnCreate() {
    const GameDataManager* data = GameDataManager::Existing();
    const auto user = data ? data->userData() : nullptr;
    // Without game data, a user or a selected chapter, the component's own distance and mode stay
    // in force.
    if (const auto chapter = user ? user->GetSelectedChapter() : nullptr) {
        isInfinityMode = chapter->isInfinityMode;
        if (!isInfinityMode) DistanceToEnd = static_cast<float>(chapter->goalDistance);
    }
    // The base call finds objectPooler, so it must come before the cast.
    Spawner::OnCreate();
    TolvPooler = dynamic_cast<Carrowen::Tools::MultipleObjectPooler*>(objectPooler.Get());
}

void TolvriderSpawner::OnStart() {
    LevelManager::Instance().SetLastSpawner(*this);
}

void TolvriderSpawner::OnFrame() {
    if (isGameEnd) return;
    CheckSpawn();
    CheckDifficulty();
}

void TolvriderSpawner::SetLastSpawnedTransform(SceneObject& segment) {
    lastSpawnedTransform = segment;
    LevelManager::Instance().lastSpawnedMap = segment;
}

Difficulty TolvriderSpawner::CurrentDifficulty() const {
    return TolvPooler ? TolvPooler->CurrentDifficulty() : Difficulty::SUPER_EASY;
}

float TolvriderSpawner::GetRandomFloor(float min, float max) {
    // The draw is rounded down to a whole number: 3.7 gives 3, and -0.5 gives -1.
    return std::floor(Random::Range(min, max));
}

Vec3 TolvriderSpawner::NextPosition() const {
    const float step = hasGapYPosition ? GetRandomFloor(MinGapY, MaxGapY) : 0;
    // A head at z 200 that measures 60 puts the next origin at z 260. Spawn adds its random gap to
    // that, while coin maps use the position as it is.
    return lastSpawnedTransform->Position() + Vec3(0, step, PoolableOf(*lastSpawnedTransform).GetBounds().Size().z);
}

void TolvriderSpawner::CheckSpawn() {
    if (WaitsForTheRun()) {
        // Dropping the head makes the next run begin at the spawner's position instead of joining
        // on to the old track.
        lastSpawnedTransform = nullptr;
        return;
    }
    if (!lastSpawnedTransform || !lastSpawnedTransform->ActiveInHierarchy()) {
        Spawn(Object().Position());
        return;
    }
    const Camera* camera = Camera::Main();
    if (!camera || camera->Object().Position().z <= lastSpawnedTransform->Position().z) return;
    const SceneObject* segment = Spawn(NextPosition());
    // Spawn restores the props, which switches resettable objects on, so the items can be hidden
    // only after it.
    if (segment && CurrentDifficulty() == Difficulty::HARDCORE) HideItems(*segment, {ItemType::Rocket, ItemType::Fly});
}

SceneObject* TolvriderSpawner::Spawn(Vec3 position) {
    // The gap is added first, so that the props come back to life where they will stay.
    if (lastSpawnedTransform) position.z += GetRandomFloor(MinimumZGap, MaximumZGap);
    SceneObject* segment = Spawn(position, false);
    if (segment) {
        SetLastSpawnedTransform(*segment);
    } else {
        lastSpawnedTransform = nullptr;
    }
    return segment;
}

// Tested from the hardest down, so the first limit reached decides. With the default distances z
// 500 is still EASY, but z 1500 is already HARDCORE, since only that limit includes its own value.
Difficulty TolvriderSpawner::DifficultyAt(float z) const {
    if (z >= DistanceToChangeHardcoreLevel) return Difficulty::HARDCORE;
    if (z > DistanceToChangeHardLevel) return Difficulty::HARD;
    if (z > DistanceToChangeNormalLevel) return Difficulty::NORMAL;
    if (z > DistanceToChangeEasyLevel) return Difficulty::EASY;
    return Difficulty::SUPER_EASY;
}

void TolvriderSpawner::CheckDifficulty() {
    if (!lastSpawnedTransform || !LevelManager::Instance().HasCharacter()) return;
    const float z = lastSpawnedTransform->Position().z;
    // With a goal of 3000 the finish is laid once the head stands at z 2900 or beyond. HARDCORE
    // selects the finish map here whatever the current difficulty is.
    if (!isInfinityMode && z >= DistanceToEnd - kFinishLead) {
        SpawnCoinMap(Difficulty::HARDCORE);
        isGameEnd = true;
        return;
    }
    const bool endless = isInfinityMode && z >= DistanceToEnd;
    const Difficulty target = endless ? Difficulty::INFINITY_AFTER_HARDCORE : DifficultyAt(z);
    if (target == Difficulty::SUPER_EASY || target == CurrentDifficulty()) return;
    // The coin map is that of the level below the target: a head past z 500 makes the target
    // NORMAL (2), so the map of EASY (1) is laid. Going over to the endless part lays none.
    if (!endless) SpawnCoinMap(static_cast<Difficulty>(static_cast<int>(target) - 1));
    TolvPooler->ChangeDifficulty(target);
}

void TolvriderSpawner::SpawnCoinMap(Difficulty difficulty) {
    // Needs a head, because the position is worked out from it and its fly items are hidden below.
    const Vec3 position = NextPosition();
    SceneObject* map = nullptr;
    if (difficulty == Difficulty::HARDCORE) {
        map = TolvPooler->FinishhMap;
    } else if (TolvPooler->CoinMapPool().contains(difficulty)) {
        map = TolvPooler->CoinMapPool().at(difficulty);
    }
    // Without a map the head stays as it is, and the next segment follows it directly.
    if (!map) return;
    map->SetPosition(position);
    map->SetRotation(kNoRotation);
    map->SetActive(true);
    // Must come before the map becomes the head, or the items would be hidden on the map instead
    // of on the segment ahead of it.
    RemoveLastMapFlyItem(*lastSpawnedTransform);
    SetLastSpawnedTransform(*map);
}

void TolvriderSpawner::RemoveLastMapFlyItem(const SceneObject& segment) {
    HideItems(segment, {ItemType::Fly});
}

void TolvriderSpawner::SpawnFlyFeverMap() {
    const LevelManager& level = LevelManager::Instance();
    if (!level.LastEnterMap()) return;
    const float heroZ = level.CurrentPlayableCharacters.at(0)->Object().Position().z;
    SceneObject* map = TolvPooler->GetFlyFeverMap(heroZ);
    if (!map) return;
    const Vec3 ground = level.LastEnterMap()->Position();
    // The height is taken from the segment entered last, not from the hero: with ground at y 4 and
    // a flyYPosition of 10, the track lies at 4 + 10 - 2.5 = 11.5.
    map->SetPosition({ground.x, ground.y + State::FlyState::flyYPosition - kFlyMapBelowHero, heroZ});
    map->SetActive(true);
    // This track does not pass through Spawn, so its props are restored here, again after
    // activation.
    ResetableGameObject::RespawnAll(*map);
}

}  // namespace Kestrow
