/*
 * Finds a sprite's pixel size: the sprite's own rect when it has one, otherwise the width and
 * height in the first 24 bytes of its PNG picture.
 */
#include "ui/layout/SpritePixelSize.h"

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/resources/BuiltInResources.h"
#include "foundation/resources/LoadManager.h"

namespace zumzum {
namespace {

// The fixed opening of a PNG file up to the IHDR name; width and height follow at offsets 16 and
// 20.
constexpr std::array<std::uint8_t, 16> kPngStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                    0,    0,   0,   13,  'I',  'H',  'D',  'R'};

// The bytes 0, 0, 1, 44 give 300 whatever the host's byte order; the caller makes sure that four
// bytes exist from `at` on.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

}  // namespace

std::optional<engine::Vector2> SpritePixelSize(std::string_view spriteId) {
    std::shared_ptr<const engine::Sprite> sprite = LoadManager::LoadSprite(spriteId);
    if (sprite == nullptr) return std::nullopt;
    if (sprite->rect) return engine::Vector2{sprite->rect->width, sprite->rect->height};
    std::optional<std::vector<std::uint8_t>> bytes = BuiltInResources::Store().ReadBytes(sprite->picture);
    // The length test must come first, since std::equal reads 16 bytes without checking the
    // vector's end; the 8 more are the two sizes read below.
    if (!bytes || bytes->size() < kPngStart.size() + 8 ||
        !std::equal(kPngStart.begin(), kPngStart.end(), bytes->begin()))
        return std::nullopt;
    return engine::Vector2{static_cast<float>(BigEndian(*bytes, 16)),
                           static_cast<float>(BigEndian(*bytes, 20))};
}

}  // namespace zumzum
