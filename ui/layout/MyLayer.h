#pragma once
// Lines its direct children up one design-canvas width apart, at its first frame: child i at
// (canvas width x i, 0, 0).
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "ui/widgets/CanvasWidth.h"

namespace zumzum {

class MyLayer : public engine::Behaviour {
  protected:
    void Start() override {
        for (int i = 0; i < transform()->childCount(); ++i)
            transform()->GetChild(i)->SetLocalPosition({CanvasWidth::width * static_cast<float>(i), 0, 0});
    }
};

}  // namespace zumzum
