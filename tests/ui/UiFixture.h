#pragma once
// Shared fixture of the screens' tests: the player store and the shipped tables and templates, a running
// timer service, and a canvas with the nine layer roots published through LayerControl. Frames are 1/20 s
// so that the 0.05 s steps of the count-ups and spawn loops land on whole frames.
#include <array>

#include "data/player/Data.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/timers/DelayFunction.h"
#include "support/EngineTest.h"
#include "support/GeneratedTables.h"
#include "support/LocalDataScope.h"
#include "support/UiDriver.h"
#include "ui/widgets/CanvasWidth.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum::test {

class UiFixture : public EngineTest {
  protected:
    static constexpr float kFrame = 0.05f;

    void SetUp() override {
        EngineTest::SetUp();
        GeneratedTables::Install();
        timers = engine::GameObject::Create("DelayFunction")->AddComponent<DelayFunction>();
        BuildLayers();
    }
    void TearDown() override {
        for (engine::Ref<engine::Transform>* root : Roots())
            *root = nullptr;
        CanvasWidth::ResetMetrics();
        EngineTest::TearDown();
    }

    /// Runs n frames of kFrame real seconds (scaled by the time scale for game time).
    static void Step(int n = 1) { Frames(n, kFrame); }

    Data& data() { return *Data::i(); }

    LocalDataScope store;
    DelayFunction* timers = nullptr;
    engine::Canvas* canvas = nullptr;

  private:
    void BuildLayers() {
        canvas = UiDriver::BuildCanvas();
        engine::GameObject* go = canvas->gameObject();
        go->SetActive(false);
        auto* layers = go->AddComponent<LayerControl>();
        engine::Ref<engine::Transform>* fields[] = {
            &layers->m_Zero,
            &layers->m_LayerWindowUI,
            &layers->m_LayerGameUI,
            &layers->m_LayerGameUITop,
            &layers->m_LayerWindowUIBottom,
            &layers->m_LayerWindowLeftBottom,
            &layers->m_Tips,
            &layers->m_Loading,
            &layers->m_Overlay,
        };
        const char* names[] = {"Zero",
                               "LayerWindowUI",
                               "LayerGameUI",
                               "LayerGameUITop",
                               "LayerWindowUIBottom",
                               "LayerWindowLeftBottom",
                               "Tips",
                               "Loading",
                               "Overlay"};
        for (size_t i = 0; i < std::size(fields); ++i) {
            auto* root = UiDriver::AddRect(canvas, names[i], {1080, 1920});
            *fields[i] = root;
        }
        go->SetActive(true);
    }
    static std::array<engine::Ref<engine::Transform>*, 9> Roots() {
        return {&LayerControl::Zero,
                &LayerControl::LayerWindowUI,
                &LayerControl::LayerGameUI,
                &LayerControl::LayerGameUITop,
                &LayerControl::LayerWindowUIBottom,
                &LayerControl::LayerWindowLeftBottom,
                &LayerControl::Tips,
                &LayerControl::Loading,
                &LayerControl::Overlay};
    }
};

}  // namespace zumzum::test
