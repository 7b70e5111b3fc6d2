#pragma once

class SceneObject;

/// Enters the hero templates "Characters/Rider0" to "Characters/Rider4".
void RegisterHeroes();

/// Adds the streaks that fever draws at the edges of the main camera's view.
void AddFeverStreaks(SceneObject& camera);
