#pragma once
// Drives the UI toolkit the way a player would: builds a canvas, taps and drags through the input queue
// (one frame per step) and finds widgets by path.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace zumzum::test {

class UiDriver {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    /// A root canvas scaled from the 1080-wide design resolution, fitted to the present screen.
    static engine::Canvas* BuildCanvas(std::string name = "Canvas") {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(std::move(name));
        go->AddComponent<engine::CanvasScaler>();
        return go->AddComponent<engine::Canvas>();
    }
    /// A UI object under parent, anchored at the parent's centre, of that size at that anchored position.
    static engine::RectTransform* AddRect(engine::Component* parent, std::string name, engine::Vector2 size,
                                          engine::Vector2 position = {}) {
        engine::GameObject* go =
            engine::GameObject::CreateWith<engine::RectTransform>(std::move(name), parent->transform());
        auto* rect = go->GetComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }
    /// The same with a widget component added, which is returned.
    template <class W>
    static W* AddWidget(engine::Component* parent, std::string name, engine::Vector2 size,
                        engine::Vector2 position = {}) {
        return AddRect(parent, std::move(name), size, position)->gameObject()->template AddComponent<W>();
    }

    /// Presses and releases at the centre of the widget's rectangle within one frame.
    static void Tap(const engine::Component& widget) {
        TapAt(widget.gameObject()->GetComponent<engine::RectTransform>()->WorldCenter());
    }
    /// Presses and releases at a screen point within one frame.
    static void TapAt(engine::Vector2 screen, int pointerId = 0) {
        engine::Input::PushPointer(engine::PointerPhase::Down, screen, pointerId);
        engine::Input::PushPointer(engine::PointerPhase::Up, screen, pointerId);
        Frame();
    }
    /// Presses at from (one frame), moves to `to` in equal steps (a frame each), releases there (one frame).
    static void Drag(engine::Vector2 from, engine::Vector2 to, int steps, int pointerId = 0) {
        engine::Input::PushPointer(engine::PointerPhase::Down, from, pointerId);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            engine::Input::PushPointer(engine::PointerPhase::Move,
                                       engine::Vector2::Lerp(from, to, static_cast<float>(i) / steps),
                                       pointerId);
            Frame();
        }
        engine::Input::PushPointer(engine::PointerPhase::Up, to, pointerId);
        Frame();
    }
    /// The widget on the active object at a path from a root ("Canvas/Panel/Btn_Close"); null when absent.
    template <class W>
    static W* Find(std::string_view path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go ? go->GetComponent<W>() : nullptr;
    }
    static void Frame() { engine::Engine::Get().Tick(kFrame); }
};

}  // namespace zumzum::test
