/*
 * Builds objects from named recipes, either as instances in the scene or as one prototype outside
 * it. Both run the same build function on a held object, so no hook runs meanwhile. Templates are
 * found through a catalogue keyed by path.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/scene/SceneObject.h"

// Shared by all copies of a template, so they share one prototype, and two templates are equal
// only if they share a recipe.
struct Template::Recipe {
    std::string name;
    std::function<void(SceneObject&)> build;
    std::unique_ptr<SceneObject> prototype;
};

Template::Template(std::string name, std::function<void(SceneObject&)> build)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

Template::Recipe& Template::Require() const {
    if (!recipe) throw std::logic_error("Used an empty template");
    return *recipe;
}

const std::string& Template::Name() const {
    return Require().name;
}

SceneObject& Template::Instantiate(const SpawnOptions& options) const {
    // `Name` throws for an empty template, which guards the use of `recipe` below.
    SceneObject& object = SceneObject::CreateHeld(Name(), options.parent);
    recipe->build(object);
    // The options come after the build, to override what it set, and before the release, so that
    // hooks see the final state.
    if (options.position) object.SetPosition(*options.position);
    if (options.rotation) object.SetRotation(*options.rotation);
    if (!options.active) object.SetActive(false);
    object.Release();
    return object;
}

const SceneObject& Template::Prototype() const {
    if (!Require().prototype) {
        // Made without `CreateHeld`, so it joins no sibling list, and it is never released. It is
        // stored only after the build, so a build that throws is tried again next time.
        std::unique_ptr<SceneObject> object(new SceneObject(recipe->name));
        object->held = true;
        recipe->build(*object);
        recipe->prototype = std::move(object);
    }
    return *recipe->prototype;
}

namespace Templates {
namespace {

/// Never destroyed: prototypes hold things whose own registries may end first.
auto& Catalogue() {
    // `std::less<>` allows a lookup by `string_view` without making a string.
    static auto* const catalogue = new std::map<std::string, Template, std::less<>>;
    return *catalogue;
}

}  // namespace

void Register(std::string path, std::function<void(SceneObject&)> build) {
    if (Find(path)) throw std::logic_error("There are two templates at " + path);
    // "Props/Crate" gives "Crate". Without a slash, `npos + 1` wraps to 0 and the whole path is
    // the name.
    Template added(path.substr(path.rfind('/') + 1), std::move(build));
    Catalogue().emplace(std::move(path), std::move(added));
}

Template Find(std::string_view path) {
    const auto match = Catalogue().find(path);
    return match == Catalogue().end() ? Template() : match->second;
}

std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    // The map sorts by character code, so "Zoo" comes before "ant".
    for (const auto& [path, recipe] : Catalogue()) paths.push_back(path);
    return paths;
}

}  // namespace Templates
