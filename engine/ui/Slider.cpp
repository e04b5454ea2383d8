/*
 * Keeps a value within a range and shows it by moving the horizontal anchors of the fill and
 * handle rectangles. Value changes go through Set, which constrains, stores, redraws and then
 * notifies, so handlers already see the new state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/InvokeHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
    // Needed even when Set returns early: raising the maximum from 10 to 20 leaves a value of 5
    // alone, but its fraction drops from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    if (maxValue_ == minValue_) return 0;
    // Works for a reversed range too: 4 between 10 and 0 is -6 / -10 = 0.6.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::RemapReferences(const CloneMap& map) {
    map.Remap(fillRect_);
    map.Remap(handleRect_);
}

float Slider::Constrained(float value) const {
    // std::clamp requires its lower bound first, and minValue_ may be the larger end.
    float v = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float value, bool notify) {
    float constrained = Constrained(value);
    if (constrained == value_) return;
    value_ = constrained;
    UpdateVisuals();
    if (notify) InvokeHandlers(onValueChanged, gameObject(), "Slider.onValueChanged", value_);
}

void Slider::UpdateVisuals() const {
    float n = normalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        fill->SetAnchorMin({0, fill->anchorMin().y});
        fill->SetAnchorMax({n, fill->anchorMax().y});
    }
    if (RectTransform* handle = handleRect_.Get()) {
        // Both anchors meet at the value, so the handle's width is its size delta alone.
        handle->SetAnchorMin({n, handle->anchorMin().y});
        handle->SetAnchorMax({n, handle->anchorMax().y});
    }
}

}  // namespace engine
