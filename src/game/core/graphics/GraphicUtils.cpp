/*
 * Writes colours to materials and images, either at once or as a routine on a host component. Each
 * blend is packed as a `BlendStep` that owns copies of its colours and targets, since it outlives
 * the call that started it. `StartBlend` decides between running it over time and applying it in
 * full.
 */
#include "game/core/graphics/GraphicUtils.h"

#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "game/run/theme/ThemeManager.h"

namespace {

/// Moves some colours that share of their way to their targets.
using BlendStep = std::function<void(float share)>;

Color Toward(Color from, Color to, float share) {
    // A full share returns the target itself, free of rounding.
    return share < 1 ? Lerp(from, to, share) : to;
}

BlendStep MaterialStep(std::vector<PropertyId> ids, std::vector<Color> colors, GraphicUtils::Materials materials) {
    return [ids = std::move(ids), colors = std::move(colors), materials = std::move(materials)](float share) {
        for (const MaterialPtr& material : materials) {
            if (!material) continue;
            for (size_t i = 0; i < ids.size(); ++i) {
                // Colours pair with ids by index; `at` throws if there are fewer colours than ids.
                material->SetColor(ids[i], Toward(material->GetColor(ids[i]), colors.at(i), share));
            }
        }
    };
}

/// Each step starts from the present colour, so the blend runs ahead of a straight line.
Routine Blend(BlendStep step, float duration) {
    // Over four equal frames the shares are 0, 0.25, 0.5 and 0.75 of what remains, so the colour
    // has covered 0, 25, 62.5 and about 91 percent of the way.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        step(elapsed / duration);
        co_await NextFrame{};
    }
    // The loop ends before a full share is reached, so this step completes the blend.
    step(1);
}

void StartBlend(BlendStep step, float duration, Component* host) {
    if (host && duration > 0) {
        host->StartRoutine(Blend(std::move(step), duration));
    } else {
        step(1);
    }
}

Routine Blink(PropertyId id, Color color, float duration, GraphicUtils::Materials materials) {
    constexpr int kBlends = 7;
    // The count must be odd for the last blend to end on `color`. A duration of 3.5 gives each
    // blend 0.5.
    for (int i = 0; i < kBlends; ++i) {
        // The fever colour is read anew for each return blend, so a theme change during the
        // blinking shows.
        const Color target = i % 2 == 0 ? color : ThemeManager::Instance().runtimeFeverColor.color;
        Routine blend = Blend(MaterialStep({id}, {target}, materials), duration / kBlends);
        co_await blend;
    }
}

}  // namespace

void GraphicUtils::SetColor(PropertyId colorId, Color color, const Materials& materials) {
    for (const MaterialPtr& material : materials) {
        if (material) material->SetColor(colorId, color);
    }
}

void GraphicUtils::SetMultiColor(const std::vector<PropertyId>& colorIds, const std::vector<Color>& colors,
                                 const Materials& materials) {
    for (size_t i = 0; i < colorIds.size(); ++i) SetColor(colorIds[i], colors.at(i), materials);
}

void GraphicUtils::LerpColor(PropertyId shaderID, Color color, float duration, Component* host, Materials materials) {
    LerpMultiColor({shaderID}, {color}, duration, host, std::move(materials));
}

void GraphicUtils::LerpColor(Color color, float duration, Component* host, std::vector<Ref<Image>> images) {
    auto step = [target = color.WithAlpha(1), images = std::move(images)](float share) {
        for (Image* image : images) {
            if (image) image->color = Toward(image->color, target, share);
        }
    };
    StartBlend(std::move(step), duration, host);
}

void GraphicUtils::LerpMultiColor(std::vector<PropertyId> colorIds, std::vector<Color> colors, float duration,
                                  Component* host, Materials materials) {
    StartBlend(MaterialStep(std::move(colorIds), std::move(colors), std::move(materials)), duration, host);
}

void GraphicUtils::BlinkColor(PropertyId colorId, Color color, float duration, Component& host, Materials materials) {
    host.StartRoutine(Blink(colorId, color, duration, std::move(materials)));
}
