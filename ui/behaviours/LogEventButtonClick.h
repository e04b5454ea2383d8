#pragma once
// Placed by a template next to a button: each click of that button sends the analytics event named _type
// with "Type" = _position (analytics only). Both texts come from the template.
#include <string>

#include "engine/core/Component.h"

namespace zumzum {

class LogEventButtonClick : public engine::Behaviour {
  public:
    std::string _type;
    std::string _position;

  protected:
    // Start rather than Awake, so the button is found whatever order the template adds the two in.
    void Start() override;

  private:
    void OnClick();
};

}  // namespace zumzum
