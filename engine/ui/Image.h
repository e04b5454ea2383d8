#pragma once
// A sprite drawn in its rectangle, whole or partly filled (bars, countdown rings). The sprite is named by
// its resource id; the window build looks it up when it draws.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    /// How a filled image grows: along an axis, or round a corner, an edge's middle or the centre.
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    /// Where the fill starts. Horizontal: Left or Right; Vertical: Bottom or Top; Radial180 and Radial360:
    /// the middle of that side; Radial90: the corner Bottom bottom-left, Left top-left, Top top-right, Right
    /// bottom-right.
    enum class FillOrigin { Bottom, Right, Top, Left };

    Image() = default;
    Image(const Image& other) = default;

    /// The sprite's resource id; empty for none.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string spriteId) { sprite_ = std::move(spriteId); }
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    /// The drawn fraction of a filled image, 0..1.
    float fillAmount() const { return fillAmount_; }
    /// Stores the fraction clamped to 0..1.
    void SetFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    /// Whether the sprite keeps its proportions inside the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  private:
    std::string sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::Radial360;
    FillOrigin fillOrigin_ = FillOrigin::Bottom;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

inline std::span<const std::string_view> MemberNames(Image::Type) {
    static constexpr std::array<std::string_view, 2> kNames = {"Simple", "Filled"};
    return kNames;
}
inline std::span<const std::string_view> MemberNames(Image::FillMethod) {
    static constexpr std::array<std::string_view, 5> kNames = {"Horizontal", "Vertical", "Radial90",
                                                               "Radial180", "Radial360"};
    return kNames;
}
inline std::span<const std::string_view> MemberNames(Image::FillOrigin) {
    static constexpr std::array<std::string_view, 4> kNames = {"Bottom", "Right", "Top", "Left"};
    return kNames;
}

}  // namespace engine
