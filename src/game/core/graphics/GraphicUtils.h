#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"

class Component;
class Image;

/// Sets and blends colours. A blend takes game time and runs on its host, so it stops where it is when the host's
/// object is deactivated; without a host or a duration the colour is set at once. No blend cancels another.
class GraphicUtils {
public:
    using Materials = std::vector<MaterialPtr>;

    static void SetColor(PropertyId colorId, Color color, const Materials& materials);
    static void SetMultiColor(const std::vector<PropertyId>& colorIds, const std::vector<Color>& colors,
                              const Materials& materials);

    static void LerpColor(PropertyId shaderID, Color color, float duration, Component* host, Materials materials);
    /// The images end opaque.
    static void LerpColor(Color color, float duration, Component* host, std::vector<Ref<Image>> images);
    static void LerpMultiColor(std::vector<PropertyId> colorIds, std::vector<Color> colors, float duration,
                               Component* host, Materials materials);

    /// Goes back and forth between `color` and the theme's fever colour, and ends on `color`.
    static void BlinkColor(PropertyId colorId, Color color, float duration, Component& host, Materials materials);
};
