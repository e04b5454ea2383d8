#pragma once
// The common utility library has two facades over one implementation; where they differ, the flavour decides.

namespace zumzum {

enum class UtilFlavor { Commonfun, CommonFunction };

}  // namespace zumzum
