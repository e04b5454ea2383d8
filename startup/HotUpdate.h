#pragma once
// The update scene's one component: it compares the server's build stamp with the stored one, reads the
// server's pack version list when they differ, loads the unchanged packs from the pack cache at once,
// downloads the changed ones after the start button of its overlay, and hands over to the game scene with
// loading switched to the packs. Its object survives the scene change and keeps the packs for the run.
//
// It never hangs: every request has a time-out and its waits run in real time (the time scale is 0 until
// the switch). When packs cannot be had it goes on with what it has: the last good cached version of a
// pack, else the built-in resources, and says so in its overlay.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/PackFetch.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/gui/Gui.h"
#include "engine/time/Routine.h"
#include "foundation/resources/PackRegistry.h"
#include "startup/CrateonVersionList.h"

namespace zumzum {

/// What the run loads: no new list (the stored packs), some packs cached, none cached.
enum class HotUpdateType2 { AllCache = 0, Part = 1, AllUpdate = 2 };
/// Which packs a request round takes.
enum class HotUpdateType { All = 0, Cache = 1, Update = 2 };

class HotUpdate : public engine::Behaviour {
  public:
    static constexpr std::string_view kGameScene = "zumzumScene";
    static constexpr std::string_view kBuildingTimeFile = "_BuildingTime.txt";
    static constexpr std::string_view kCrateonVersionFile = "CrateonVersion.txt";
    static constexpr std::string_view kStartCaption = "开始更新";
    static constexpr int HorizontalCount = 4;
    static constexpr int VerticalCount = 42;

    /// The update component; null before one has started.
    static inline engine::Ref<HotUpdate> _instance;
    /// Whole seconds every request of the update may take.
    static inline int s_timeoutSeconds = 10;
    /// Where the versioned pack cache lives; empty: "packs" in the player's data folder.
    static inline std::filesystem::path s_cacheRoot;

    /// pack id -> pack, one per pack line (or per stored pack); the loader reads it in pack mode.
    static std::map<std::string, HotUpdateResource, std::less<>>& m_Lists() { return PackRegistry::m_Lists; }

    HotUpdateType2 m_hotUpdateType2 = HotUpdateType2::AllCache;
    /// The server's stamp of this run.
    std::string BuildingTime;
    /// The start button was pressed.
    bool isUpdataBuildingTime = false;
    /// Packs newly downloaded in this run, and their bytes.
    int FinishCount = 0;
    std::int64_t FinishSize = 0;
    /// The switch to the game scene has begun; the overlay is no longer drawn.
    bool changeScene = false;
    /// Pack requests started and not yet finished.
    int RequestCount = 0;
    /// What the overlay says when the update goes on with less than it asked for; empty otherwise.
    std::string m_status;

    /// The versioned pack cache's folder.
    static std::filesystem::path CacheRoot();
    /// An object "HotUpdate" at the scene root carrying the component.
    static HotUpdate* Create();

    /// The stored stamp of the last complete update.
    static std::string LocalBuildingTime();
    /// Packs of the list without a cached copy, and the sum of their sizes (bytes); its "0.00MB" text.
    int CrateonCount() const;
    std::int64_t CrateonSize() const;
    std::string CrateonSizeDes() const;
    /// "0%" when nothing needs downloading, else FinishSize × 100 / CrateonSize rounded down, then "%".
    std::string FinishPercentDes() const;

    /// The stamp handler: the list when the stamp is new, else the stored packs.
    void GetBuildingTime(std::string time);
    /// The list handler: one pack per line; the cached ones load at once, the others wait for the button.
    void CrateonVersion(std::string text);
    /// Reloads the packs of the last complete update from the cache.
    void LosdCacheResource();
    /// The start button: downloads the packs without a cached copy; only the first press counts, and only
    /// once the list has been read.
    void OnStartPressed();
    /// Draws the overlay.
    void OnGUI(engine::Gui& gui);

  protected:
    void Start() override;

  private:
    void StartRequests(HotUpdateType type);
    void FinishAb(const std::string& id, engine::PackFetchOutcome outcome);
    // The last request after the press finished: the stamp is stored when nothing failed, then the switch.
    void CompleteUpdate();
    void FinishSucceed();
    void UseLastGoodPacks();
    void Say(std::string status);
    engine::PackFetchRequest RequestFor(const HotUpdateResource& pack) const;
    static engine::Routine FetchText(engine::Ref<HotUpdate> self, std::string file, bool stamp);
    static engine::Routine RequestCrateon(engine::Ref<HotUpdate> self, std::string id,
                                          engine::PackFetchRequest request);

    bool m_listRead = false;
    bool m_failed = false;
    int x = 0, y = 0, w = 0, h = 0;
    engine::GuiStyle fontStyle2;
};

}  // namespace zumzum
