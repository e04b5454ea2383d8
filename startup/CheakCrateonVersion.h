#pragma once
// The stand-alone pack checker, in a scene of its own: it reads the server's pack version list, compares it
// by md5 with the local copy "LocalCrateonVersion.txt" in the persistent data folder, downloads every new or
// changed pack into the versioned pack cache (md5-checked) while showing the downloaded size, and rewrites
// the local copy when every download has answered. It keeps no pack loaded.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/gui/Gui.h"
#include "engine/time/Routine.h"
#include "startup/CrateonInfo.h"

namespace zumzum {

class CheakCrateonVersion : public engine::Behaviour {
  public:
    static constexpr std::string_view kLocalFile = "/LocalCrateonVersion.txt";
    static constexpr std::string_view kNoListYet = "2019/8/28 11:12:53";

    /// The checker; null before one is created.
    static inline engine::Ref<CheakCrateonVersion> Instance;

    /// The label's text and the progress bar's value (0..1).
    std::string m_label;
    float m_slider = 0;
    /// The server list was read.
    bool isSucceed = false;
    std::string SeverCrateonVersion{kNoListYet};
    std::string LocalCrateonVersion{kNoListYet};
    engine::OrderedMap<std::string, CrateonInfo> SeverCrateonInfo;
    engine::OrderedMap<std::string, CrateonInfo> LocalCrateonInfo;
    /// Downloads started and not yet answered.
    int AllDownLoadFlag = 0;
    std::int64_t totalSize = 0;
    std::int64_t downloadSize = 0;
    /// Downloads that failed in this pass.
    int m_failed = 0;
    /// The pass has ended (the list could not be had, nothing was queued, or every download answered).
    bool m_finished = false;

    /// An object "CheakCrateonVersion" at the scene root carrying the checker.
    static CheakCrateonVersion* Create();
    /// The version of pack `id` in the local list; 1 without a checker or when the id is not listed.
    static std::uint32_t Static_GetCrateonVersion(std::string_view id);
    /// Draws the label and the progress bar.
    void OnGUI(engine::Gui& gui);

  protected:
    void Awake() override;
    void Start() override;

  private:
    void Complete();
    void CalculateSize();
    void DownloadFinished(const std::string& id, bool loaded, const CrateonInfo& before, bool wasListed);
    void DownloadComplete();
    static engine::Routine RequestList(engine::Ref<CheakCrateonVersion> self);
    static engine::Routine RequestCrateon(engine::Ref<CheakCrateonVersion> self, CrateonInfo record,
                                          CrateonInfo before, bool wasListed);
};

}  // namespace zumzum
