/*
 * Keeps shader properties as short lists of (id, value) pairs that are searched from the front. A
 * name becomes a small index when its `PropertyId` is made, so lookups compare integers and not
 * strings. Materials each own a list of typed values, while `ShaderGlobals` writes to one list of
 * vectors shared by the whole program. Both go through `FindEntry` and `SetEntry`, which keep one
 * entry per id.
 */
#include "engine/render/Material.h"

#include <map>

namespace {

std::vector<std::pair<PropertyId, Vec4>> globals;

/// The entry of a list of (id, value) pairs, or null.
auto* FindEntry(auto& entries, PropertyId id) {
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.first == id; });
    return found == entries.end() ? nullptr : &found->second;
}

void SetEntry(auto& entries, PropertyId id, auto value) {
    // Overwriting in place keeps ids unique. In a material it also replaces the type: a float set
    // over a colour leaves no colour to find.
    if (auto* present = FindEntry(entries, id)) {
        *present = std::move(value);
    } else {
        entries.emplace_back(id, std::move(value));
    }
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    static std::map<std::string, int, std::less<>> indices;
    auto found = indices.find(name);
    // The size before insertion is the new index, so the first name gets 0 and the next 1. Entries
    // are not removed, so an index stays valid for the whole run.
    if (found == indices.end()) found = indices.emplace(name, static_cast<int>(indices.size())).first;
    index = found->second;
}

template <class T>
T Material::Get(PropertyId id, T unset) const {
    // `std::get_if` gives null both for a missing entry and for one of another type, so either way
    // the caller gets `unset`.
    const T* value = std::get_if<T>(FindEntry(properties, id));
    return value ? *value : unset;
}

bool Material::Has(PropertyId id) const {
    return FindEntry(properties, id) != nullptr;
}

Color Material::GetColor(PropertyId id, Color unset) const {
    return Get(id, unset);
}

float Material::GetFloat(PropertyId id, float unset) const {
    return Get(id, unset);
}

std::shared_ptr<Texture> Material::GetTexture(PropertyId id) const {
    return Get<std::shared_ptr<Texture>>(id, nullptr);
}

void Material::SetColor(PropertyId id, Color color) {
    SetEntry(properties, id, color);
}

void Material::SetFloat(PropertyId id, float value) {
    SetEntry(properties, id, value);
}

void Material::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    SetEntry(properties, id, std::move(texture));
}

Color Material::Tint() const {
    // Static, so the names are looked up on the first call only.
    static const PropertyId color("_Color"), tintColor("_TintColor"), brightnessId("_Brightness");
    const float brightness = GetFloat(brightnessId, 1);
    return GetColor(color) * GetColor(tintColor) * Color{brightness, brightness, brightness};
}

MaterialPtr MakeMaterial(std::string name, Color color, Shading shading, Blending blending) {
    auto material = std::make_shared<Material>();
    material->name = std::move(name);
    material->shading = shading;
    material->blending = blending;
    material->SetColor("_Color", color);
    return material;
}

const MaterialPtr& DefaultMaterial() {
    // One instance for all callers: a change made through it shows wherever it is used.
    // `MeshRenderer::OwnMaterial` copies it first.
    static const MaterialPtr material = MakeMaterial("Default");
    return material;
}

void ShaderGlobals::SetVector(PropertyId id, Vec4 value) {
    SetEntry(globals, id, value);
}

Vec4 ShaderGlobals::GetVector(PropertyId id) {
    const Vec4* value = FindEntry(globals, id);
    return value ? *value : Vec4(0);
}
