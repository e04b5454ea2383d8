#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis) const {
    return Controls(axis) ? LayoutRebuilder::PreferredSize(child, axis)
                          : LayoutRebuilder::FittedSize(child, axis);
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    std::vector<RectTransform*> children = LayoutChildren();
    float content = 0;
    for (const RectTransform* child : children) {
        float size = ChildSize(*child, axis);
        content = axis == MainAxis() ? content + size : std::max(content, size);
    }
    if (axis == MainAxis() && children.size() > 1)
        content += spacing_ * static_cast<float>(children.size() - 1);
    return content + padding().Total(axis);
}

void HorizontalOrVerticalLayoutGroup::ArrangeChildren() {
    std::vector<RectTransform*> children = LayoutChildren();
    int main = MainAxis(), cross = 1 - main;
    std::vector<float> mainSizes, crossSizes;
    float block = 0;
    for (const RectTransform* child : children) {
        mainSizes.push_back(ChildSize(*child, main));
        crossSizes.push_back(ChildSize(*child, cross));
        block += mainSizes.back();
    }
    if (children.size() > 1) block += spacing_ * static_cast<float>(children.size() - 1);
    float pos = BlockStart(main, block);
    for (size_t i = 0; i < children.size(); ++i) {
        SetChildAlongAxis(*children[i], main, pos, mainSizes[i]);
        SetChildAlongAxis(*children[i], cross, BlockStart(cross, crossSizes[i]), crossSizes[i]);
        pos += mainSizes[i] + spacing_;
    }
}

}  // namespace engine
