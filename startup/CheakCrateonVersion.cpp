/*
 * Brings the local pack cache up to the server's list in one pass. Start requests the list,
 * Complete reads the local copy, CalculateSize queues the packs whose md5 differs, and one routine
 * per pack downloads it. The routines share AllDownLoadFlag as a countdown, and the one that
 * brings it to zero writes the local list and ends the pass. LocalCrateonInfo is changed before
 * the downloads start and put back for each pack that fails.
 */
#include "startup/CheakCrateonVersion.h"

#include <vector>

#include "engine/assets/PackFetch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/gui/GuiPass.h"
#include "engine/net/HttpGet.h"
#include "engine/time/Time.h"
#include "foundation/resources/LoadVo.h"
#include "foundation/utils/CommonFunction.h"
#include "startup/CrateonVersionList.h"
#include "startup/HotUpdate.h"
#include "startup/PackContentCheck.h"

namespace zumzum {
namespace {
constexpr std::string_view kUpToDate = "最新资源    (✪ω✪)Y";
constexpr std::string_view kAllDone = "资源下载完毕    (✪ω✪)Y__";
constexpr std::string_view kRule = "------------------------------------------------";

std::string Size(std::int64_t bytes) {
    return CommonFunction::FormatSizeMB(bytes);
}

// Seconds on the engine's unscaled clock as text, used to stamp the log lines of a download.
std::string Now() {
    return std::to_string(engine::Time::unscaledTimeAsDouble());
}
}  // namespace

CheakCrateonVersion* CheakCrateonVersion::Create() {
    return engine::GameObject::Create("CheakCrateonVersion")->AddComponent<CheakCrateonVersion>();
}

// The fallback of 1 equals the default version of a CrateonInfo, so an unlisted pack gets the
// number a new record starts with.
std::uint32_t CheakCrateonVersion::Static_GetCrateonVersion(std::string_view id) {
    CheakCrateonVersion* checker = Instance.Get();
    const CrateonInfo* info = checker ? checker->LocalCrateonInfo.Find(std::string(id)) : nullptr;
    const std::uint32_t version = info ? info->version : 1;
    engine::Log::Error("资源名称 " + std::string(id) + "__ 热更新版本  " + std::to_string(version));
    return version;
}

void CheakCrateonVersion::Awake() {
    Instance = this;
    engine::GuiPass::Main().Add(this, [this](engine::Gui& gui) { OnGUI(gui); });
}

void CheakCrateonVersion::Start() {
    StartCoroutine(RequestList(engine::Ref<CheakCrateonVersion>(this)));
}

// Static and given a Ref instead of using this, because the checker may be destroyed while the
// request is waiting; after the wait it is reached only through the Ref.
engine::Routine CheakCrateonVersion::RequestList(engine::Ref<CheakCrateonVersion> self) {
    engine::HttpRequest request;
    // The checker appends names to the base address as they are: the address ends with its separator.
    request.url = LoadVo::ServerURL() + std::string(HotUpdate::kCrateonVersionFile);
    request.timeoutSeconds = HotUpdate::s_timeoutSeconds;
    engine::HttpResult answer = co_await engine::HttpGet(request);
    CheakCrateonVersion* checker = self.Get();
    if (checker == nullptr) co_return;
    std::vector<std::string> pieces = CommonFunction::SplitFromStringList(answer.body, "\n");
    // The first piece is the list's version, so a body of one piece names no pack and counts as a
    // failure. The pass then ends with isSucceed still false, and the local list is neither read
    // nor written.
    if (!answer.ok || pieces.size() <= 1) {
        engine::Log::Error("pack checker: no version list (" + (answer.ok ? "one line" : answer.error) + ")");
        checker->m_finished = true;
        co_return;
    }
    checker->isSucceed = true;
    checker->SeverCrateonVersion = pieces[0];
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (pieces[i].empty()) continue;
        CrateonInfo info = CrateonInfo::FromDictionary(CommonFunction::StringToDictionary(pieces[i]));
        if (!CrateonVersionList::IsSafeId(info.id)) {
            engine::Log::Error("pack checker: line " + std::to_string(i + 1) + " skipped: refused pack id");
            continue;
        }
        checker->SeverCrateonInfo.Set(info.id, info);
    }
    checker->Complete();
}

// Reads the local copy in the form DownloadComplete writes: the version first, then one pack per
// line. With fewer than two lines the local list stays empty, and every pack of the server counts
// as new.
void CheakCrateonVersion::Complete() {
    if (!isSucceed) return;
    std::vector<std::string> lines = CommonFunction::Static_ReadTxtFormOrvane(kLocalFile);
    if (lines.size() > 1) {
        LocalCrateonVersion = lines[0];
        for (std::size_t i = 1; i < lines.size(); ++i) {
            CrateonInfo info = CrateonInfo::FromDictionary(CommonFunction::StringToDictionary(lines[i]));
            if (CrateonVersionList::IsSafeId(info.id)) LocalCrateonInfo.Set(info.id, info);
        }
    }
    CalculateSize();
}

// Compares by md5 alone; a different size or version on the server does not queue a pack. A
// changed pack takes the server's size and md5 but counts its own version up: local version 2 with
// another md5 is requested as version 3. A new pack keeps the version from the server's line, or 1
// when that line has none.
void CheakCrateonVersion::CalculateSize() {
    totalSize = 0;
    downloadSize = 0;
    // What one download needs: the record to request, and the earlier state to return to if it
    // fails.
    struct Queued {
        CrateonInfo record;
        CrateonInfo before;
        bool wasListed;
    };
    std::vector<Queued> queued;
    for (const auto& [id, server] : SeverCrateonInfo) {
        CrateonInfo* local = LocalCrateonInfo.Find(id);
        if (local != nullptr && local->md5 == server.md5) continue;
        const bool wasListed = local != nullptr;
        // Copied before the record is changed in place below. Without the old md5 a failed pack
        // would look up to date in the next pass.
        const CrateonInfo before = wasListed ? *local : CrateonInfo{};
        if (wasListed) {
            local->size = server.size;
            local->md5 = server.md5;
            local->version += 1;
        } else {
            LocalCrateonInfo.Set(id, server);
        }
        totalSize += server.size;
        // Looked up again because local is still null for a pack that was just added.
        queued.push_back({*LocalCrateonInfo.Find(id), before, wasListed});
    }
    AllDownLoadFlag = 0;
    m_label = queued.empty() ? std::string(kUpToDate) : Size(totalSize);
    // With nothing queued no download will answer, so the pass has to be ended here; the local
    // file stays as it is.
    if (queued.empty()) m_finished = true;
    // All are counted before any can answer: a cached pack answers inside its first step.
    AllDownLoadFlag = static_cast<int>(queued.size());
    // The routines take their records by value, since the queue is gone when this function returns
    // and the downloads may still be running.
    for (Queued& pack : queued)
        StartCoroutine(
            RequestCrateon(engine::Ref<CheakCrateonVersion>(this), pack.record, pack.before, pack.wasListed));
}

engine::Routine CheakCrateonVersion::RequestCrateon(engine::Ref<CheakCrateonVersion> self, CrateonInfo record,
                                                    CrateonInfo before, bool wasListed) {
    engine::Log::Error(std::string(kRule) + "请求开始时间:" + Now() + "  名称:" + record.id);
    const std::string id = record.id;
    // Shared between this routine and the fetch, which fills it in; it is read only after the
    // wait.
    auto outcome = std::make_shared<engine::PackFetchOutcome>();
    engine::PackFetchRequest request{
        .url = LoadVo::ServerURL() + record.id,
        .packId = record.id,
        .version = static_cast<int>(record.version),
        .md5 = record.md5,
        .timeoutSeconds = HotUpdate::s_timeoutSeconds,
        .check = [id](const std::vector<std::uint8_t>& bytes) { return PackContentProblem(id, bytes); }};
    co_await engine::PackFetch::Run(std::move(request), engine::PackCache(HotUpdate::CacheRoot()), outcome);
    engine::Log::Error(std::string(kRule) + "请求完成时间:" + Now() + "  名称:" + id);
    if (!outcome->pack) engine::Log::Error("pack checker: " + id + " failed: " + outcome->error);
    // If the checker was destroyed meanwhile, the answer is dropped and no count or list is
    // touched.
    if (CheakCrateonVersion* checker = self.Get())
        checker->DownloadFinished(id, outcome->pack != nullptr, before, wasListed);
}

// Books one answer, good or bad. The id is in the local list at this point because CalculateSize
// put it there or updated it before starting the download.
void CheakCrateonVersion::DownloadFinished(const std::string& id, bool loaded, const CrateonInfo& before,
                                           bool wasListed) {
    --AllDownLoadFlag;
    // Read before the record is restored or erased below. A failed pack's size is added too, so
    // the bar measures answers and reaches its end even when some downloads fail.
    downloadSize += LocalCrateonInfo.Find(id)->size;
    if (!loaded) {
        // A failed download is recorded as failed: the local list keeps what it had, so the next pass asks
        // again.
        ++m_failed;
        if (wasListed)
            LocalCrateonInfo.Set(id, before);
        else
            LocalCrateonInfo.Erase(id);
    }
    m_label = Size(downloadSize) + "/" + Size(totalSize);
    // 512 of 2048 bytes gives 0.25. When all queued packs have size 0 the bar is shown full
    // instead of dividing by zero.
    m_slider = totalSize > 0
                   ? static_cast<float>(static_cast<double>(downloadSize) / static_cast<double>(totalSize))
                   : 1.0f;
    if (AllDownLoadFlag == 0) DownloadComplete();
}

// Runs once the last download has answered, also when some failed. The file gets the server's
// version line and every local record, including packs the server no longer lists; a failed pack
// appears with its earlier record or not at all.
void CheakCrateonVersion::DownloadComplete() {
    engine::Log::Error(std::string(kRule) + "所有资源下载完成:" + Now());
    m_label = std::string(kAllDone) + Size(totalSize);
    std::vector<std::string> lines{SeverCrateonVersion};
    for (const auto& [id, info] : LocalCrateonInfo)
        lines.push_back(info.lineInfo());
    if (!CommonFunction::Static_SaveTxtFormOrvane(kLocalFile, lines))
        engine::Log::Error("pack checker: the local list cannot be written");
    m_finished = true;
}

void CheakCrateonVersion::OnGUI(engine::Gui& gui) {
    const float width = static_cast<float>(engine::Screen::width());
    // The height is divided into 42 rows: on a screen 2100 high a row is 50, the bar starts at
    // 1000 and the label at 1100.
    const float row = static_cast<float>(engine::Screen::height()) / 42;
    // The font size follows the screen's width and is 32 at a width of 1080.
    const engine::GuiStyle style{.color = engine::Color::white(),
                                 .fontSize = engine::Screen::width() * 32 / 1080,
                                 .bold = true,
                                 .alignment = engine::TextAnchor::MiddleCenter};
    gui.Box({0, row * 20, width, row}, {0.2f, 0.2f, 0.2f, 1});
    gui.Box({0, row * 20, width * m_slider, row}, {0, 1, 0, 1});
    gui.Label({0, row * 22, width, row}, m_label, style);
}

}  // namespace zumzum
