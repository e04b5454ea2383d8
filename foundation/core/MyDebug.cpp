/*
 * Wraps text in rich-text tags and hands it to the engine log. The colour methods go through
 * LogColoured and then Log, so isLog gates them in one place, while LogWarning bypasses the switch
 * and LogError drops its text.
 */
#include "foundation/core/MyDebug.h"

#include "engine/core/Log.h"

namespace zumzum {
namespace {
// The text is an argument of the colour tag, never a format, so braces in it pass unchanged.
void LogColoured(std::string_view colour, std::string_view s) {
    std::string line = "<color=";
    line.append(colour).append(">").append(s).append("</color>");
    // Log puts the bold tag outside the colour tag; with isLog off the finished line is dropped
    // there.
    MyDebug::Log(line);
}
}  // namespace

void MyDebug::Log(std::string_view s) {
    if (!isLog) return;
    std::string line = "<b>";
    line.append(s).append("</b>");
    engine::Log::Info(line);
}

void MyDebug::LogError(std::string_view) {}

void MyDebug::LogWarning(std::string_view s) {
    std::string line = "OrvaneEngine.Debug:Log(Object)--";
    line.append(s);
    engine::Log::Warning(line);
}

void MyDebug::LogYellow(std::string_view s) {
    LogColoured("yellow", s);
}
void MyDebug::LogBlue(std::string_view s) {
    LogColoured("blue", s);
}
void MyDebug::LogBrown(std::string_view s) {
    LogColoured("brown", s);
}
void MyDebug::LogDarkblue(std::string_view s) {
    LogColoured("darkblue", s);
}
void MyDebug::LogGreen(std::string_view s) {
    LogColoured("#00ff00", s);
}
void MyDebug::LogRed(std::string_view s) {
    LogColoured("#DD0000", s);
}
void MyDebug::LogViolet(std::string_view s) {
    LogColoured("#EE82EE", s);
}
void MyDebug::LogOrange(std::string_view s) {
    LogColoured("#FFA500", s);
}
// Takes text that LogCyan has already streamed, so that conversion runs even while isLog is off.
void MyDebug::LogCyanText(std::string_view s) {
    LogColoured("#00FFFF", s);
}

}  // namespace zumzum
