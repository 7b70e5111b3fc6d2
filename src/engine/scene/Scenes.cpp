/*
 * Holds the catalogue of scenes and at most one pending load. A request only records what to
 * build; `ApplyPendingLoad` carries it out later, once the load is ready and allowed to activate.
 * A newer request replaces an older one, whose handle is then never marked done.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"

namespace Scenes {
namespace {

// Compared for exact equality below, so progress has to be set from this same constant.
constexpr float kReadyProgress = 0.9f;

struct Entry {
    std::string name;
    std::function<void(Scene&)> build;
};

std::vector<Entry> catalogue;
std::shared_ptr<SceneLoad> pending;
Entry pendingScene;

// The pointer leads into the catalogue's vector and holds only until the next `Register`.
const Entry* Lookup(std::string_view name) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const auto match = std::ranges::find_if(
        catalogue, [&](const Entry& entry) { return std::ranges::equal(entry.name, name, {}, lower, lower); });
    return match == catalogue.end() ? nullptr : &*match;
}

}  // namespace

void Register(std::string name, std::function<void(Scene&)> build) {
    // Case is ignored here too: "Menu" and "menu" clash.
    if (Exists(name)) throw std::logic_error("There are two scenes named " + name);
    catalogue.push_back({std::move(name), std::move(build)});
}

bool Exists(std::string_view name) {
    return Lookup(name) != nullptr;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Entry& entry : catalogue) names.push_back(entry.name);
    return names;
}

const std::string& ActiveName() {
    return Scene::Active().Name();
}

void Load(std::string_view name) {
    // Counts as ready at once, while a background load spends its first `ApplyPendingLoad` going
    // from 0 to 0.9.
    LoadInBackground(name)->progress = kReadyProgress;
}

std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name) {
    const Entry* entry = Lookup(name);
    if (!entry) throw std::out_of_range("There is no scene named " + std::string(name));
    pendingScene = *entry;
    return pending = std::make_shared<SceneLoad>();
}

bool ApplyPendingLoad() {
    if (!pending) return false;
    // A scene is code, with nothing to fetch ahead: it is ready after a frame, and is built as it takes over.
    const bool ready = std::exchange(pending->progress, kReadyProgress) == kReadyProgress;
    if (!ready || !pending->allowActivation) return false;

    *std::exchange(pending, nullptr) = {.progress = 1, .done = true};
    // The request is cleared and moved out before building, so a load asked for during `Replace`
    // is kept for the next call and cannot overwrite the scene being built.
    const Entry scene = std::move(pendingScene);
    Time::MarkSceneLoad();
    Scene::Active().Replace(scene.name, scene.build);
    return true;
}

}  // namespace Scenes
