// The click reporter a template places next to a button: one analytics-only event per click with the
// template's name and "Type", and nothing at all on an object without a button.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateInstancer.h"
#include "services/analytics/LogEvent.h"
#include "support/EngineTest.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/UiDriver.h"
#include "ui/UiScreenComponents.h"
#include "ui/behaviours/LogEventButtonClick.h"

namespace zumzum::test {
namespace {

class LogEventButtonClickTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterUiScreenComponents();
        auto sink = std::make_unique<RecordingAnalyticsSink>();
        recorded = sink.get();
        LogEvent::I().SetSink(std::move(sink));
        canvas = UiDriver::BuildCanvas();
    }
    void TearDown() override {
        LogEvent::I().SetSink(nullptr);
        EngineTest::TearDown();
    }
    // An object with an image to hit and the reporter added before the optional button, as a template may.
    engine::GameObject* Instantiate(bool withButton) {
        nlohmann::json components = nlohmann::json::array(
            {{{"type", "Image"}, {"m_RaycastTarget", true}},
             {{"type", "LogEventButtonClick"}, {"_type", "NoAds_Open"}, {"_position", "Home"}}});
        if (withButton) components.push_back({{"type", "Button"}});
        const nlohmann::json tpl = {{"name", "Btn_NoAds"},
                                    {"transform", {{"type", "RectTransform"}, {"m_SizeDelta", {200, 100}}}},
                                    {"components", components}};
        std::vector<std::string> errors;
        engine::GameObject* go = engine::TemplateInstancer::Instantiate(tpl, canvas->transform(), errors);
        EXPECT_TRUE(errors.empty()) << errors.front();
        return go;
    }

    RecordingAnalyticsSink* recorded = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(LogEventButtonClickTest, EachClickSendsTheTemplatesEventWithItsTypeToAnalyticsOnly) {
    engine::GameObject* button = Instantiate(true);
    UiDriver::Frame();
    UiDriver::Tap(*button->transform());

    ASSERT_EQ(recorded->records.size(), 1u);
    const AnalyticsRecord& record = recorded->records[0];
    EXPECT_EQ(record.kind, AnalyticsRecord::Kind::Event);
    EXPECT_EQ(record.eventName, "NoAds_Open");
    EXPECT_EQ(record.Pairs(),
              (std::vector<std::pair<std::string, AnalyticsValue>>{{"Type", std::string("Home")}}));
    EXPECT_FALSE(record.toAttribution);

    UiDriver::Tap(*button->transform());
    EXPECT_EQ(recorded->records.size(), 2u) << "one record per click";
}

TEST_F(LogEventButtonClickTest, WithoutAButtonOnItsObjectNothingIsSent) {
    engine::GameObject* plain = Instantiate(false);
    UiDriver::Frame();
    UiDriver::Tap(*plain->transform());
    EXPECT_TRUE(recorded->records.empty());
}

}  // namespace
}  // namespace zumzum::test
