/*
 * Copies settings into NetworkTime and AES; it must run before NetworkTime::Start, which sends no
 * request while the address is empty.
 */
#include "data/settings/ApplyServiceSettings.h"

#include "data/player/NetworkTime.h"
#include "data/settings/ConfigUrbix.h"
#include "foundation/utils/AES.h"

namespace zumzum {

bool ApplyServiceSettings() {
    const ConfigUrbix* settings = ConfigUrbix::i();
    if (settings == nullptr) return false;
    NetworkTime::SetServerBaseUrl(settings->gameServerUrl);
    return AES::SetAESKey(settings->aesKey);
}

}  // namespace zumzum
