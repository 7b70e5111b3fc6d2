#pragma once

#include <memory>
#include <string>
#include <string_view>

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

/// How a surface is drawn. It keeps any named property; the shaders multiply the vertex colour by "_Color",
/// "_TintColor" and "_Brightness", fade into "_FogColor" (else the camera's), and a sky runs from "_TopColor" to
/// "_BottomColor".
class Material {
public:
    std::string name;
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    bool bends = true;
    bool fogged = true;
    bool doubleSided = false;

    bool Has(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    float GetFloat(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;
    void SetColor(PropertyId id, Color color);
    void SetFloat(PropertyId id, float value);
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);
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
