#pragma once
// Places a list of items in rows of constraintCount going down: element i at (offset x + horizontalSpacing x
// (i mod constraintCount), offset y - verticalSpacing x (i div constraintCount)). A constraint count below 1
// is a template fault: it is reported and nothing moves.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace zumzum {

class MyLayoutGroup : public engine::Behaviour {
  public:
    int constraintCount = 1;
    float horizontalSpacing = 100;
    float verticalSpacing = 100;
    engine::Vector2 offset;

    /// Lays the given items out; missing ones keep their slot empty.
    template <class Item>
    void UpdateSizeObj(const std::vector<Item*>& list) {
        if (!HasRows()) return;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] != nullptr) Place(*list[i]->transform(), static_cast<int>(i));
    }

  private:
    /// False, with an error line, when constraintCount cannot make rows.
    bool HasRows() const;
    void Place(engine::Transform& item, int index) const;
};

}  // namespace zumzum
