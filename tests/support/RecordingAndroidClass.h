/*
 * One object plays both the Java class and the instance it hands out, so static and instance calls
 * land in the same list and draw on the same canned values. A test registers it, fills `answers`,
 * runs the code under test against the runtime, then compares `calls` with the lines it expects.
 */
#pragma once
// An Android class for tests: it hands out itself from "getInstance", records every instance call as one
// line "method(arg, ...)" (texts quoted, Java objects as Class{text}, null as null) and answers each
// method with a canned value (nothing unless told).
#include <map>
#include <string>
#include <vector>

#include "engine/android/AndroidInstance.h"
#include "engine/android/AndroidRuntime.h"

namespace zumzum::test {

// Must be owned by a shared_ptr, as `Register` arranges: `shared_from_this` throws
// std::bad_weak_ptr on an object built on the stack.
class RecordingAndroidClass final : public engine::AndroidClassImpl,
                                    public engine::AndroidInstance,
                                    public std::enable_shared_from_this<RecordingAndroidClass> {
  public:
    /// Registers a new recording class under the name in the running engine.
    static std::shared_ptr<RecordingAndroidClass> Register(const std::string& className) {
        auto recording = std::make_shared<RecordingAndroidClass>(className);
        engine::AndroidRuntime::Main().RegisterClass(className, recording);
        return recording;
    }
    explicit RecordingAndroidClass(std::string className) : m_className(std::move(className)) {}

    engine::AndroidValue CallStatic(const std::string& method, const engine::AndroidArgs& args) override {
        // Only the call without arguments counts as the singleton lookup. It raises the counter
        // and leaves no line in `calls`; with arguments it is recorded like other static methods.
        if (method == "getInstance" && args.empty()) {
            ++instancesAsked;
            return engine::AndroidJavaObject(m_className, shared_from_this());
        }
        calls.push_back("static " + Line(method, args));
        return Answer(method);
    }
    engine::AndroidValue Call(const std::string& method, const engine::AndroidArgs& args) override {
        calls.push_back(Line(method, args));
        return Answer(method);
    }

    // For example, method "show" with the text a, true and the int 3 gives `show("a", true, 3)`;
    // no arguments give `show()`.
    static std::string Line(const std::string& method, const engine::AndroidArgs& args) {
        std::string line = method + "(";
        for (size_t i = 0; i < args.size(); ++i) {
            if (i > 0) line += ", ";
            line += std::visit(
                [](const auto& value) -> std::string {
                    using V = std::decay_t<decltype(value)>;
                    // The bool branch has to come before the numeric fallback, where
                    // std::to_string would turn true into "1".
                    if constexpr (std::is_same_v<V, std::monostate>)
                        return "null";
                    else if constexpr (std::is_same_v<V, std::string>)
                        return "\"" + value + "\"";
                    else if constexpr (std::is_same_v<V, bool>)
                        return value ? "true" : "false";
                    else if constexpr (std::is_same_v<V, engine::AndroidJavaObject>)
                        return value.IsNull() ? "null"
                                              : value.ClassName() + "{" + value.Instance()->ToString() + "}";
                    else
                        return std::to_string(value);
                },
                args[i]);
        }
        return line + ")";
    }

    std::vector<std::string> calls;
    // Keyed by the method name alone: a static and an instance method of one name share their
    // answer, whatever the arguments.
    std::map<std::string, engine::AndroidValue> answers;
    int instancesAsked = 0;

  private:
    engine::AndroidValue Answer(const std::string& method) const {
        // A lookup with `find` leaves the map unchanged when a method has no answer, which
        // `operator[]` would not.
        auto it = answers.find(method);
        return it == answers.end() ? engine::AndroidValue{} : it->second;
    }
    std::string m_className;
};

}  // namespace zumzum::test
