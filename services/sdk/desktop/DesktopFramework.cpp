/*
 * Accepts a framework method of whatever name, static or on the instance, provided it comes with
 * exactly one text. Both entry points share one check, and the method name serves only the error
 * message.
 */
#include "services/sdk/desktop/DesktopFramework.h"

#include "services/sdk/Orvane2Android.h"
#include "services/sdk/desktop/DesktopStandIn.h"

namespace zumzum {
namespace {

engine::AndroidValue TakeOneText(const std::string& method, const engine::AndroidArgs& args) {
    DesktopStandIn::Count(args, 1, method);
    // Called for its type check alone: a single argument that is not a text throws.
    DesktopStandIn::Arg<std::string>(args, 0, method);
    return {};
}

}  // namespace

engine::AndroidValue DesktopFramework::CallStatic(const std::string& method,
                                                  const engine::AndroidArgs& args) {
    return TakeOneText(method, args);
}

engine::AndroidValue DesktopFramework::Call(const std::string& method, const engine::AndroidArgs& args) {
    return TakeOneText(method, args);
}

std::string DesktopFramework::ToString() const {
    return Orvane2Android::kClassName;
}

}  // namespace zumzum
