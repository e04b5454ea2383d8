#pragma once
// Drives the UI toolkit the way a player would: builds a canvas, taps and drags through the input queue
// (one frame per step), finds objects by path and reads what the player sees of them. A path names an
// object from its root ("Canvas/Overlay/PanelPause/Btn_Close"); readers find inactive objects too, so a
// hidden element can be asked whether it shows. Acting on a path that leads nowhere fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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

    /// The object at a path from a root, active or not; null when absent.
    static engine::GameObject* Object(std::string_view path) {
        if (!path.empty() && path.front() == '/') path.remove_prefix(1);
        const size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        for (engine::Scene* scene : engine::World::Current().scenes()) {
            if (scene == nullptr) continue;
            for (engine::GameObject* root : scene->GetRootGameObjects()) {
                if (root->name() != head) continue;
                if (slash == std::string_view::npos) return root;
                if (engine::Transform* t = root->transform()->Find(path.substr(slash + 1)))
                    return t->gameObject();
            }
        }
        return nullptr;
    }
    /// Taps the centre of the object's screen rectangle; fails the test when it is absent or hidden.
    static void Tap(std::string_view path) {
        if (engine::RectTransform* rect = ShownRect(path, "tap")) TapAt(rect->WorldCenter());
    }
    /// Drags from the centre of the object's screen rectangle by `by` screen pixels in `steps` moves.
    static void DragBy(std::string_view path, engine::Vector2 by, int steps = 5) {
        if (engine::RectTransform* rect = ShownRect(path, "drag")) {
            const engine::Vector2 from = rect->WorldCenter();
            Drag(from, from + by, steps);
        }
    }

    /// Whether the object exists and is active in the hierarchy (it and all its parents active).
    static bool IsActive(std::string_view path) {
        engine::GameObject* go = Object(path);
        return go && go->activeInHierarchy();
    }
    /// The label's text as shown (markup taken out); empty when there is no label there.
    static std::string TextOf(std::string_view path) {
        auto* text = ComponentAt<engine::Text>(path);
        return text ? text->DisplayedText() : std::string();
    }
    /// The opacity the canvas groups on the object and above it give it (1 without groups, 0 when absent).
    static float AlphaOf(std::string_view path) {
        engine::GameObject* go = Object(path);
        return go ? engine::CanvasGroup::AlphaInParents(*go) : 0.0f;
    }
    /// The image's fill amount; -1 when there is no image there.
    static float FillOf(std::string_view path) {
        auto* image = ComponentAt<engine::Image>(path);
        return image ? image->fillAmount() : -1.0f;
    }
    /// The image's sprite id; empty when there is no image there.
    static std::string SpriteOf(std::string_view path) {
        auto* image = ComponentAt<engine::Image>(path);
        return image ? image->sprite() : std::string();
    }
    /// The bounds of the object's rectangle on the screen, in pixels from the bottom-left corner; empty at
    /// the origin when there is no rectangle there.
    static engine::Rect ScreenRect(std::string_view path) {
        engine::GameObject* go = Object(path);
        auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
        if (rect == nullptr) return {};
        const auto corners = rect->GetWorldCorners();
        engine::Rect bounds{corners[0].x, corners[0].y, 0, 0};
        float xMax = bounds.x, yMax = bounds.y;
        for (const engine::Vector3& corner : corners) {
            bounds.x = std::min(bounds.x, corner.x);
            bounds.y = std::min(bounds.y, corner.y);
            xMax = std::max(xMax, corner.x);
            yMax = std::max(yMax, corner.y);
        }
        bounds.width = xMax - bounds.x;
        bounds.height = yMax - bounds.y;
        return bounds;
    }

  private:
    template <class C>
    static C* ComponentAt(std::string_view path) {
        engine::GameObject* go = Object(path);
        return go ? go->GetComponent<C>() : nullptr;
    }
    static engine::RectTransform* ShownRect(std::string_view path, const char* action) {
        engine::GameObject* go = Object(path);
        if (go == nullptr || !go->activeInHierarchy()) {
            ADD_FAILURE() << "cannot " << action << " " << path << ": "
                          << (go ? "it is hidden" : "no such object");
            return nullptr;
        }
        auto* rect = go->GetComponent<engine::RectTransform>();
        if (rect == nullptr) ADD_FAILURE() << "cannot " << action << " " << path << ": it has no rectangle";
        return rect;
    }
};

}  // namespace zumzum::test
