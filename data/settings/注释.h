#pragma once
// A place for remarks in code: the stand-alone pack checker passes its notes to 备注, which keeps nothing.
#include <string_view>

namespace zumzum {

class 注释 {
  public:
    /// Does nothing with the remark; the call only documents the caller.
    static void 备注(std::string_view) {}
};

}  // namespace zumzum
