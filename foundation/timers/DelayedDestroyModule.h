#pragma once
// Destroys objects once a given span of scaled time has passed, whether or not they are active meanwhile.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/time/Engine.h"

namespace zumzum {

class DelayedDestroyModule : public engine::EngineModule {
  public:
    /// Requests Object::Destroy of object `seconds` of scaled time from now (0: in this frame).
    void DestroyLater(engine::Object* object, float seconds);
    /// Objects still waiting.
    size_t pending() const { return pending_.size(); }

    void BeforeRoutines() override;

  private:
    struct Request {
        engine::Ref<engine::Object> object;
        double due = 0;
    };
    std::vector<Request> pending_;
};

}  // namespace zumzum
