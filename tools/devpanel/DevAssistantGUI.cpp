/*
 * Draws the developer panel anew in each pass and handles its clicks while drawing. OnStart fixes
 * the cell sizes and text styles, loads the remembered inputs and then registers OnGUI. Within a
 * pass the drawing helpers share m_gui and the running position index, which each helper advances,
 * so the order of the calls is the layout. Clicking a tab changes enableList, which decides the
 * section drawn after the tab row.
 */
#include "tools/devpanel/DevAssistantGUI.h"

#include "engine/device/Screen.h"
#include "engine/gui/GuiPass.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};

engine::GuiStyle Style(int fontSize, engine::TextAnchor alignment) {
    return {engine::Color::white(), fontSize, true, alignment};
}

// The style is taken by value, so the shared fontStyle keeps its own colour.
engine::GuiStyle Tinted(engine::GuiStyle style, engine::Color color) {
    style.color = color;
    return style;
}
}  // namespace

void DevAssistantGUI::OnStart() {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    // Sizes are taken once, at start. A screen 1080 wide gives cells 270 apart and 266 wide,
    // leaving a gap of 4 pixels.
    x = width / HorizontalCount;
    y = height / VerticalCount;
    w = x - 4;
    h = y - 4;
    // Text scales with the screen width: 28 at 1080, 14 at 540.
    fontStyle = Style(width * 28 / 1080, engine::TextAnchor::MiddleCenter);
    fontStyle2 = Style(width * 32 / 1080, engine::TextAnchor::MiddleLeft);
    const std::vector<std::string> lines = Commonfun::Static_ReadTxtFormOrvane(kInputsFile);
    // Pairs of lines; an odd last line has no text and is left out.
    for (size_t i = 0; i + 1 < lines.size(); i += 2)
        dicString.Set(lines[i], lines[i + 1]);
    // Registered last, because a pass needs the sizes, styles and texts set above.
    engine::GuiPass::Main().Add(this, [this](engine::Gui& gui) { OnGUI(gui); });
}

void DevAssistantGUI::Update() {
    using engine::Input;
    using engine::KeyCode;
    for (KeyCode key : {KeyCode::Escape, KeyCode::Return, KeyCode::Space, KeyCode::Break, KeyCode::Menu})
        if (Input::GetKeyDown(key)) {
            isShow = !isShow;
            // Two of these keys in the same frame must flip the panel once, not twice.
            break;
        }
    ++m_FrameUpdate;
    const float now = engine::Time::realtimeSinceStartup();
    if (now - m_LastUpdateShowTime >= m_UpdateShowDeltaTime) {
        // Divides by the time that really passed, not by the nominal interval: 30 frames in 0.5
        // seconds give 60. Frames are counted while the panel is hidden too.
        m_FPS = static_cast<float>(m_FrameUpdate) / (now - m_LastUpdateShowTime);
        m_FrameUpdate = 0;
        m_LastUpdateShowTime = now;
    }
}

void DevAssistantGUI::OnGUI(engine::Gui& gui) {
    if (!isShow) return;
    // The drawing helpers use m_gui without a check, so they may run only between here and the
    // reset at the end.
    m_gui = &gui;
    index = 0;
    // The numbers are the tab keys used below, and the list order is the order on screen; the two
    // differ.
    const std::pair<const char*, int> tabs[] = {{"开关", 1}, {"速度", 4}, {"装备", 2}, {"天赋", 3},
                                                {"Log", 5},  {"输入", 6}, {"技能", 7}, {"广告", 8}};
    // A click takes effect inside this loop, so the section chosen below already follows the new
    // tab.
    for (const auto& [label, tab] : tabs)
        ButtonSwitch([this, tab] { SwitchEnable(tab); }, label);
    index = 1;
    // Sections of buttons and inputs start at the first cell of grid row 1, those of labels at row 1.
    if (GetEnable(8)) DrawAds();
    // The comma keeps the position change and the draw in one statement under the if. Index 4 is a
    // cell number here, the first cell of row 1, while label sections read index as a row.
    if (GetEnable(6)) index = HorizontalCount, DrawInputs();
    if (GetEnable(1)) index = HorizontalCount, DrawSwitches();
    if (GetEnable(2)) DrawEquipStats();
    if (GetEnable(3)) DrawTalentStats();
    if (GetEnable(4)) index = HorizontalCount, DrawSpeed();
    if (GetEnable(5)) DrawDevice();
    if (GetEnable(7)) index = HorizontalCount, DrawSkills();
    m_gui = nullptr;
}

bool DevAssistantGUI::GetEnable(int t) const {
    // find is used because [] would add an entry for a tab never clicked, and cannot be called in
    // a const method.
    auto it = enableList.find(t);
    return it != enableList.end() && it->second;
}

void DevAssistantGUI::SwitchEnable(int t) {
    // Noted before the loop, which already flips a known tab; opening it regardless would undo a
    // closing click. Clicking 4, 2, 2 opens 4, then 2 in its place, then leaves none open.
    const bool known = enableList.count(t) != 0;
    for (auto& [tab, open] : enableList)
        open = tab == t ? !open : false;
    if (!known) enableList[t] = true;
}

int DevAssistantGUI::TopInset() const {
    const engine::Rect safe = engine::Screen::safeArea();
    // Safe area heights count up from the bottom, so yMax is its upper edge: height 2400 with yMax
    // 2300 gives an inset of 100.
    return static_cast<int>(static_cast<float>(engine::Screen::height()) - safe.yMax());
}

engine::Rect DevAssistantGUI::getPos(int i) const {
    // The column is i % 4 and the row i / 4, so the 4 must match HorizontalCount. Cell 6 is column
    // 2 of row 1.
    return {static_cast<float>(x * (i % 4)), static_cast<float>(i / 4 * y + TopInset()),
            static_cast<float>(w), static_cast<float>(h)};
}

engine::Rect DevAssistantGUI::getPos2(int i) const {
    engine::Rect box = getPos(i);
    box.x = 0.1f * static_cast<float>(w) + box.x;
    box.width = 2.8f * static_cast<float>(w);
    return box;
}

void DevAssistantGUI::ButtonSwitch(const Action& action, std::string_view text) {
    // Tabs are half a cell apart, which fits eight of them across the four columns; with x = 270,
    // tab 3 starts at 405.
    const engine::Rect area{static_cast<float>(index * x / 2), static_cast<float>(TopInset()),
                            static_cast<float>(w) / 2.5f, static_cast<float>(h)};
    if (m_gui->Button(area, "", kYellow, fontStyle)) action();
    m_gui->Label(area, text, Tinted(fontStyle, kYellow));
    ++index;
}

void DevAssistantGUI::Button(const Action& action, std::string_view text) {
    const engine::Rect area = getPos(index);
    if (m_gui->Button(area, "", engine::Color::white(), fontStyle)) action();
    m_gui->Label(area, text, Tinted(fontStyle, colors[index % 5]));
    ++index;
}

void DevAssistantGUI::MyLabel(std::string_view text) {
    // Here index counts whole rows, not cells, so a section cannot mix labels with buttons without
    // setting index again.
    const engine::Rect area{0, static_cast<float>(index * y + TopInset()),
                            static_cast<float>(engine::Screen::width() - 4), static_cast<float>(h)};
    const engine::Color tint = colors[index % 5];
    // The button serves as the row's background; its click result is ignored.
    m_gui->Button(area, "", tint, fontStyle2);
    m_gui->Label(area, "   " + std::string(text), fontStyle2);
    ++index;
}

// Takes four cells: the box reaches from k across the next two, the field sits at k + 1, and the
// button with its caption at k + 3. Starting at a multiple of 4 keeps it all in one row.
void DevAssistantGUI::MyInput(const StringDelegate& callback, std::string_view caption) {
    const int k = index;
    m_gui->Box(getPos2(k), engine::Color::white());
    index = k + 1;
    // The key comes from the position, so the first input of a section starting at cell 4 uses
    // "5". Moving or inserting inputs makes them pick up each other's remembered texts.
    const std::string key = std::to_string(k + 1);
    // [] adds the entry when the field is first drawn, and the text field then edits the stored
    // text in place.
    std::string& text = dicString[key];
    m_gui->TextField(getPos(k + 1), text, fontStyle);
    index = k + 2;
    if (m_gui->Button(getPos(k + 3), "", engine::Color::white(), fontStyle)) {
        // Saves the texts of all fields, before the callback runs; edits without a click stay in
        // memory.
        SaveInputs();
        // A copy: the callback may change the fields.
        callback(std::string(text));
    }
    index = k + 3;
    m_gui->Label(getPos(k + 3), caption, Tinted(fontStyle, colors[(k + 3) % 5]));
    index = k + 4;
}

void DevAssistantGUI::SaveInputs() const {
    std::vector<std::string> lines;
    // Key first, then text: OnStart reads the lines back in these pairs.
    for (const auto& [key, text] : dicString) {
        lines.push_back(key);
        lines.push_back(text);
    }
    Commonfun::Static_SaveTxtFormOrvane(kInputsFile, lines);
}

}  // namespace zumzum
