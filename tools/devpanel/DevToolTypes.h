#pragma once
// Template registration of the developer components.

namespace zumzum {

/// Makes the developer components known to templates; calling it again changes nothing.
void RegisterDevToolTypes();

}  // namespace zumzum
