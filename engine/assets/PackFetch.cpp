/*
 * Obtains a pack from the cache or, failing that, by download, and puts the bytes from either
 * source through the same checks. The coroutine reports through a shared outcome whose done flag
 * is set last, after the pack or the error is in place. A cached file that fails is deleted and
 * the download then takes its place.
 */
#include "engine/assets/PackFetch.h"

#include <system_error>
#include <vector>

#include "engine/assets/FileBytes.h"
#include "engine/assets/Md5.h"
#include "engine/core/Log.h"
#include "engine/net/HttpGet.h"

namespace engine {
namespace {

// The pack of `bytes` when they have the digest, open and pass the check; null with the reason otherwise.
std::unique_ptr<AssetPack> CheckedPack(std::vector<std::uint8_t> bytes, const PackFetchRequest& request,
                                       const std::string& label, std::string& error) {
    // The digest comes first, so neither the caller's check nor the pack reader sees bytes that
    // differ from the listed ones. An empty md5 in the request matches nothing.
    if (!Md5::Matches(bytes, request.md5)) {
        error = "its md5 " + Md5::Hex(bytes) + " is not the listed " + request.md5;
        return nullptr;
    }
    if (request.check) {
        if (std::optional<std::string> problem = request.check(bytes)) {
            error = "what it brings does not load: " + *problem;
            return nullptr;
        }
    }
    std::unique_ptr<AssetPack> pack = AssetPack::Open(std::move(bytes), label);
    if (!pack) error = "it is not a readable pack";
    return pack;
}

}  // namespace

std::unique_ptr<AssetPack> PackFetch::FromCache(const PackFetchRequest& request, PackCache& cache,
                                                std::string& error) {
    if (!PackCache::IsValidPackId(request.packId)) {
        error = "refused pack id";
        return nullptr;
    }
    const std::filesystem::path path = cache.PathFor(request.packId, request.version);
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
        error = "not cached";
        return nullptr;
    }
    // Reads the raw bytes instead of using the cache's own loading, because the digest is taken
    // over them.
    std::optional<std::vector<std::uint8_t>> bytes = FileBytes::Read(path);
    std::unique_ptr<AssetPack> pack =
        bytes ? CheckedPack(std::move(*bytes), request, path.string(), error) : nullptr;
    if (!pack) {
        Log::Warning("pack cache: deleting '" + path.string() + "': " + error);
        std::filesystem::remove(path, missing);
    }
    return pack;
}

// The request and cache are taken by value, since the coroutine is suspended during the download
// and must not depend on the caller's variables.
Routine PackFetch::Run(PackFetchRequest request, PackCache cache, std::shared_ptr<PackFetchOutcome> outcome) {
    std::string cacheError;
    outcome->pack = FromCache(request, cache, cacheError);
    // An invalid id ends here without a download, while a missing or rejected cache file goes on
    // to one.
    if (outcome->pack || !PackCache::IsValidPackId(request.packId)) {
        outcome->error = outcome->pack ? "" : cacheError;
        outcome->done = true;
        co_return;
    }
    HttpRequest get;
    get.url = request.url;
    get.timeoutSeconds = request.timeoutSeconds;
    HttpResult answer = co_await HttpGet(get);
    if (!answer.ok) {
        outcome->error = "download failed: " + answer.error;
        outcome->done = true;
        co_return;
    }
    std::vector<std::uint8_t> bytes(answer.body.begin(), answer.body.end());
    // Passes a copy, because the check hands its vector over to the pack and the original is still
    // needed for storing.
    outcome->pack = CheckedPack(bytes, request, request.url, outcome->error);
    if (outcome->pack) {
        outcome->downloaded = true;
        // A failed store costs only the cache entry; the pack is already open in memory and
        // remains the result.
        if (!cache.Store(request.packId, request.version, bytes))
            Log::Warning("pack cache: '" + request.packId + "' is used but could not be cached");
    }
    outcome->done = true;
}

}  // namespace engine
