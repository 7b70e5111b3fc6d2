/*
 * Defines the property ids once, so that a shader property's spelling lives in a single place, and
 * implements the helpers that carry values between materials. The list helpers are loops over the
 * material's single-property calls, and a copy touches just the ids it is given, leaving the
 * target's other properties as they were.
 */
#include "game/run/theme/GlobalShaderProps.h"

const PropertyId GlobalShaderProps::MainTex = "_MainTex";
const PropertyId GlobalShaderProps::OneColor = "_Color";
const PropertyId GlobalShaderProps::FrontColor = "_FrontColor";
const PropertyId GlobalShaderProps::TopColor = "_TopColor";
const PropertyId GlobalShaderProps::RightColor = "_RightColor";
const PropertyId GlobalShaderProps::RimColor = "_RimColor";
const PropertyId GlobalShaderProps::RimPower = "_RimPower";
const PropertyId GlobalShaderProps::AmbientColor = "_AmbientColor";
const PropertyId GlobalShaderProps::AmbientPower = "_AmbientPower";
const PropertyId GlobalShaderProps::FogColor = "_FogColor";
const PropertyId GlobalShaderProps::FogYStartPos = "_FogYStartPos";
const PropertyId GlobalShaderProps::FogYOffset = "_FogYOffset";
const PropertyId GlobalShaderProps::BottomColor = "_BottomColor";
const PropertyId GlobalShaderProps::Ratio = "_Ratio";
const PropertyId GlobalShaderProps::BendAmount = "_BendAmount";
const PropertyId GlobalShaderProps::BendOrigin = "_BendOrigin";
const PropertyId GlobalShaderProps::TintColor = "_TintColor";
const PropertyId GlobalShaderProps::Brightness = "_Brightness";
// Must stay below the four ids it copies: statics of one source file are initialised in the order
// of their definitions, so placed higher up it could copy ids that are not set yet.
const std::array<PropertyId, 4> GlobalShaderProps::RimColorSet{FrontColor, TopColor, RightColor, RimColor};

void GlobalShaderProps::CopyTex(PropertyId id, const Material& from, Material& to) {
    to.SetTexture(id, from.GetTexture(id));
}

void GlobalShaderProps::CopyFloat(PropertyId id, const Material& from, Material& to) {
    to.SetFloat(id, from.GetFloat(id));
}

void GlobalShaderProps::CopyColor(PropertyId id, const Material& from, Material& to) {
    to.SetColor(id, from.GetColor(id));
}

// An empty list leaves the target untouched.
void GlobalShaderProps::CopyColors(std::span<const PropertyId> ids, const Material& from, Material& to) {
    for (const PropertyId id : ids) CopyColor(id, from, to);
}

// The colours come back in the order of the ids, one for each, so a caller can match them by
// position.
std::vector<Color> GlobalShaderProps::GetColors(std::span<const PropertyId> ids, const Material& material) {
    std::vector<Color> colors;
    for (const PropertyId id : ids) colors.push_back(material.GetColor(id));
    return colors;
}
