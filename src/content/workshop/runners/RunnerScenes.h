#pragma once

class Scene;

// A small game for each character beside the hero.
void BuildJumperScene(Scene& scene);
void BuildRopeScene(Scene& scene);
void BuildLaneScene(Scene& scene);
void BuildSlideScene(Scene& scene);
void BuildTubeScene(Scene& scene);
void BuildBallScene(Scene& scene);
