/*
 * Start fetches the build stamp, and GetBuildingTime leads either to CrateonVersion, which fills
 * m_Lists from the server's list, or to LosdCacheResource, which fills it from HotUpdateStore.
 * StartRequests then runs one RequestCrateon coroutine per chosen pack, and each ends in FinishAb,
 * where RequestCount reaching 0 can trigger the switch. With a non-empty server list the switch
 * waits for OnStartPressed; with stored packs it follows the last reload. FinishSucceed leaves
 * m_Lists either fully loaded or empty and the loading mode in agreement with it.
 */
#include "startup/HotUpdate.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Screen.h"
#include "engine/gui/GuiPass.h"
#include "engine/net/HttpGet.h"
#include "engine/time/Time.h"
#include "foundation/core/MyDebug.h"
#include "foundation/resources/LoadManager.h"
#include "foundation/resources/LoadVo.h"
#include "foundation/resources/ResourceLoadType.h"
#include "foundation/utils/Commonfun.h"
#include "startup/HotUpdateStore.h"
#include "startup/PackContentCheck.h"

namespace zumzum {
namespace {

// OnGUI picks a colour by index % 8, so the array size and that divisor must stay equal.
constexpr std::array<engine::Color, 8> kColors{{{0.7f, 0.7f, 1, 1},
                                                {1, 0.7f, 0.7f, 1},
                                                {1, 1, 1, 1},
                                                {1, 0.92f, 0.016f, 1},
                                                {0, 1, 1, 1},
                                                {1, 0.7f, 0, 1},
                                                {0, 1, 0, 1},
                                                {0.7f, 1, 0.7f, 1}}};
// The four label rows take 8 to 11 and the status takes 13. The button index counts cells, not
// rows: with 4 cells to a row, 28 is column 0 of row 7, just above the labels.
constexpr int kFirstLabelRow = 8;
constexpr int kStatusRow = 13;
constexpr int kButtonIndex = 28;
constexpr std::string_view kLabelIndent = "   ";

// A digest equal to the stored one keeps the stored cache version; a different one takes the next.
// A pack never saved has version 1 by default, so its first download is cached as 2, and the next
// start with the same digest asks for 2 again.
HotUpdateResource FromLine(const CrateonLine& line) {
    HotUpdateResource pack;
    pack.id = line.id;
    pack.md5 = line.md5;
    pack.size = line.size;
    pack.baseInfo = line.line;
    pack.isCache = HotUpdateStore::LocalMD5(line.id) == line.md5;
    pack.versionCache = HotUpdateStore::Localversion(line.id) + (pack.isCache ? 0 : 1);
    return pack;
}

bool Takes(HotUpdateType type, const HotUpdateResource& pack) {
    switch (type) {
        case HotUpdateType::All:
            return true;
        case HotUpdateType::Cache:
            return pack.isCache;
        case HotUpdateType::Update:
            return !pack.isCache;
    }
    return false;
}

}  // namespace

HotUpdate* HotUpdate::Create() {
    return engine::GameObject::Create("HotUpdate")->AddComponent<HotUpdate>();
}

std::string HotUpdate::LocalBuildingTime() {
    return HotUpdateStore::LocalBuildingTime();
}

// isCache is set when the list is read and does not change when a download finishes, so this count
// and CrateonSize stay the same for the whole run.
int HotUpdate::CrateonCount() const {
    int count = 0;
    for (const auto& [id, pack] : m_Lists())
        count += pack.isCache ? 0 : 1;
    return count;
}

std::int64_t HotUpdate::CrateonSize() const {
    std::int64_t size = 0;
    for (const auto& [id, pack] : m_Lists())
        size += pack.isCache ? 0 : pack.size;
    return size;
}

std::string HotUpdate::CrateonSizeDes() const {
    return Commonfun::FormatSizeMB(CrateonSize());
}

std::string HotUpdate::FinishPercentDes() const {
    const std::int64_t total = CrateonSize();
    // Avoids dividing by zero when every listed pack is cached. Otherwise, with 400 bytes to fetch
    // and 300 finished, 300 * 100 / 400 gives "75%".
    if (total == 0) return "0%";
    return std::to_string(FinishSize * 100 / total) + "%";
}

std::filesystem::path HotUpdate::CacheRoot() {
    return s_cacheRoot.empty() ? engine::DataFolder::Path() / "packs" : s_cacheRoot;
}

void HotUpdate::Start() {
    _instance = this;
    // Integer division: a width of 1080 gives cells 270 wide, drawn 266 wide to leave a gap of 4
    // pixels. The font scales with the width too, 32 at 1080 and 16 at 540.
    x = engine::Screen::width() / HorizontalCount;
    y = engine::Screen::height() / VerticalCount;
    w = x - 4;
    h = y - 4;
    fontStyle2 = {.color = engine::Color::white(),
                  .fontSize = engine::Screen::width() * 32 / 1080,
                  .bold = true,
                  .alignment = engine::TextAnchor::MiddleLeft};
    engine::Object::DontDestroyOnLoad(gameObject());
    // The map is static and outlives the component, so entries of an earlier run must go before
    // new ones are added.
    m_Lists().clear();
    ResourceLoadType::m_type = LoadMode::Crateon;
    engine::Time::SetTimeScale(0);
    engine::GuiPass::Main().Add(this, [this](engine::Gui& gui) { OnGUI(gui); });
    StartCoroutine(FetchText(engine::Ref<HotUpdate>(this), std::string(kBuildingTimeFile), true));
}

// Static, with a Ref and strings held by value, because the component may be gone by the time the
// answer arrives. The Ref is therefore resolved only after the wait.
engine::Routine HotUpdate::FetchText(engine::Ref<HotUpdate> self, std::string file, bool stamp) {
    engine::HttpRequest request;
    request.url = LoadVo::ServerFileUrl(file);
    request.timeoutSeconds = s_timeoutSeconds;
    // A failed request, an error page included, is no answer: never a stamp or a list.
    engine::HttpResult answer = co_await engine::HttpGet(request);
    HotUpdate* update = self.Get();
    if (update == nullptr) co_return;
    if (!answer.ok) engine::Log::Warning("update: " + file + " not fetched: " + answer.error);
    std::string text = answer.ok ? std::move(answer.body) : std::string();
    if (stamp)
        update->GetBuildingTime(std::move(text));
    else
        update->CrateonVersion(std::move(text));
}

void HotUpdate::GetBuildingTime(std::string time) {
    BuildingTime = std::move(time);
    // A failed fetch arrives here as an empty stamp and is treated like an unchanged one: the
    // stored packs are used and the list is not requested.
    if (!BuildingTime.empty() && BuildingTime != LocalBuildingTime())
        StartCoroutine(FetchText(engine::Ref<HotUpdate>(this), std::string(kCrateonVersionFile), false));
    else
        LosdCacheResource();
}

void HotUpdate::CrateonVersion(std::string text) {
    if (text.empty()) return LosdCacheResource();
    std::string error;
    std::optional<std::vector<CrateonLine>> lines = CrateonVersionList::Parse(text, error);
    if (!lines) {
        engine::Log::Error("update: the pack version list is refused: " + error);
        return LosdCacheResource();
    }
    // Should an id occur twice, its last line wins.
    for (const CrateonLine& line : *lines)
        m_Lists().insert_or_assign(line.id, FromLine(line));
    if (m_Lists().empty()) {
        Say("the server lists no pack: starting on the built-in resources");
        return FinishSucceed();
    }
    // With 5 packs, 2 to download gives Part and 5 gives AllUpdate. A list whose packs are all
    // cached also counts as Part, so it still waits for the button.
    m_hotUpdateType2 = CrateonCount() < static_cast<int>(m_Lists().size()) ? HotUpdateType2::Part
                                                                           : HotUpdateType2::AllUpdate;
    // Set only on this path, so the button never appears when the run falls back to the stored
    // packs.
    m_listRead = true;
    StartRequests(HotUpdateType::Cache);
}

void HotUpdate::LosdCacheResource() {
    m_hotUpdateType2 = HotUpdateType2::AllCache;
    for (const std::string& id : HotUpdateStore::CrateonIds()) {
        std::string error;
        // The saved line is parsed again like a server line. One that names another id would put
        // that pack's address and digest under this key, so it is skipped and the rest go on.
        std::optional<CrateonLine> line =
            CrateonVersionList::ParseLine(HotUpdateStore::GetBaseInfoById(id), error);
        if (!line || line->id != id) {
            engine::Log::Warning("update: stored pack " + id +
                                 " skipped: " + (line ? "its line names another id" : error));
            continue;
        }
        m_Lists().insert_or_assign(id, FromLine(*line));
    }
    // Nothing usable is stored, as on a first start without a server: FinishSucceed then chooses
    // the built-in resources.
    if (m_Lists().empty()) return FinishSucceed();
    StartRequests(HotUpdateType::Cache);
}

engine::PackFetchRequest HotUpdate::RequestFor(const HotUpdateResource& pack) const {
    // The check runs later, inside the fetch, so it captures its own copy of the id and not a
    // reference to the pack.
    std::string id = pack.id;
    return {.url = LoadVo::ServerFileUrl(pack.id),
            .packId = pack.id,
            .version = pack.versionCache,
            .md5 = pack.md5,
            .timeoutSeconds = s_timeoutSeconds,
            .check = [id](const std::vector<std::uint8_t>& bytes) { return PackContentProblem(id, bytes); }};
}

void HotUpdate::StartRequests(HotUpdateType type) {
    // The ids are copied first because a request that finishes at once can reach FinishSucceed,
    // which may clear the map while this loop is still on the stack.
    std::vector<std::string> taken;
    for (const auto& [id, pack] : m_Lists())
        if (Takes(type, pack)) taken.push_back(id);
    // All are counted before any can finish: a pack served from the cache finishes inside its first step.
    RequestCount += static_cast<int>(taken.size());
    for (const std::string& id : taken) {
        const HotUpdateResource& pack = m_Lists().at(id);
        MyDebug::LogOrange("===> 请求热更新资源 " + LoadVo::ServerFileUrl(id) +
                           "  version = " + std::to_string(pack.versionCache));
        StartCoroutine(RequestCrateon(engine::Ref<HotUpdate>(this), id, RequestFor(pack)));
    }
}

engine::Routine HotUpdate::RequestCrateon(engine::Ref<HotUpdate> self, std::string id,
                                          engine::PackFetchRequest request) {
    // The outcome is shared with the fetch, which fills it in. It is handed on only if the
    // component still exists.
    auto outcome = std::make_shared<engine::PackFetchOutcome>();
    co_await engine::PackFetch::Run(std::move(request), engine::PackCache(CacheRoot()), outcome);
    if (HotUpdate* update = self.Get()) update->FinishAb(id, std::move(*outcome));
}

void HotUpdate::FinishAb(const std::string& id, engine::PackFetchOutcome outcome) {
    // Lowered before anything else, so that the tests for 0 below already count this request as
    // finished.
    --RequestCount;
    // This reference is invalid once FinishSucceed has cleared the map, so nothing after that call
    // may use it.
    HotUpdateResource& pack = m_Lists().at(id);
    if (outcome.pack) {
        pack.ab = std::make_shared<LoadedPack>(std::move(outcome.pack));
        if (pack.isCache) {
            MyDebug::LogYellow("资源加载成功  缓存资源 (" + id + ")");
        } else {
            // Saved only after the pack has loaded, so a failed download leaves the previous
            // digest and version in place for UseLastGoodPacks.
            HotUpdateStore::Save(pack);
            ++FinishCount;
            FinishSize += pack.size;
            MyDebug::LogGreen("资源加载成功  新资源 (" + id + ")");
        }
        // With a server list, a successful pack ends the update only if it is the last one running
        // and the button was pressed. Cached packs that finish earlier just wait.
        if (m_hotUpdateType2 != HotUpdateType2::AllCache) {
            if (RequestCount == 0 && isUpdataBuildingTime) CompleteUpdate();
            return;
        }
    } else {
        // Kept for the rest of the run: one failed pack, even a cached one before the press,
        // prevents the new stamp from being stored.
        m_failed = true;
        MyDebug::LogRed("资源 id = " + id + "  加载失败 ");
        engine::Log::Warning("update: pack " + id + " not loaded: " + outcome.error);
    }
    // Before the press only the stored packs' reload switches by itself.
    if (RequestCount == 0 && (m_hotUpdateType2 == HotUpdateType2::AllCache || isUpdataBuildingTime))
        FinishSucceed();
}

void HotUpdate::OnStartPressed() {
    if (isUpdataBuildingTime || !m_listRead) return;
    // Set before the requests start, because a download that finishes at once checks it in
    // FinishAb.
    isUpdataBuildingTime = true;
    StartRequests(HotUpdateType::Update);
    // With nothing left to download and the cached packs done, no FinishAb will follow to end the
    // update. If cached packs are still loading, the last of them ends it.
    if (RequestCount == 0) CompleteUpdate();
}

void HotUpdate::CompleteUpdate() {
    // Without the new stamp the next start still sees a difference, reads the list again and
    // offers the packs that are missing.
    if (m_failed) {
        engine::Log::Warning("update: a pack failed in this run: the new stamp is not stored");
    } else {
        HotUpdateStore::SetLocalBuildingTime(BuildingTime);
        MyDebug::LogCyan(std::string("更新下载的资源打包时间"));
    }
    FinishSucceed();
}

void HotUpdate::UseLastGoodPacks() {
    engine::PackCache cache(CacheRoot());
    for (auto& [id, pack] : m_Lists()) {
        if (pack.ab) continue;
        // An empty digest means the pack was never saved, so there is no earlier version to return
        // to.
        const std::string stored = HotUpdateStore::LocalMD5(id);
        if (stored.empty()) continue;
        engine::PackFetchRequest request = RequestFor(pack);
        // RequestFor asks for the listed version, so both fields are replaced by the stored pair.
        // If version 3 failed to download, this looks for version 2 with its own digest.
        request.md5 = stored;
        request.version = HotUpdateStore::Localversion(id);
        std::string error;
        if (std::unique_ptr<engine::AssetPack> last = engine::PackFetch::FromCache(request, cache, error)) {
            pack.ab = std::make_shared<LoadedPack>(std::move(last));
            Say("pack " + id + " could not be updated: starting on its cached version");
        }
    }
}

void HotUpdate::FinishSucceed() {
    // Several paths can end here, for example FinishAb and then OnStartPressed in the same press;
    // only the first one switches.
    if (changeScene) return;
    UseLastGoodPacks();
    std::size_t loaded = 0;
    for (const auto& [id, pack] : m_Lists())
        loaded += pack.ab ? 1 : 0;
    // All or nothing: with 4 of 5 packs loaded, the list is emptied and those 4 are not used
    // either.
    if (m_Lists().empty() || loaded < m_Lists().size()) {
        // A resource whose pack is missing would load as nothing: the built-in resources are whole.
        if (!m_Lists().empty()) Say("some packs could not be had: starting on the built-in resources");
        m_Lists().clear();
        ResourceLoadType::m_type = LoadMode::Resources;
    }
    engine::Log::Info(
        "update: " + std::to_string(m_Lists().size()) + " packs in use, " + std::to_string(FinishCount) +
        " downloaded (" + std::to_string(FinishSize) + " bytes); resources from " +
        (ResourceLoadType::m_type == LoadMode::Crateon ? "the packs" : "the built-in resources"));
    // Records the loader made before the packs were settled (by the checks' template copies) are dropped.
    LoadManager::Instance()->datas.clear();
    MyDebug::LogYellow("切换场景");
    // Undoes the 0 set in Start; otherwise the game scene would begin with its time stopped.
    engine::Time::SetTimeScale(1);
    changeScene = true;
    engine::SceneManager::LoadScene(std::string(kGameScene));
}

void HotUpdate::Say(std::string status) {
    engine::Log::Warning("update: " + status);
    m_status = std::move(status);
}

void HotUpdate::OnGUI(engine::Gui& gui) {
    if (changeScene) return;
    const engine::Rect safe = engine::Screen::safeArea();
    // The safe area is measured from the bottom and the rows from the top. With a height of 2400
    // and a safe area from 100 to 2300, the rows start 100 pixels down.
    const float down = static_cast<float>(engine::Screen::height()) - (safe.y + safe.height);
    const float rowWidth = static_cast<float>(engine::Screen::width() - 4);
    auto row = [&](int index, const std::string& text) {
        const engine::Rect area{0, down + static_cast<float>(index * y), rowWidth, static_cast<float>(h)};
        gui.Box(area, kColors[static_cast<std::size_t>(index % 8)]);
        gui.Label(area, std::string(kLabelIndent) + text, fontStyle2);
    };
    int index = kFirstLabelRow;
    row(index++, "本地资源的打包时间 " + LocalBuildingTime());
    row(index++, "需要更新的资源个数 " + std::to_string(CrateonCount()));
    row(index++, "需要更新的资源大小 " + CrateonSizeDes());
    row(index++, "下载完成进度 " + FinishPercentDes());
    if (!m_status.empty()) row(kStatusRow, m_status);
    // The button shows only while a press can start the downloads.
    if (!m_listRead || isUpdataBuildingTime) return;
    index = kButtonIndex;
    const engine::Rect cell{static_cast<float>((index % HorizontalCount) * x),
                            down + static_cast<float>((index / HorizontalCount) * y), static_cast<float>(w),
                            static_cast<float>(h)};
    // A copy, so the button's colour does not carry over to the label rows of the next frame.
    engine::GuiStyle caption = fontStyle2;
    caption.color = kColors[static_cast<std::size_t>(index % 8)];
    if (gui.Button(cell, kStartCaption, engine::Color::white(), caption)) OnStartPressed();
}

}  // namespace zumzum
