#pragma once
// The 32 named object layers (a GameObject's layer is an index into them) and the masks that queries filter
// by. Names are project settings: they outlive Engine::Reset, like the component registry.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
  public:
    static constexpr int kLayerCount = 32;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    /// Names a layer (0..31); an empty name frees it. Layer 0 starts as "Default".
    static void SetLayerName(int layer, std::string name);
    /// The layer with this name, -1 when none.
    static int NameToLayer(std::string_view name);
    /// The layer's name, empty when unnamed or out of range.
    static const std::string& LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    /// The bit of one layer; 0 out of range.
    static constexpr uint32_t Bit(int layer) {
        return layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u;
    }
};

}  // namespace engine
