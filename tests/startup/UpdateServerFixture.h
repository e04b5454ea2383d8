#pragma once
// The update scene against a loopback static file server holding the packtool's output for the shipped
// assets. Each test changes what the server holds or how it answers, runs the update to its hand-over in
// real time, and reads what it chose.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AssetName.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/Md5.h"
#include "engine/assets/PackWriter.h"
#include "engine/assets/ResourceStore.h"
#include "engine/gui/GuiPass.h"
#include "engine/gui/RecordingGui.h"
#include "foundation/resources/BuiltInResources.h"
#include "foundation/resources/ResourceInfo.h"
#include "foundation/resources/ResourceLoadType.h"
#include "startup/GameTypes.h"
#include "startup/HotUpdate.h"
#include "startup/UpdateScene.h"
#include "support/EngineTest.h"
#include "support/GeneratedTables.h"
#include "support/LocalDataScope.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "tools/packtool/PackTool.h"

namespace zumzum::test {

/// How the server answers one file.
enum class Answer { Normal, NotFound, Truncated, Slow };

class UpdateServerFixture : public EngineTest {
  protected:
    using Files = std::map<std::string, std::string>;

    static void SetUpTestSuite() {
        RegisterGameTypes();
        GeneratedTables::Install();
        BuiltInResources::UseRoot(engine::ResourceStore::DefaultRoot());
        ResourceInfo::Reslove();
        TempDir scratch;
        const std::filesystem::path out = scratch / "server";
        PackToolResult built = PackTool::Build(engine::ResourceStore::DefaultRoot(), out, "stamp-1");
        ASSERT_TRUE(built.problems.empty()) << built.problems.front();
        s_packs = built.packs;
        for (const auto& item : std::filesystem::directory_iterator(out))
            s_shipped[item.path().filename().string()] = ReadAll(item.path());
    }

    void SetUp() override {
        EngineTest::SetUp();
        files = s_shipped;
        HotUpdate::s_timeoutSeconds = 5;
        HotUpdate::s_cacheRoot = m_cache / "packs";
    }
    void TearDown() override {
        m_release = true;
        PackRegistry::m_Lists.clear();
        ResourceLoadType::m_type = LoadMode::Resources;
        if (ResourceLoadType* settings = ResourceLoadType::i()) settings->AndroidURL.clear();
        HotUpdate::s_timeoutSeconds = 10;
        HotUpdate::s_cacheRoot.clear();
        EngineTest::TearDown();
    }

    /// Runs the update until it hands over (true) or `seconds` pass; with `press`, the start button is
    /// pressed whenever it shows.
    bool RunUpdate(bool press = true, double seconds = 30, std::string url = {}) {
        auto gui = std::make_unique<engine::RecordingGui>();
        m_gui = gui.get();
        engine::GuiPass::Main().SetBackend(std::move(gui));
        UpdateScene::Begin(url.empty() ? m_server.Url("/") : url);
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!UpdateScene::Handed() && std::chrono::steady_clock::now() < until) {
            if (press) m_gui->Press(std::string(HotUpdate::kStartCaption));
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return UpdateScene::Handed();
    }
    /// A fresh engine for the next start; the store and the cache stay, as on a device.
    void Restart() {
        engine::Engine::Reset();
        PackRegistry::m_Lists.clear();
        ResourceLoadType::m_type = LoadMode::Resources;
        std::lock_guard lock(m_mutex);
        m_requests.clear();
    }

    /// The server's files after a new build: a new stamp and `pack` rebuilt with different bytes (an extra
    /// entry), its line in the list following.
    void ChangePack(const std::string& pack, const std::string& stamp) {
        std::unique_ptr<engine::AssetPack> opened = Open(files.at(pack));
        std::vector<engine::PackFile> entries = EntriesOf(*opened);
        entries.push_back({"extra-" + stamp + ".txt", {'x'}});
        SetPack(pack, Text(*engine::PackWriter::Build(entries)));
        SetStamp(stamp);
    }
    /// Replaces the entry of `pack` whose asset name is `asset` by `content`, keeping the list honest.
    void ReplaceEntry(const std::string& pack, const std::string& asset, const std::string& content,
                      const std::string& stamp) {
        std::unique_ptr<engine::AssetPack> opened = Open(files.at(pack));
        std::vector<engine::PackFile> entries = EntriesOf(*opened);
        for (engine::PackFile& entry : entries)
            if (engine::AssetName::OfPath(entry.path) == asset)
                entry.bytes.assign(content.begin(), content.end());
        SetPack(pack, Text(*engine::PackWriter::Build(entries)));
        SetStamp(stamp);
    }
    void SetStamp(const std::string& stamp) {
        files["_BuildingTime.txt"] = stamp;
        std::string& list = files["CrateonVersion.txt"];
        list = stamp + list.substr(list.find('\n'));
    }
    /// Puts `bytes` as the pack with a list line of their real digest and size.
    void SetPack(const std::string& pack, const std::string& bytes) {
        files[pack] = bytes;
        SetLine(
            pack,
            engine::Md5::Hex(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())),
            bytes.size());
    }
    void SetLine(const std::string& pack, const std::string& md5, std::size_t size) {
        std::string& list = files["CrateonVersion.txt"];
        const std::string head = "{{id = " + pack + "},";
        const std::size_t at = list.find(head);
        const std::size_t end = list.find('\n', at);
        list.replace(at, end == std::string::npos ? std::string::npos : end - at,
                     head + "{md5 = " + md5 + "},{size = " + std::to_string(size) + "}}");
    }

    /// The paths requested since the last start, in order.
    std::vector<std::string> Requests() {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }
    /// The pack files requested since the last start.
    std::vector<std::string> PackRequests() {
        std::vector<std::string> packs;
        for (const std::string& path : Requests())
            if (std::find(s_packs.begin(), s_packs.end(), path.substr(1)) != s_packs.end())
                packs.push_back(path);
        return packs;
    }
    HotUpdate& Update() { return *HotUpdate::_instance.Get(); }
    static const std::string& FirstPack() { return s_packs.front(); }
    static const std::string& LastPack() { return s_packs.back(); }
    /// How many listed packs hold a loaded pack.
    std::size_t LoadedPacks() const {
        std::size_t loaded = 0;
        for (const auto& [id, pack] : PackRegistry::m_Lists)
            loaded += pack.ab ? 1 : 0;
        return loaded;
    }
    std::filesystem::path CacheFile(const std::string& pack, int version) const {
        return m_cache / "packs" / pack / (std::to_string(version) + ".pack");
    }

    static std::string ReadAll(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
    static std::unique_ptr<engine::AssetPack> Open(const std::string& bytes) {
        return engine::AssetPack::Open({bytes.begin(), bytes.end()}, "fixture");
    }
    static std::vector<engine::PackFile> EntriesOf(const engine::AssetPack& pack) {
        std::vector<engine::PackFile> entries;
        for (const engine::PackEntry& entry : pack.Entries())
            entries.push_back({entry.path, *pack.ReadBytes(entry)});
        return entries;
    }

    static inline std::vector<std::string> s_packs;
    static inline Files s_shipped;
    Files files;
    std::map<std::string, Answer> answers;
    LocalDataScope store;

  private:
    void Serve(const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.path.substr(1);
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(request.path);
        }
        const Answer answer = answers.contains(name) ? answers.at(name) : Answer::Normal;
        auto found = files.find(name);
        if (found == files.end() || answer == Answer::NotFound) {
            response.status = 404;
            response.set_content("<html>404 Not Found</html>", "text/html");
            return;
        }
        if (answer == Answer::Slow) {
            // Past every time-out, but the test's end releases it, so the server can stop.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(12);
            while (!m_release && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const std::string& body = found->second;
        response.set_content(answer == Answer::Truncated ? body.substr(0, body.size() / 2) : body,
                             "application/octet-stream");
    }

    TempDir m_cache;
    std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::atomic<bool> m_release = false;
    engine::RecordingGui* m_gui = nullptr;

  protected:
    LoopbackServer m_server{[this](httplib::Server& server) {
        // The update asks for every pack at once, each on its own connection.
        server.new_task_queue = [] { return new httplib::ThreadPool(64); };
        server.Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        });
    }};
};

}  // namespace zumzum::test
