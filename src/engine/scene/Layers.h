#pragma once

#include <cstdint>
#include <string_view>

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;

/// Up to 32 named layers sort objects for physics and cameras. Layer 0 is "Default"; a name gets its number on first
/// use.
namespace Layers {

int Index(std::string_view name);

template <class... Names>
LayerMask Mask(Names... names) {
    return ((1u << Index(names)) | ...);
}

}  // namespace Layers
