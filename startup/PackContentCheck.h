#pragma once
// The start's check of what one asset pack brings, made before the pack is used or cached: its folder index
// object loads, and every asset it lists loads from the pack as the loader would take it, the configuration
// tables read and the object templates instance cleanly.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zumzum {

/// Why the pack of these bytes, listed under `packId`, cannot be used; nullopt when everything it lists
/// loads. Ids the resource index does not list are not looked at: nothing asks for them.
std::optional<std::string> PackContentProblem(std::string_view packId,
                                              const std::vector<std::uint8_t>& bytes);

}  // namespace zumzum
