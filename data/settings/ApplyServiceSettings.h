#pragma once
// Start-up step: hands the online-service settings to the services that use them.

namespace zumzum {

/// Sets the text cipher's key and the server clock's base address from ConfigUrbix::i(). False when that
/// object is missing (nothing is changed) or the cipher refused the key; neither value is ever logged.
bool ApplyServiceSettings();

}  // namespace zumzum
