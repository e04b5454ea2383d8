#pragma once
// The life of every value label: when created it registers for its class's value broadcast (Self::Updata,
// not in a group) and draws once; on each broadcast it reads the value from the player data again and
// redraws (the payload is ignored); when destroyed it removes its listener. Self supplies Draw().
#include <any>

#include "data/player/Data.h"
#include "engine/core/Component.h"
#include "engine/core/FindObjects.h"
#include "foundation/events/DispathMethod.h"

namespace zumzum {

template <class Self>
class ValueLabel : public engine::Behaviour {
  protected:
    void Awake() override {
        DispathMethod::registerEvent(Self::Updata, Listener());
        static_cast<Self*>(this)->FirstDraw();
    }
    void OnDestroy() override { DispathMethod::removeEvent(Self::Updata, Listener()); }
    /// The first drawing; labels that only react to changes leave it empty.
    void FirstDraw() { static_cast<Self*>(this)->Draw(); }

    /// Whether the player data exists. Labels read it but never wake it: making a template must not start
    /// the player's rules; until it exists a label keeps what its template shows.
    static bool PlayerDataLive() { return engine::FindObjectOfType<Data>() != nullptr; }

    /// The label's listener on its broadcast.
    DispathMethod::MethodDelgate Listener() {
        return DispathMethod::MethodDelgate::bind<&ValueLabel::OnUpdata>(this);
    }

  private:
    void OnUpdata(const std::any&) { static_cast<Self*>(this)->Draw(); }
};

}  // namespace zumzum
