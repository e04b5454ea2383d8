#pragma once
// Built-in resources for the object and widget helpers: a few object templates, two materials, a picture,
// an atlas sprite and a pair-list text file; a component that counts its hooks.
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiComponentRegistration.h"
#include "foundation/resources/ResourceFixture.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum::test {

/// Counts the enable and disable hooks it gets.
struct HookProbe : engine::Behaviour {
    HookProbe() = default;
    HookProbe(const HookProbe& other) = default;
    int enables = 0;
    int disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

/// A second component type, for type mismatches.
struct OtherProbe : engine::Behaviour {};

class ObjectHelperTest : public ResourceTest {
  protected:
    static void SetUpTestSuite() {
        ResourceTest::SetUpTestSuite();
        engine::RegisterUiComponents();
        engine::ComponentRegistry::Get().Register<HookProbe>("HookProbe");
        engine::ComponentRegistry::Get().Register<OtherProbe>("OtherProbe");
    }

    void SetUp() override {
        ResourceTest::SetUp();
        Commonfun::InstanceCache.clear();
        CommonFunction::InstanceCache.clear();
        WriteIndex({{"Cell", "Stamplets", "Stamplets_Items"},
                    {"Nested", "Stamplets", "Stamplets_Items"},
                    {"Bare", "Stamplets", "Stamplets_Items"},
                    {"UI_Gray", "Materials", "Materials"},
                    {"Glow", "Materials", "Materials"},
                    {"Bg22", "Sprite", "Sprite_BG"},
                    {"SpriteAtlas_UI", "SpriteAtlas", "SpriteAtlas_UI", "SpriteAtlas_UI"},
                    {"btn_blue", "SpriteAtlas", "SpriteAtlas_UI", "SpriteAtlas_UI"}});
        WriteFolder("ResourceStamplets", "Stamplets_Items", {"Cell", "Nested", "Bare"}, "stamplets",
                    {"Items/Cell.json", "Items/Nested.json", "Items/Bare.json"});
        // Switched off, away from the origin, turned and scaled: every reset shows.
        Write("Items/Cell.json", R"({"name": "Cell", "active": false,
            "transform": {"position": [5, 6, 0], "euler": [0, 0, 30], "scale": [2, 2, 2]},
            "components": [{"type": "HookProbe"}],
            "children": [{"name": "Label", "components": [{"type": "Text", "m_Text": "cell"}]}]})");
        // A Text on an inactive child and, deeper, on an active branch.
        Write("Items/Nested.json", R"({"name": "Nested", "children": [
            {"name": "Off", "active": false, "components": [{"type": "Text", "m_Text": "off"}]},
            {"name": "On", "children": [{"name": "Deep", "components": [{"type": "Text", "m_Text": "deep"}]}]}]})");
        Write("Items/Bare.json", R"({"name": "Bare", "components": [{"type": "OtherProbe"}]})");
        WriteFolder("ResourceMaterials", "Materials", {"UI_Gray", "Glow"}, "material",
                    {"Materials/UI_Gray.json", "Materials/Glow.json"});
        Write("Materials/UI_Gray.json", R"({"flags": ["grey"]})");
        Write("Materials/Glow.json", R"({"flags": ["flowingLight"]})");
        WriteFolder("ResourceSprite", "Sprite_BG", {"Bg22"}, "images", {"Sprite_BG/Bg22.png"});
        Write("Sprite_BG/Bg22.png", "picture bytes");
        WriteFolder("ResourceSpriteAtlas", "SpriteAtlas_UI", {"SpriteAtlas_UI"}, "spriteAtlas",
                    {"Atlas/SpriteAtlas_UI.spriteatlas"});
        Write("Atlas/SpriteAtlas_UI.spriteatlas", R"({"picture": "UI.png", "sprites": [
            {"name": "btn_blue", "x": 0, "y": 0, "width": 64, "height": 32}]})");
        Write("Atlas/UI.png", "atlas picture bytes");
    }

    /// A new top-level object with a plain transform.
    static engine::GameObject* Node(const std::string& name, engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent);
    }
    /// The names of the transforms, in order.
    static std::vector<std::string> Names(const std::vector<engine::Transform*>& nodes) {
        std::vector<std::string> names;
        for (const engine::Transform* node : nodes)
            names.push_back(node->gameObject()->name());
        return names;
    }
};

}  // namespace zumzum::test
