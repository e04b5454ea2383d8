#pragma once
// The desktop stand-in of the analytics SDK class: it takes every call of the analytics bridge (the call
// log keeps what was sent) and answers nothing.
#include "engine/android/AndroidSingletonClass.h"

namespace zumzum {

class DesktopAnalytics final : public engine::AndroidSingletonClass {
  public:
    DesktopAnalytics();
};

}  // namespace zumzum
