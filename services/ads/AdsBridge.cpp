/*
 * Keeps the bridge in use in a function-local static, built on first use.
 */
#include "services/ads/AdsBridge.h"

#include "services/ads/DesktopAdsBridge.h"

namespace zumzum {
namespace {

std::unique_ptr<AdsBridge>& Installed() {
    static std::unique_ptr<AdsBridge> bridge = std::make_unique<DesktopAdsBridge>();
    return bridge;
}

}  // namespace

AdsBridge& AdsBridge::Current() {
    return *Installed();
}

void AdsBridge::Install(std::unique_ptr<AdsBridge> bridge) {
    // The assignment destroys the previous bridge, so a reference from Current() must not be kept
    // across Install.
    Installed() = bridge ? std::move(bridge) : std::make_unique<DesktopAdsBridge>();
}

}  // namespace zumzum
