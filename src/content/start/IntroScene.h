#pragma once

class Scene;

/// The first scene: the game data manager loads while a rider circles a floating island under the logo.
void BuildIntro(Scene& scene);
