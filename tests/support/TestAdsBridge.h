#pragma once
// An ads SDK class a test scripts, in place of the desktop stand-in: whether an ad is ready, which
// placements were shown, and the close message it answers with. The answer travels like the SDK's: a
// message to the host object "AdvertisingProxy", delivered in the next frame.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/android/AndroidRuntime.h"
#include "engine/android/AndroidSingletonClass.h"
#include "engine/core/GameObject.h"
#include "engine/time/Engine.h"
#include "services/sdk/AdvertisingProxy.h"

namespace zumzum::test {

class TestAdsBridge final : public engine::AndroidSingletonClass {
  public:
    TestAdsBridge() : AndroidSingletonClass(AdvertisingProxy::kClassName) {
        On("isReadyRewardAd", [this](const engine::AndroidArgs&) -> engine::AndroidValue {
            ++readyAsks;
            return readyAnswers.empty() ? ready : Next();
        });
        On("showRewardAds", [this](const engine::AndroidArgs& args) -> engine::AndroidValue {
            shown.push_back(std::get<std::string>(args.at(0)));
            return {};
        });
    }
    /// Sends the close message of the last shown placement with that status and runs the frame that
    /// delivers it.
    void Close(const std::string& status) {
        const nlohmann::json response = {
            {"Placement", shown.empty() ? "" : shown.back()}, {"Status", status}, {"Mediation", "Test"}};
        engine::AndroidRuntime::Main().SendMessage(AdvertisingProxy::kHostName, "OnRewardAdClose",
                                                   response.dump());
        engine::Engine::Get().Tick(1.0f / 60.0f);
    }

    bool ready = false;
    /// When not empty, the answers of the next readiness questions, in order (then `ready`).
    std::vector<bool> readyAnswers;
    int readyAsks = 0;
    std::vector<std::string> shown;

  private:
    bool Next() {
        const bool answer = readyAnswers.front();
        readyAnswers.erase(readyAnswers.begin());
        return answer;
    }
};

/// Puts a TestAdsBridge in place of the ads class, with the bridge's host object, in the running engine at
/// each use: fixtures reset the engine after their members are built.
class TestAdsScope {
  public:
    TestAdsScope() : m_bridge(std::make_shared<TestAdsBridge>()) {}
    TestAdsScope(const TestAdsScope&) = delete;
    TestAdsScope& operator=(const TestAdsScope&) = delete;

    TestAdsBridge* operator->() const { return &Bridge(); }
    TestAdsBridge& Bridge() const {
        engine::AndroidRuntime& runtime = engine::AndroidRuntime::Main();
        if (runtime.FindClass(AdvertisingProxy::kClassName) != m_bridge)
            runtime.RegisterClass(AdvertisingProxy::kClassName, m_bridge);
        if (AdvertisingProxy::Instance() == nullptr)
            AdvertisingProxy::_instance =
                engine::GameObject::Create(AdvertisingProxy::kHostName)->AddComponent<AdvertisingProxy>();
        return *m_bridge;
    }

  private:
    std::shared_ptr<TestAdsBridge> m_bridge;
};

}  // namespace zumzum::test
