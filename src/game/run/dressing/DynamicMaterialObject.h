#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class MeshRenderer;

/// Switches renderers to the theme's copies of their materials, so that changes of colour and fog reach them.
class DynamicMaterialObject : public Component {
public:
    /// One material gives way to the theme's copy of another, or to none where the theme has no such copy.
    struct MaterialSwap {
        std::string OriginalMaterialName;
        std::string TargetMaterialName;
    };

    MaterialSwap SwapMaterials;
    std::vector<Ref<MeshRenderer>> DynamicFogMesh;

    void MakeCache(const std::vector<Ref<MeshRenderer>>& meshes) const;
    void OnCreate() override { MakeCache(DynamicFogMesh); }
};
