// The inert PlayAudio component: how it hooks itself to a button, its template fields, and its silence.
#include "foundation/audio/PlayAudio.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/TemplateInstancer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/FoundationComponents.h"
#include "foundation/resources/StandardTree.h"

namespace zumzum::test {
namespace {

using engine::Button;
using engine::GameObject;

// Registration is needed for the template test, which names PlayAudio only by its type string. The
// base suite setup is hidden by this one and so is called explicitly.
class PlayAudioTest : public ResourceTest {
  protected:
    static void SetUpTestSuite() {
        ResourceTest::SetUpTestSuite();
        RegisterFoundationComponents();
    }
    // The whole event list must be empty, not just free of Play events, so any other recorded call
    // to the backend counts as a failure too.
    static bool NothingPlayed() {
        return dynamic_cast<engine::RecordingAudioBackend&>(engine::AudioOutput::Main().backend())
            .events()
            .empty();
    }
};

TEST_F(PlayAudioTest, InClickModeItHooksToItsButtonAddingOneWhenThereIsNone) {
    GameObject* bare = GameObject::Create("bare");
    // No mode is set here, so this also pins click mode as the default.
    PlayAudio* play = bare->AddComponent<PlayAudio>();
    ASSERT_EQ(bare->GetComponents<Button>().size(), 1u);
    ASSERT_EQ(bare->GetComponent<Button>()->onClick.size(), 1u);
    // Callbacks bound to the same method and object compare equal, which shows that the listener
    // is this component's OnClick and not merely some callback.
    EXPECT_EQ(bare->GetComponent<Button>()->onClick[0],
              engine::Callback<void()>::bind<&PlayAudio::OnClick>(play));

    GameObject* withButton = GameObject::Create("with button");
    Button* button = withButton->AddComponent<Button>();
    int clicks = 0;
    button->onClick.push_back(engine::Callback<void()>::FromLambda([&clicks] { ++clicks; }));
    withButton->AddComponent<PlayAudio>();
    EXPECT_EQ(withButton->GetComponents<Button>().size(), 1u);
    // The component appends its listener to the existing button, so the one added earlier stays.
    EXPECT_EQ(button->onClick.size(), 2u);

    // The click runs both listeners. The counter proves that it arrived, so the silence checked
    // below is not just a click that went nowhere.
    button->OnPointerClick(engine::PointerEventData{});
    play->OnPlay();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(NothingPlayed());
}

TEST_F(PlayAudioTest, TemplateFieldsAreReadAndShowModeLeavesTheObjectWithoutAButton) {
    // The tree has to exist before the template is instantiated, because m_clip is given by name
    // and resolved through the loader.
    WriteStandardTree(m_root);
    // The enums are written as numbers: AudioType 1 reads back as BGM and m_mode 0 as Show.
    const auto tpl = nlohmann::json::parse(R"({"name": "Panel", "components": [{"type": "PlayAudio",
        "m_clip": "Ready", "AudioType": 1, "m_mode": 0, "m_Volume": 0.5, "m_loop": true, "m_delay": 1.5}]})");
    std::vector<std::string> errors;
    GameObject* panel = engine::TemplateInstancer::Instantiate(tpl, nullptr, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* play = panel->GetComponent<PlayAudio>();
    ASSERT_NE(play->m_clip, nullptr);
    EXPECT_EQ(play->m_clip->name(), "Ready");
    EXPECT_EQ(play->AudioType, AudioType::BGM);
    EXPECT_EQ(play->m_mode, AudioPlayMode::Show);
    EXPECT_FLOAT_EQ(play->m_Volume, 0.5f);
    EXPECT_TRUE(play->m_loop);
    EXPECT_FLOAT_EQ(play->m_delay, 1.5f);
    // Only click mode needs a button, so in show mode none may be added.
    EXPECT_EQ(panel->GetComponent<Button>(), nullptr);
    EXPECT_TRUE(NothingPlayed());
}

}  // namespace
}  // namespace zumzum::test
