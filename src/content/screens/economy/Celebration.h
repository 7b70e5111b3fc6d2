#pragma once

#include "content/widgets/Widgets.h"

class UiParticles;

// What makes a win feel like one. The bursts start in the middle of their spot whenever they are activated, unless
// `playOnEnable` is switched off.

UiParticles& AddConfetti(SceneObject& parent, const widgets::Spot& spot);
UiParticles& AddStarBurst(SceneObject& parent, const widgets::Spot& spot);
/// Sparkles that pulse around the rim of the spot.
SceneObject& AddTwinkles(SceneObject& parent, const widgets::Spot& spot);
/// A fairground lamp. Lamps with rising numbers chase each other.
void AddBulb(SceneObject& parent, Vec2 position, float size, int number);
/// A dark tile with an icon, a small title (the child "Title") and, under that, the value that it returns.
Label& AddValueTile(SceneObject& parent, std::string name, const widgets::Spot& spot, std::string_view icon,
                    std::string titleKey);
