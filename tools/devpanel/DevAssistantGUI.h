#pragma once
// The hidden developer panel: drawn with the immediate-mode GUI over everything, a grid of 4 x 42 cells over
// the whole screen, a row of eight tabs at the top and the buttons, text inputs or read-only rows of the one
// open tab under it. Escape, Return, Space, Break and Menu show and hide it. The tabs' commands reach
// straight into the player data, the clock, the time scale and the battle.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/gui/Gui.h"
#include "foundation/core/MyVivent.h"

namespace zumzum {

class GameCtrl;

class DevAssistantGUI : public MyVivent {
  public:
    using StringDelegate = std::function<void(const std::string&)>;
    using Action = std::function<void()>;

    /// The remembered inputs' file in the data folder: pairs of lines, a text field's cell index and its
    /// text.
    static constexpr std::string_view kInputsFile = "dicString";

    static constexpr int HorizontalCount = 4;
    static constexpr int VerticalCount = 42;

    /// The panel draws only while true.
    bool isShow = true;
    /// The text of every input field, keyed by the decimal text of its cell index, in the order first met.
    engine::OrderedMap<std::string, std::string> dicString;
    /// The last measured frames per second.
    float m_FPS = 0;

    /// One draw pass: the tabs, then the open tab's section.
    void OnGUI(engine::Gui& gui);
    /// Whether tab t is open.
    bool GetEnable(int t) const;
    /// The tab click: flips tab t and closes every other one.
    void SwitchEnable(int t);

    /// Cell i and the wide box that starts at cell i (pixels, origin top-left, y down).
    engine::Rect getPos(int i) const;
    engine::Rect getPos2(int i) const;
    /// Sizes of the texts of tabs, buttons and inputs, and of label rows.
    int FontSize() const { return fontStyle.fontSize; }
    int FontSize2() const { return fontStyle2.fontSize; }

  protected:
    void OnStart() override;
    void Update() override;

  private:
    void ButtonSwitch(const Action& action, std::string_view text);
    void Button(const Action& action, std::string_view text);
    void MyLabel(std::string_view text);
    void MyInput(const StringDelegate& callback, std::string_view caption);
    int TopInset() const;
    /// The battle's controller, or null with a console line when no battle runs.
    static GameCtrl* RunningBattle();
    void SaveInputs() const;

    // The tabs' sections, each in its own source.
    void DrawSwitches();
    void DrawSpeed();
    void DrawSkills();
    void DrawInputs();
    void DrawEquipStats();
    void DrawTalentStats();
    void DrawDevice();
    void DrawAds();

    int x = 0, y = 0, w = 0, h = 0;
    int index = 0;
    std::map<int, bool> enableList;
    engine::GuiStyle fontStyle;
    engine::GuiStyle fontStyle2;
    std::array<engine::Color, 5> colors{engine::Color::white(), engine::Color{1, 0.92f, 0.016f, 1},
                                        engine::Color{0, 1, 1, 1}, engine::Color{0, 1, 0, 1},
                                        engine::Color{1, 0.7f, 0, 1}};
    float m_UpdateShowDeltaTime = 0.5f;
    float m_LastUpdateShowTime = 0;
    int m_FrameUpdate = 0;
    /// The GUI of the pass being drawn.
    engine::Gui* m_gui = nullptr;
};

}  // namespace zumzum
