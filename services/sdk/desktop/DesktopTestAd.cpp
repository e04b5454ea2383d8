/*
 * Shows a full-screen test ad built from the engine's own UI and reports once whether it was
 * watched. Open pauses the game and builds the canvas, Update adds up real time, and Refresh
 * derives the texts, the buttons and the automatic close from that time. The buttons and the
 * automatic close all end in Close, which undoes the pause and calls back.
 */
#include "services/sdk/desktop/DesktopTestAd.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/RenderOutput.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace zumzum {
namespace {
using engine::Vector2;

// Above every layer of the game, toasts included.
constexpr int kSortingOrder = 32000;
constexpr engine::Color kBackdrop{0.08f, 0.09f, 0.12f, 1};
constexpr engine::Color kMark{1, 0.78f, 0.1f, 1};
constexpr engine::Color kButton{0.2f, 0.55f, 0.95f, 1};

engine::RectTransform* AddRect(engine::GameObject* parent, std::string name, Vector2 size, Vector2 position) {
    engine::GameObject* go =
        engine::GameObject::CreateWith<engine::RectTransform>(std::move(name), parent->transform());
    auto* rect = go->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// Labels are not raycast targets, so a caption does not stand between a tap and the button image
// under it.
engine::Text* AddText(engine::GameObject* parent, std::string name, std::string text, int size, Vector2 box,
                      Vector2 position, engine::Color color = engine::Color::white()) {
    auto* label = AddRect(parent, std::move(name), box, position)->gameObject()->AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

// The handler is a template argument, so the callback is bound to a method fixed at compile time
// and needs only the ad pointer. The button is a child of the ad's root.
template <auto Handler>
engine::GameObject* AddButton(DesktopTestAd* ad, engine::GameObject* parent, std::string name,
                              std::string caption, Vector2 position) {
    engine::RectTransform* rect = AddRect(parent, std::move(name), {420, 130}, position);
    // In the top right corner, where an ad's close button sits, away from the game's buttons below.
    rect->SetAnchorMin({1, 1});
    rect->SetAnchorMax({1, 1});
    rect->gameObject()->AddComponent<engine::Image>()->SetColor(kButton);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->onClick.push_back(engine::Callback<void()>::bind<Handler>(ad));
    AddText(rect->gameObject(), "Caption", std::move(caption), 56, {420, 130}, {});
    return rect->gameObject();
}

}  // namespace

DesktopTestAd* DesktopTestAd::Open(Definition definition) {
    // The refused definition is dropped and its onClosed is never called, so a caller has to look
    // at IsOpen() first.
    if (IsOpen()) return nullptr;
    engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("DesktopTestAd");
    root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    engine::Object::DontDestroyOnLoad(root);
    auto* ad = root->AddComponent<DesktopTestAd>();
    ad->m_definition = std::move(definition);
    // A full-screen ad stops the game behind it, as the SDK's own activity does on a phone.
    ad->m_foundTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    // Set before Build, whose first Refresh can already close the ad, for example with an
    // auto-close delay of 0. Set afterwards, it would name an ad that has closed.
    s_open = ad;
    ad->Build();
    return ad;
}

void DesktopTestAd::Build() {
    engine::GameObject* root = gameObject();
    // A zero size with anchors at opposite corners stretches the backdrop to its parent's full
    // size.
    engine::RectTransform* backdrop = AddRect(root, "Backdrop", {}, {});
    backdrop->SetAnchorMin({0, 0});
    backdrop->SetAnchorMax({1, 1});
    // A raycast target over the whole screen: nothing of the game below takes a tap while the ad shows.
    backdrop->gameObject()->AddComponent<engine::Image>()->SetColor(kBackdrop);
    AddText(root, "Title", m_definition.title, 120, {1000, 200}, {0, 420}, kMark);
    AddText(root, "Notice", "Desktop stand-in of the ads SDK\nno real ad is shown", 44, {1000, 160},
            {0, 240});
    AddText(root, "Placement", "Placement: " + m_definition.placement, 44, {1000, 80}, {0, 120});
    m_countdown = AddText(root, "Countdown", {}, 64, {1000, 120}, {0, -60});
    // Both buttons share one place because Refresh keeps exactly one of them active. Build must
    // create them and the countdown before it calls Refresh.
    m_skip = AddButton<&DesktopTestAd::Skip>(this, root, "Btn_Skip", "Skip (no reward)", {-270, -120});
    m_close = AddButton<&DesktopTestAd::CloseWatched>(this, root, "Btn_Close", "Close", {-270, -120});
    Refresh();
}

void DesktopTestAd::Update() {
    if (m_closed) return;
    // Unscaled time is needed because the ad has set the time scale to 0; scaled time would never
    // move the countdown.
    m_elapsed += engine::Time::unscaledDeltaTime();
    Refresh();
}

void DesktopTestAd::Refresh() {
    const bool watched = m_elapsed >= m_definition.countdownSeconds;
    // Rounded up so the text never shows 0 while the reward is still pending: with a countdown of
    // 5 and 1.2 elapsed, 3.8 is left and it reads 4 s.
    const int left = static_cast<int>(std::ceil(m_definition.countdownSeconds - m_elapsed));
    m_countdown->SetText(watched ? "Reward earned" : "Reward in " + std::to_string(left) + " s");
    m_skip->SetActive(!watched);
    m_close->SetActive(watched);
    const bool headless = engine::RenderOutput::Main().backend() == nullptr;
    // A delay of 0 or more decides alone, with or without a window. With a countdown of 5, a delay
    // of 2 closes the ad unwatched and a delay of 8 closes it watched. Without a delay, only a run
    // with no render backend closes by itself, once watched.
    if (m_definition.autoCloseSeconds >= 0 ? m_elapsed >= m_definition.autoCloseSeconds : headless && watched)
        Close(watched);
}

void DesktopTestAd::Skip() {
    Close(false);
}

void DesktopTestAd::CloseWatched() {
    Close(m_elapsed >= m_definition.countdownSeconds);
}

void DesktopTestAd::Close(bool watched) {
    // Lets only the first close count, so the time scale is restored and the callback called just
    // once.
    if (m_closed) return;
    m_closed = true;
    engine::Time::SetTimeScale(m_foundTimeScale);
    engine::Object::Destroy(gameObject());
    // Must come before the callback, which asks IsOpen() to decide whether the next ad is ready.
    // The callback may be empty, and calling an empty std::function would throw.
    s_open = nullptr;
    if (m_definition.onClosed) m_definition.onClosed(watched);
}

}  // namespace zumzum
