#pragma once
// Source templates for a new panel of the project's panel pattern: a class made from the object template of
// its own name in the window layer, initialised by SetInit, whose string-event listeners form the group
// class name + "EventGroup" (removed as a group when it is destroyed), and which closes with sound 1 and the
// standard panel close. The class is declared in one header and its members are written in three sources,
// each starting with the same head: creation, event group, close button.
#include <string>
#include <string_view>
#include <vector>

namespace zumzum {

class ScriptTemplates {
  public:
    using Lines = std::vector<std::string>;

    /// name.h: the class declaration.
    static Lines WriteDemoCSScriptHeader(std::string_view name);
    /// The head every member source starts with.
    static Lines CSPathOne(std::string_view name);
    /// name.cpp: Create and SetInit.
    static Lines WriteDemoCSScriptMain(std::string_view name);
    /// nameEvent.cpp: the event group with its placeholder listener.
    static Lines WriteDemoCSScriptEvent(std::string_view name);
    /// nameBtn.cpp: the close button.
    static Lines WriteDemoCSScriptBtn(std::string_view name);
    /// Whether name can be a class and file name (an identifier of letters, digits and "_").
    static bool IsClassName(std::string_view name);
};

}  // namespace zumzum
