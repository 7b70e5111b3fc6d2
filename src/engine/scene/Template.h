#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

class SceneObject;

struct SpawnOptions {
    SceneObject* parent = nullptr;
    std::optional<Vec3> position;  // in the world; else as authored, in the parent
    std::optional<Quat> rotation;  // likewise
    bool active = true;            // false: no hook runs until it is activated
};

/// A recipe for an object. Cheap to copy; a default one is empty, and throws when used.
class Template {
public:
    Template() = default;
    /// `build` fills a new object of that name. No hook runs before it has returned.
    Template(std::string name, std::function<void(SceneObject&)> build);

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const Template&) const = default;
    const std::string& Name() const;

    SceneObject& Instantiate(const SpawnOptions& options = {}) const;
    /// An instance outside the scene whose hooks never run, for reading authored values.
    const SceneObject& Prototype() const;

private:
    struct Recipe;
    Recipe& Require() const;
    std::shared_ptr<Recipe> recipe;
};

/// Templates by resource path.
namespace Templates {

/// The template takes the last part of the path as its name.
void Register(std::string path, std::function<void(SceneObject&)> build);
/// Empty for an unknown path.
Template Find(std::string_view path);
/// Every registered path, in alphabetical order.
std::vector<std::string> Paths();

}  // namespace Templates
