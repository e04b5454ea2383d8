/*
 * Builds the text of a panel class as lists of lines, one list for its header and one for each of
 * three sources. Every line goes through the same "{0}" substitution. The three sources start from
 * the shared head of CSPathOne, which opens the namespace, and each closes it in its own last
 * line. The lists depend on each other: a member declared in the header text needs its definition
 * in exactly one of the sources, with the same signature.
 */
#include "tools/assettool/ScriptTemplates.h"

#include <cctype>

namespace zumzum {
namespace {
// Every "{0}" of the line replaced by the name.
std::string WithName(std::string_view line, std::string_view name) {
    std::string text;
    for (size_t start = 0;;) {
        // The search runs over the template line, not over the text built so far, so a "{0}"
        // inside the name would not be expanded again. With the name Shop, "{0}* {0}::Create()"
        // becomes "Shop* Shop::Create()".
        const size_t hit = line.find("{0}", start);
        // Without a further hit the count is npos, and substr then takes the rest of the line.
        text.append(line.substr(start, hit == std::string_view::npos ? hit : hit - start));
        if (hit == std::string_view::npos) return text;
        text.append(name);
        start = hit + 3;
    }
}

// The head comes in already filled and is not substituted again; the new lines are appended after
// it.
ScriptTemplates::Lines Filled(std::initializer_list<std::string_view> lines, std::string_view name,
                              ScriptTemplates::Lines head = {}) {
    for (std::string_view line : lines)
        head.push_back(WithName(line, name));
    return head;
}
}  // namespace

// kClassName has to stay equal to the class name, since the generated Create passes it to
// InstanceStamplet to make the object.
ScriptTemplates::Lines ScriptTemplates::WriteDemoCSScriptHeader(std::string_view name) {
    return Filled({"#pragma once",
                   "#include <any>",
                   "#include <string>",
                   "#include <string_view>",
                   "",
                   "#include \"foundation/core/MyVivent.h\"",
                   "",
                   "namespace zumzum {",
                   "",
                   "class {0} : public MyVivent",
                   "{",
                   "  public:",
                   "    static constexpr std::string_view kClassName = \"{0}\";",
                   "    static const std::string EventGroup;//消息组",
                   "    static const std::string EventXxx;//消息",
                   "",
                   "    static {0}* Create();",
                   "    void SetInit();",
                   "    void Btn_Close();//关闭",
                   "    void OnEventXxx(const std::any& obj);",
                   "",
                   "  protected:",
                   "    void RegistEvent() override;//注册消息",
                   "    void RemoveEvent() override;//移除消息",
                   "};",
                   "",
                   "}  // namespace zumzum"},
                  name);
}

// Ends with the namespace still open, so a source built on it has to supply the closing brace.
ScriptTemplates::Lines ScriptTemplates::CSPathOne(std::string_view name) {
    return Filled(
        {"#include \"{0}.h\"", "", "#include \"SoundInfo.gen.h\"",
         "#include \"foundation/events/DispathMethod.h\"", "#include \"foundation/utils/Commonfun.h\"",
         "#include \"ui/widgets/LayerControl.h\"", "", "namespace zumzum {"},
        name);
}

ScriptTemplates::Lines ScriptTemplates::WriteDemoCSScriptMain(std::string_view name) {
    return Filled({"", "{0}* {0}::Create()", "{",
                   "    return Commonfun::InstanceStamplet<{0}>(kClassName, LayerControl::LayerWindowUI);",
                   "}", "", "void {0}::SetInit()", "{", "}", "", "}  // namespace zumzum"},
                  name, CSPathOne(name));
}

// The name is put in front of both event strings, so panels with different names get different
// groups: Shop registers under "ShopEventGroup". Registration and removal both pass this, and
// removal names the group alone, so listeners added to the group later need no removal line of
// their own. The two adjacent literals without a comma between them form one output line.
ScriptTemplates::Lines ScriptTemplates::WriteDemoCSScriptEvent(std::string_view name) {
    return Filled({"", "const std::string {0}::EventGroup = \"{0}EventGroup\";//消息组",
                   "const std::string {0}::EventXxx = \"{0}EventXxx\";//消息", "",
                   "void {0}::RegistEvent()//注册消息", "{",
                   "    DispathMethod::registerEvent2(EventGroup, EventXxx, "
                   "DispathMethod::MethodDelgate::bind<&{0}::OnEventXxx>(this));//注册消息",
                   "}", "", "void {0}::RemoveEvent()//移除消息", "{",
                   "    DispathMethod::removeEvent2(EventGroup, this);//移除消息组", "}", "",
                   "void {0}::OnEventXxx(const std::any& /*obj*/)", "{", "}", "", "}  // namespace zumzum"},
                  name, CSPathOne(name));
}

ScriptTemplates::Lines ScriptTemplates::WriteDemoCSScriptBtn(std::string_view name) {
    return Filled({"", "void {0}::Btn_Close()//关闭", "{", "    Commonfun::PlayAudio(1);;",
                   "    PanelClose();", "}", "", "}  // namespace zumzum"},
                  name, CSPathOne(name));
}

bool ScriptTemplates::IsClassName(std::string_view name) {
    // The empty test has to come first, because front() on an empty view is undefined. A leading
    // digit is refused here, the other characters below: "Shop_2" passes, "2Shop" and "Shop-2" do
    // not.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front()))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

}  // namespace zumzum
