#include "startup/FoundationSeams.h"

#include "data/player/LocalData.h"
#include "data/player/LocalKeyTable.h"
#include "engine/device/DataFolder.h"
#include "foundation/core/PlayerStore.h"
#include "foundation/utils/PersistentDataPath.h"

namespace zumzum {
namespace {

class LocalDataPlayerStore final : public PlayerStore {
  public:
    bool isMusic() const override { return LocalData::isMusic(); }
    bool IsSound() const override { return LocalData::IsSound(); }
    // The login id is the online-service settings' stored value; its key is in the player's key table.
    std::string openId() const override { return LocalData::Get(LocalKeyTable::openId); }
};

}  // namespace

void ConnectFoundationSeams() {
    static const LocalDataPlayerStore store;
    PlayerStore::Use(&store);
    PersistentDataPath::SetProvider([] { return engine::DataFolder::Path().string(); });
}

}  // namespace zumzum
