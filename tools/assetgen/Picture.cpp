/*
 * Keeps one cairo image surface per picture and copies pixels between pictures or out of them as
 * bytes. Pasting and cropping go through a short-lived cairo context whose operator replaces
 * pixels instead of blending them. Rgba turns cairo's premultiplied words into straight alpha
 * itself, while Png lets cairo encode and collects the pieces it delivers.
 */
#include "tools/assetgen/Picture.h"

#include <algorithm>
#include <utility>

namespace zumzum {
namespace {
// Cairo delivers the encoded file in pieces, so each call adds to the end of the vector behind
// `closure`.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Divides the alpha back out, rounded to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128
// = 128. Alpha 0 holds no colour and would divide by zero.
std::uint8_t Unpremultiplied(std::uint32_t channel, std::uint32_t alpha) {
    return static_cast<std::uint8_t>(
        alpha == 0 ? 0 : std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}
}  // namespace

Picture::Picture(int width, int height)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height)) {}

Picture::Picture(Picture&& other) noexcept
    : m_width(other.m_width), m_height(other.m_height), m_surface(std::exchange(other.m_surface, nullptr)) {}

Picture& Picture::operator=(Picture&& other) noexcept {
    std::swap(m_width, other.m_width);
    std::swap(m_height, other.m_height);
    // The old surface passes to `other`, whose destructor releases it.
    std::swap(m_surface, other.m_surface);
    return *this;
}

Picture::~Picture() {
    if (m_surface != nullptr) cairo_surface_destroy(m_surface);
}

void Picture::Paste(const Picture& source, int x, int y) {
    cairo_t* cr = cairo_create(m_surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // The rectangle confines the replacing operator; a full paint would also clear the pixels
    // outside `source`.
    cairo_rectangle(cr, x, y, source.Width(), source.Height());
    cairo_set_source_surface(cr, source.Surface(), x, y);
    cairo_fill(cr);
    cairo_destroy(cr);
}

Picture Picture::Crop(const PixelRect& area) const {
    const int left = std::clamp(area.x, 0, m_width), top = std::clamp(area.y, 0, m_height);
    // Both edges are clamped, so columns -10 to 20 become 0 to 20.
    Picture part(std::clamp(area.Right(), 0, m_width) - left, std::clamp(area.Bottom(), 0, m_height) - top);
    cairo_t* cr = cairo_create(part.Surface());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, m_surface, -left, -top);
    cairo_paint(cr);
    cairo_destroy(cr);
    return part;
}

std::vector<std::uint8_t> Picture::Rgba() const {
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(m_width) * m_height * 4);
    for (int row = 0; row < m_height && data != nullptr; ++row) {
        // The stride is in bytes and may exceed four per pixel, so each row is found from it.
        const auto* pixels =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(row) * stride);
        for (int column = 0; column < m_width; ++column) {
            const std::uint32_t argb = pixels[column], alpha = argb >> 24;
            bytes.push_back(Unpremultiplied(argb >> 16 & 0xFF, alpha));
            bytes.push_back(Unpremultiplied(argb >> 8 & 0xFF, alpha));
            bytes.push_back(Unpremultiplied(argb & 0xFF, alpha));
            bytes.push_back(static_cast<std::uint8_t>(alpha));
        }
    }
    return bytes;
}

std::vector<std::uint8_t> Picture::Png() const {
    std::vector<std::uint8_t> bytes;
    if (m_width == 0 || m_height == 0) return bytes;
    // A failed write may leave part of a file behind, hence the clear.
    if (cairo_surface_write_to_png_stream(m_surface, AppendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
        bytes.clear();
    return bytes;
}

}  // namespace zumzum
