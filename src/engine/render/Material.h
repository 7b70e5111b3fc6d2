#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Color.h"

class Texture;

/// A shader property's name, looked up once.
class PropertyId {
public:
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    bool operator==(const PropertyId&) const = default;

private:
    int index = -1;
};

enum class Shading { Lit, Unlit, Sky };
enum class Blending { Opaque, Alpha, Additive };

/// How a surface is drawn. It keeps any named property; these are the ones that show:
/// - "_Color", "_TintColor" and "_Brightness" multiply the vertex colour, and so do "_FrontColor", "_TopColor" and
///   "_RightColor" on the faces across z, y and x.
/// - "_RimColor" edges the outline by "_RimPower"; "_AmbientColor" covers everything by "_AmbientPower" (both 0 to 1).
/// - "_FogColor" replaces the camera's. "_Ratio" is the least share of fog. With "_FogYOffset", fog also lies on the
///   ground: whole at the height "_FogYStartPos", and gone that many metres above.
/// - The texture "_Picture" is laid on the mesh from above, centred, "_PictureWidth" metres along x and
///   "_PictureLength" along z with its top ahead. It multiplies the fog too, so it is for what stays near.
///   "_PictureOffset" scrolls it along x, by shares of its width, and makes it repeat.
/// - A sky runs from "_TopColor" down to "_BottomColor" at "_Horizon" (a share of the screen's height, 0.5 if unset).
///   One with a "_FogColor" melts into that at the world's own horizon instead.
class Material {
public:
    std::string name;
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    bool bends = true;
    bool fogged = true;
    bool doubleSided = false;

    bool Has(PropertyId id) const;
    Color GetColor(PropertyId id, Color unset = kWhite) const;
    float GetFloat(PropertyId id, float unset = 0) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;
    void SetColor(PropertyId id, Color color);
    void SetFloat(PropertyId id, float value);
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);
    /// The product of "_Color", "_TintColor" and "_Brightness".
    Color Tint() const;

private:
    using Value = std::variant<float, Color, std::shared_ptr<Texture>>;
    template <class T>
    T Get(PropertyId id, T unset) const;

    std::vector<std::pair<PropertyId, Value>> properties;
};

using MaterialPtr = std::shared_ptr<Material>;

MaterialPtr MakeMaterial(std::string name, Color color = kWhite, Shading shading = Shading::Lit,
                         Blending blending = Blending::Opaque);
/// The shared lit material that shows a mesh's own colours.
const MaterialPtr& DefaultMaterial();

/// Values for every shader. "_BendAmount" (x, y) displaces what lies ahead of "_BendOrigin".
namespace ShaderGlobals {
void SetVector(PropertyId id, Vec4 value);
Vec4 GetVector(PropertyId id);
}  // namespace ShaderGlobals
