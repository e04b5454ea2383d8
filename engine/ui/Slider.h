#pragma once
// A value within a range shown as a bar: the fill rectangle reaches from the left to the value and the
// handle sits at the value. The value is set by code (the player does not drag it).
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class RectTransform;

class Slider : public Behaviour {
  public:
    Slider() = default;
    Slider(const Slider& other) = default;

    float minValue() const { return minValue_; }
    /// Changing an end of the range brings the value back into it.
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    /// Whether the value is always a whole number.
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    float value() const { return value_; }
    /// Stores the value held within the range (either end may be the larger) and, with whole numbers,
    /// rounded to the nearest one (halves away from zero); the handlers run when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the way from minValue to maxValue; 0 for an empty range.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    RectTransform* fillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    /// Handlers run in order with the new value after each change.
    std::vector<Callback<void(float)>> onValueChanged;

  protected:
    void RemapReferences(const CloneMap& map) override;

  private:
    float Constrained(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

}  // namespace engine
