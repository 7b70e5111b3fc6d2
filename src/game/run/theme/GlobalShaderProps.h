/*
 * Gives the game's code shared ids for shader properties, and helpers that copy single properties
 * or groups of colours from one material to another. The ids and helpers are static, so they need
 * no instance. The source material is only read; the target is changed in place, for everyone who
 * shares it.
 */
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "game/core/singleton/Singleton.h"

/// The shader properties that the game sets.
class GlobalShaderProps : public Carrowen::Tools::Singleton<GlobalShaderProps> {
public:
    static const PropertyId MainTex, OneColor, FrontColor, TopColor, RightColor, RimColor, RimPower, AmbientColor,
        AmbientPower, FogColor, FogYStartPos, FogYOffset, BottomColor, Ratio, BendAmount, BendOrigin, TintColor,
        Brightness;
    /// Front, top, right and rim.
    static const std::array<PropertyId, 4> RimColorSet;

    static void CopyTex(PropertyId id, const Material& from, Material& to);
    static void CopyFloat(PropertyId id, const Material& from, Material& to);
    static void CopyColor(PropertyId id, const Material& from, Material& to);
    static void CopyColors(std::span<const PropertyId> ids, const Material& from, Material& to);
    static std::vector<Color> GetColors(std::span<const PropertyId> ids, const Material& material);
};
