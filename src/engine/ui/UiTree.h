#pragma once

#include <functional>

#include "engine/ui/UiElement.h"

/// Walks over the running elements of the canvases.
namespace UiTree {

enum class Canvases { All, Game, System };
using Visitor = std::function<void(UiElement&, const UiState&)>;

/// In the order of drawing. The visitor must leave the tree as it is.
void Visit(Canvases which, const Visitor& visitor);
/// Runs the elements' two arranging steps.
void Arrange();
/// What holds for an object, by the elements on and above it.
UiState StateOf(const SceneObject& object);

}  // namespace UiTree
