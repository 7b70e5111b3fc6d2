/*
 * Gathers the set-up of the game's content into two functions, which run at different moments of a
 * launch. RegisterContent is called while the command line is parsed, because the scene asked for
 * is looked up by name straight afterwards. AddLaunchObjects is handed to the active scene by
 * App::Start and fills it with services before the first real scene is loaded.
 */
#include "content/Content.h"

#include "content/CoreServices.h"
#include "content/chapters/Chapters.h"
#include "content/chapters/TutorialScene.h"
#include "content/hero/Controls.h"
#include "content/hero/Hero.h"
#include "content/models/boards/Boards.h"
#include "content/models/riders/Rider.h"
#include "content/props/Props.h"
#include "content/screens/LoadingScreen.h"
#include "content/screens/menu/MenuScene.h"
#include "content/start/StartScenes.h"
#include "content/track/Track.h"
#include "content/widgets/WidgetSetup.h"
#include "content/workshop/EngineShowroom.h"
#include "content/workshop/RiderShowrooms.h"
#include "content/workshop/Workshop.h"
#include "engine/scene/Scene.h"

void RegisterContent() {
    RegisterWidgets();
    BindKeys();
    // Each topic registers its own scenes and templates.
    RegisterTrack();
    RegisterProps();
    RegisterChapters();
    RegisterTutorial();
    RegisterLoadingScreen();
    RegisterMenuScene();
    RegisterBoards();
    RegisterHeroes();
    RegisterMenuRiders();
    RegisterStartScenes();
    RegisterRiderShowrooms();
    RegisterEngineShowroom();
    RegisterWorkshop();
}

void AddLaunchObjects(Scene& scene) {
    // Each of these keeps itself across loads.
    AddCoreServices(scene);
    AddDataServices(scene);
}
