#pragma once
// A component that takes one-text messages by method name, the way the SDK answers: a message names a
// scene object and a method, and every receiver on that object is offered it.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class AndroidMessageReceiver : public Behaviour {
  public:
    /// Runs the method named `method` with the text; false when this receiver has no such method.
    virtual bool ReceiveMessage(std::string_view method, const std::string& text) = 0;
};

}  // namespace engine
