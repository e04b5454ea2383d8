#pragma once
// The project's switchable logger: developer lines reach the platform log only while isLog is on.
#include <sstream>
#include <string>
#include <string_view>

namespace zumzum {

class MyDebug {
  public:
    /// Off at start; only the developer panel's log viewer turns it on.
    static inline bool isLog = false;

    /// "<b>" + s + "</b>" as an information line, while isLog is on.
    static void Log(std::string_view s);
    /// Does nothing: conversion failures reported here are silent by design.
    static void LogError(std::string_view s);
    /// Always written, whatever isLog says.
    static void LogWarning(std::string_view s);
    static void LogYellow(std::string_view s);
    static void LogBlue(std::string_view s);
    static void LogBrown(std::string_view s);
    static void LogDarkblue(std::string_view s);
    static void LogGreen(std::string_view s);
    static void LogRed(std::string_view s);
    static void LogViolet(std::string_view s);
    static void LogOrange(std::string_view s);
    /// Any streamable value in its text form (numbers in decimal).
    template <class T>
    static void LogCyan(const T& value) {
        std::ostringstream text;
        text << value;
        LogCyanText(text.str());
    }

  private:
    static void LogCyanText(std::string_view s);
};

}  // namespace zumzum
