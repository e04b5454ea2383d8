/*
 * Checks each attribution call's arguments, and at "initialize" sends two scripted messages to two
 * different host objects. The script is needed only during construction.
 */
#include "services/sdk/desktop/DesktopAttribution.h"

#include "services/sdk/AppsflyerSDK.h"
#include "services/sdk/desktop/DesktopStandIn.h"

namespace zumzum {
namespace {
using Args = engine::AndroidArgs;
}  // namespace

DesktopAttribution::DesktopAttribution(const DesktopSdkScript& script)
    : AndroidSingletonClass(AppsflyerSDK::kClassName) {
    // Both texts are copied into the handler because script is only a reference. The argument
    // check runs first, so a malformed call throws before either message goes out.
    On("initialize", [consent = script.consent, conversion = script.conversionData,
                      take = DesktopStandIn::Taking("initialize", 1, 0)](const Args& args) {
        take(args);
        DesktopStandIn::Answer(OBUtils::kHostName, "TrackATT", consent);
        DesktopStandIn::Answer(AppsflyerSDK::kHostName, "OnConversionDataSuccess", conversion);
        return engine::AndroidValue{};
    });
    On("setCustomerUserId", DesktopStandIn::Taking("setCustomerUserId", 1, 0));
    On("sendEvent", DesktopStandIn::Taking("sendEvent", 1, 1));
}

}  // namespace zumzum
