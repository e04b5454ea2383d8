#pragma once
// Publishes where a counter of the top bar is, as the target of the reward fly icons: at its first frame
// the marker writes its world position and its transform into its class's statics. The last marker of a
// class to start owns them; a destroyed marker's transform reads as null.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace zumzum {

template <class Self>
class PositionMarker : public engine::Behaviour {
  public:
    static inline engine::Vector3 pos;
    static inline engine::Ref<engine::Transform> trf;

  protected:
    void Start() override {
        pos = transform()->position();
        trf = transform();
    }
};

}  // namespace zumzum
