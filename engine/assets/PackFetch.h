#pragma once
// Bringing one asset pack in: from the versioned pack cache when it holds that id and version with the
// expected digest, else downloaded. A download is used and cached only when its bytes have the digest of the
// version list and the pack opens and passes the caller's check; the cache is written atomically, so a kill
// never leaves a partial pack under its real name.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetPack.h"
#include "engine/assets/PackCache.h"
#include "engine/time/Routine.h"

namespace engine {

struct PackFetchRequest {
    /// Where the pack is downloaded from when the cache does not hold it.
    std::string url;
    std::string packId;
    int version = 1;
    /// The digest of the pack's bytes (32 hex digits); a pack without it is refused.
    std::string md5;
    /// Whole seconds for the download.
    int timeoutSeconds = 10;
    /// The caller's check of what the pack's bytes bring: why they cannot be used, or nullopt. A pack it
    /// refuses is neither used nor cached.
    std::function<std::optional<std::string>(const std::vector<std::uint8_t>&)> check;
};

struct PackFetchOutcome {
    bool done = false;
    /// The pack; null when it could not be had.
    std::unique_ptr<AssetPack> pack;
    /// Whether it was downloaded (not taken from the cache).
    bool downloaded = false;
    /// Why it could not be had; empty when it was.
    std::string error;
};

class PackFetch {
  public:
    /// Fills `outcome` and marks it done; start it on a behaviour of the caller's (it waits in real time).
    static Routine Run(PackFetchRequest request, PackCache cache, std::shared_ptr<PackFetchOutcome> outcome);
    /// The cached pack of the request's id and version, only when its bytes have the digest and the check
    /// accepts it; a cached file that fails is deleted. Null when not cached or refused (`error` says why).
    static std::unique_ptr<AssetPack> FromCache(const PackFetchRequest& request, PackCache& cache,
                                                std::string& error);
};

}  // namespace engine
