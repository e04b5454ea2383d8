#include "foundation/timers/DelayedDestroyModule.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace zumzum {

void DelayedDestroyModule::DestroyLater(engine::Object* object, float seconds) {
    if (object != nullptr) pending_.push_back({object, engine::Time::timeAsDouble() + seconds});
}

void DelayedDestroyModule::BeforeRoutines() {
    double now = engine::Time::timeAsDouble();
    std::erase_if(pending_, [now](const Request& request) {
        engine::Object* object = request.object.Get();
        if (object == nullptr) return true;
        if (now < request.due) return false;
        engine::Object::Destroy(object);
        return true;
    });
}

}  // namespace zumzum
