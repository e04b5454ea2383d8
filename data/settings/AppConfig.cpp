/*
 * Awake registers the component in getInstance, and whether that reference is set decides the
 * amount returned.
 */
#include "data/settings/AppConfig.h"

namespace zumzum {
namespace {
constexpr int kLuckGoldWithConfig = 500;
constexpr int kLuckGoldWithout = 1;
}  // namespace

int AppConfig::Static_LuckGold() {
    return getInstance ? kLuckGoldWithConfig : kLuckGoldWithout;
}

void AppConfig::Awake() {
    getInstance = this;
}

}  // namespace zumzum
