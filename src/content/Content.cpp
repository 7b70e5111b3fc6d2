#include "content/Content.h"

#include "content/CoreServices.h"
#include "engine/scene/Scene.h"

void RegisterContent() {
    // Each topic registers its own scenes and templates.
}

void AddLaunchObjects(Scene& scene) {
    // Each of these keeps itself across loads.
    AddCoreServices(scene);
}
