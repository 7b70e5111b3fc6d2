/*
 * Checks how singletons and global objects are found, made and ended around a scene load. The
 * tests hold each object through a Ref, which reads as false once its object is gone, and call
 * Step after Scenes::Load so that the load takes effect. Together they pin down which of two
 * instances stays: the first in a scene, the old persistent one, or the new humble one.
 */
#include "engine/scene/Scenes.h"
#include "game/core/singleton/GlobalObject.h"
#include "game/core/singleton/PersistentHumbleSingleton.h"
#include "game/core/singleton/PersistentSingleton.h"
#include "support/GameTest.h"

using SingletonTest = GameTest;

namespace {

struct Manager : Singleton<Manager> {};
struct Stubborn : Carrowen::Tools::PersistentSingleton<Stubborn> {};
struct Humble : Carrowen::Tools::PersistentHumbleSingleton<Humble> {};

// Asks for the manager in OnCreate and is added ahead of both managers, so the lookup comes before
// either has been created.
struct EarlyCaller : Component {
    void OnCreate() override { found = Manager::Instance(); }
    Ref<Manager> found;
};

struct Global : Morrin::Kelsap::GlobalObject<Global> {
    void Init() override { ++inits; }
    int inits = 0;
};

}  // namespace

TEST_F(SingletonTest, TheFirstInTheSceneWinsEvenWhenAskedForBeforeItsCreation) {
    Ref<EarlyCaller> caller;
    Ref<Manager> first, second;
    LaunchScene([&](Scene& scene) {
        caller = scene.Add("Caller").Add<EarlyCaller>();
        first = scene.Add("First").Add<Manager>();
        second = scene.Add("Second").Add<Manager>();
    });
    ASSERT_TRUE(first);
    EXPECT_EQ(caller->found.Get(), first.Get());
    EXPECT_FALSE(second);
}

TEST_F(SingletonTest, OneMadeOnDemandEndsWithItsScene) {
    LaunchScene();
    // Asked before Instance, which would make a manager and so hide whether IsExist makes one too.
    EXPECT_FALSE(Manager::IsExist());
    const Ref<Manager> made = Manager::Instance();
    EXPECT_EQ(&Manager::Instance(), made.Get());
    Scenes::Load("Test");
    Step();
    EXPECT_FALSE(made);
    EXPECT_FALSE(Manager::IsExist());
}

TEST_F(SingletonTest, AcrossALoadTheOldPersistentOneStaysAndTheOldHumbleOneYields) {
    Scene& scene = LaunchScene([](Scene& scene) {
        scene.Add("Stubborn").Add<Stubborn>();
        scene.Add("Humble").Add<Humble>();
    });
    const Ref<Stubborn> oldStubborn = Stubborn::Instance();
    const Ref<Humble> oldHumble = Humble::Instance();
    Scenes::Load("Test");
    Step();
    EXPECT_THAT(scene.FindAll<Stubborn>(), testing::ElementsAre(oldStubborn.Get()));
    EXPECT_FALSE(oldHumble);
    EXPECT_THAT(scene.FindAll<Humble>(), testing::ElementsAre(&Humble::Instance()));
}

TEST_F(SingletonTest, GlobalObjectsLastUntilTheyAreReleased) {
    const Ref<SceneObject> retained = LaunchScene().Add("Retained");
    Morrin::Kelsap::GlobalObjectManager::Retain(*retained);
    Global& first = Global::Instance();
    first.Release();
    EXPECT_NE(&Global::Instance(), &first);
    // Reads 1 because Init ran once on the new instance, then leaves 2 behind. The final check for
    // 1 can therefore pass only on an instance made after the manager's Release.
    EXPECT_EQ(Global::Instance().inits++, 1);
    Scenes::Load("Test");
    Step();
    EXPECT_TRUE(retained);

    Morrin::Kelsap::GlobalObjectManager::Release();
    Step();
    EXPECT_FALSE(retained);
    EXPECT_EQ(Global::Instance().inits, 1);
}
