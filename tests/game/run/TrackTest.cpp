/*
 * Checks what is laid as the camera moves down the track: the order and spacing of segments, the
 * rules by which pools choose and reuse them, and the gaps a spawner leaves between moving
 * objects. The track tests place the camera by hand and read the segments back from the scene. The
 * pool tests author small pools whose instances' names end in a letter, so a sequence of draws
 * becomes a string that can be compared.
 */
#include "content/track/Segments.h"
#include "engine/base/Format.h"
#include "engine/render/Camera.h"
#include "game/run/camera/CameraBehavior.h"
#include "game/run/items/ItemComponent.h"
#include "game/run/runner/MovingObject.h"
#include "game/run/theme/ThemeManager.h"
#include "game/run/track/DistanceSpawner.h"
#include "game/run/track/InfinityObjectPooler.h"
#include "game/run/track/PoolableObject.h"
#include "game/run/track/TolvriderSpawner.h"
#include "support/RideTest.h"

namespace {

using namespace Carrowen::Tools;
using namespace Kestrow::Pool;
using testing::HasSubstr;

class TrackTest : public RideTest {
protected:
    /// Takes the camera down the track ahead of the hero, and returns the name of what is laid at each 100 m.
    std::vector<std::string> LayUpTo(float end) {
        // Keyed by z, so a segment seen on several frames counts once and the names come out in
        // track order. An entry stays even if its segment is later moved ahead.
        std::map<float, std::string> laid;
        const auto note = [&] {
            for (auto* segment : Scene::Active().FindAll<PoolableObject>()) {
                laid[segment->Object().Position().z] = segment->Object().name;
            }
        };
        // In another state the camera could be moved away from the places set below.
        CameraBehavior::Instance().ChangeState(CameraBehavior::CameraState::IDLE);
        for (float z = 1; z < end; z += 50) {
            Camera::Main()->Object().SetPosition({0, 3, z});
            Step();
            Step();
            note();
        }
        std::vector<std::string> names;
        for (const auto& [z, name] : laid) {
            // The third name, for instance, comes when two are stored and must lie at z 200, so a
            // gap or a misplaced segment fails here.
            EXPECT_EQ(z, names.size() * 100) << name;
            names.push_back(name);
        }
        return names;
    }

    /// An entry whose instances' names end in that letter.
    static TolvMapObject Entry(char letter, int poolSize = 1) {
        return {.poolSize = poolSize, .RailPrefab = {{letter}, [](SceneObject& rail) {
                                                         rail.Add<BoxCollider>().size = {2, 1, 60};
                                                         rail.Add<PoolableObject>();
                                                     }}};
    }

    template <class Pool = MultipleObjectPooler>
    Pool& LaunchPool(const std::function<void(Pool&)>& author) {
        return *LaunchScene([=](Scene& scene) {
                    scene.Add("Theme").Add<ThemeManager>();
                    author(scene.Add("Pool").Add<Pool>());
                }).template FindFirst<Pool>();
    }

    /// The letters of the next answers, which stay in use or not.
    static std::string Draw(MultipleObjectPooler& pool, int count, bool keep = false) {
        std::string letters;
        for (int i = 0; i < count; ++i) {
            SceneObject* segment = pool.GetPooledGameObject();
            // A pool with nothing to give answers null, written as '-'. Without keep the segment
            // is put away at once and may be drawn again.
            letters += segment ? segment->name.back() : '-';
            if (segment) segment->SetActive(keep);
        }
        return letters;
    }
};

TEST_F(TrackTest, ArcticRisesThroughItsDifficultiesToAFinishAt1500) {
    Launch("--scene Arctic").Wait(0.1f);
    // 1800 lies well beyond the finish, so a count of sixteen, from 0 to 1500, also shows that
    // nothing is laid after it.
    const std::vector<std::string> laid = LayUpTo(1800);
    const char* expected[]{
        "First Map",  "/super-easy/", "/super-easy/", "/super-easy/", "coins/super-easy", "/easy/", "/easy/", "/easy/",
        "coins/easy", "/normal/",     "/normal/",     "/normal/",     "coins/normal",     "/hard/", "/hard/", "finish"};
    ASSERT_EQ(laid.size(), std::size(expected));
    for (size_t i = 0; i < laid.size(); ++i) EXPECT_THAT(laid[i], HasSubstr(expected[i])) << i;
    EXPECT_EQ(std::set(laid.begin(), laid.end()).size(), laid.size())
        << "a segment came twice while others were unseen";
}

TEST_F(TrackTest, AnEndlessTrackRecyclesItsSegmentsAndHardcoreHidesWaysToFly) {
    LaunchTrack("50 x.... glider\n50 .x... rocket\n50 ...x. heart", [](ChapterParts& parts) {
        parts.spawner.isInfinityMode = true;
        parts.spawner.DistanceToChangeHardcoreLevel = 300;
        parts.spawner.DistanceToEnd = 1000;
    });
    const int objects = Scene::Active().ObjectCount();
    // With an end of 0 the loop takes no step; the call only makes the camera idle.
    LayUpTo(0);
    const auto itemsAtTheHead = [&](float cameraZ) {
        // Each call goes on from where the last one left the camera, so the distances asked for
        // must rise.
        for (float z = Camera::Main()->Object().Position().z; z < cameraZ; z += 25) {
            Camera::Main()->Object().SetPosition({0, 3, z});
            Step();
        }
        return Level().lastSpawnedMap->GetAllInChildren<ItemComponent>().size();
    };
    EXPECT_EQ(itemsAtTheHead(80), 3);
    // At 680, past the 300 set for hardcore, the glider and the rocket are hidden and the heart
    // stays. At 1480, past the end at 1000, all three are back.
    EXPECT_EQ(itemsAtTheHead(680), 1);
    EXPECT_EQ(itemsAtTheHead(1480), 3);
    EXPECT_EQ(Level().LastSpawner()->CurrentDifficulty(), TolvMapDifficulty::INFINITY_AFTER_HARDCORE);
    EXPECT_EQ(Level().lastSpawnedMap->Position().z, 1500);
    EXPECT_LE(Scene::Active().FindAll<PoolableObject>().size(), 4);
    EXPECT_LT(Scene::Active().ObjectCount(), objects + 10);
}

TEST_F(TrackTest, TheOriginalOrderInterleavesAndGrowsThePoolWhenAllAreInUse) {
    auto& pool = LaunchPool<MultipleObjectPooler>([](auto& authored) {
        authored.PoolingMethod = PoolingMethods::OriginalOrder;
        authored.mapAsset.SuperEasyMapList = {Entry('A', 3), Entry('B'), Entry('C', 2)};
    });
    EXPECT_EQ(pool.GetPooledGameObject()->name, "First Map");
    // Each round takes one instance of every entry that has some left: A B C, then A C, then A.
    // With those six in use the pool makes two more, A and B, which gives the count of 8 below.
    EXPECT_EQ(Draw(pool, 8, true), "ABCACAAB");
    EXPECT_EQ(pool.InstantiateCount, 8);
    EXPECT_EQ(pool.GetPooledGameObjectOfType("Size3 SUPER_EASY-C")->name, "Size3 SUPER_EASY-C");
    EXPECT_EQ(pool.GetPooledGameObjectOfType("Size3 SUPER_EASY-Z"), nullptr);
}

TEST_F(TrackTest, TheDefaultRuleShowsEveryKindBeforeRepeatingAndNeverOneTwiceRunning) {
    auto& pool = LaunchPool<MultipleObjectPooler>([](auto& authored) {
        authored.mapAsset.SuperEasyMapList = {Entry('A', 4), Entry('B'), Entry('C')};
        authored.mapAsset.NormalMapList = {Entry('N')};
    });
    // Takes First Map, which comes before the entries and would put a stray letter into the
    // string.
    Draw(pool, 1);
    const std::string letters = Draw(pool, 40);
    EXPECT_THAT(letters.substr(0, 3), testing::UnorderedElementsAre('A', 'B', 'C'));
    EXPECT_EQ(std::ranges::adjacent_find(letters), letters.end()) << letters;

    pool.ChangeDifficulty(TolvMapDifficulty::EASY);
    EXPECT_THAT(Draw(pool, 5), testing::MatchesRegex("[ABC]+")) << "a difficulty without segments keeps the last pool";
    pool.ChangeDifficulty(TolvMapDifficulty::NORMAL);
    // N is put away after the first draw, but it is the only segment of this difficulty and may
    // not come twice running, so the second answer is null.
    EXPECT_EQ(Draw(pool, 2), "N-");
    pool.ChangeDifficulty(TolvMapDifficulty::INFINITY_AFTER_HARDCORE);
    EXPECT_THAT(Draw(pool, 60), testing::AllOf(HasSubstr("N"), HasSubstr("A")));
}

TEST_F(TrackTest, TheEndlessPoolDrawsEachDifficultyFromItsOwnChapters) {
    const auto chapter = [](char first) {
        TolvriderMapAsset asset;
        // Six letters from the first: 'a' gives a to f, 'g' gives g to l and 'm' gives m to r.
        // Five kept draws therefore fit into one chapter without repeating a segment.
        for (char letter = first; letter < first + 6; ++letter) asset.HardMapList.push_back(Entry(letter));
        return asset;
    };
    auto& pool = LaunchPool<InfinityObjectPooler>([&](auto& authored) {
        authored.level1mapAsset = chapter('a');
        authored.level2mapAsset = chapter('g');
        authored.level3mapAsset = chapter('m');
    });
    Draw(pool, 1);
    EXPECT_THAT(Draw(pool, 5, true), testing::MatchesRegex("[a-f]+"));
    pool.ChangeDifficulty(TolvMapDifficulty::EASY);
    // This difficulty may draw on the second and third chapters, so anything from g to r will do,
    // but nothing from a to f.
    EXPECT_THAT(Draw(pool, 5, true), testing::MatchesRegex("[g-r]+"));
}

TEST_F(TrackTest, ADistanceSpawnerKeepsItsGapBehindMovingObjects) {
    using namespace Carrowen::Pathwright;
    auto& pool = LaunchPool<MultipleObjectPooler>([](auto& authored) {
        authored.PoolingMethod = PoolingMethods::RandomBetweenObjects;
        authored.mapAsset.SuperEasyMapList = {{.RailPrefab = {"Crate", [](SceneObject& crate) {
                                                                  crate.Add<BoxCollider>().size = {2, 1, 1};
                                                                  crate.Add<PoolableObject>();
                                                                  crate.Add<MovingObject>().Speed = 60;
                                                              }}}};
        auto& spawner = authored.Object().template Add<DistanceSpawner>();
        spawner.OnlySpawnWhileGameInProgress = false;
        spawner.InitialDelay = 1;
        // The gap runs from edge to edge: crates 2 wide with a gap of 3 have their centres 5 apart
        // along x. The 9 along y is cut down to the clamp of 4.
        spawner.MinimumGap = spawner.MaximumGap = {3, 9, 0};
        spawner.MaximumYClamp = 4;
    });
    Wait(0.9f);
    EXPECT_EQ(pool.SpawnCount, 0);
    Wait(4);
    std::set<float> xs;
    for (auto* crate : Scene::Active().FindAll<PoolableObject>()) xs.insert(crate->Object().Position().x);
    // Without a level manager a speed of 60 is six units a second. Some 3.9 s of spawning cover
    // about 23 units, room for at least four crates 5 apart.
    ASSERT_GE(xs.size(), 4);
    for (auto x = std::next(xs.begin()); x != xs.end(); ++x) EXPECT_NEAR(*x - *std::prev(x), 5, 0.15);
    EXPECT_EQ(Scene::Active().FindFirst<PoolableObject>()->Object().Position().y, 4);
}

}  // namespace
