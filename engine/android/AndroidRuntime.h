#pragma once
// The desktop Android runtime: the classes that answer by full name, the call log, and the messages sent
// back to named scene objects. A message is never delivered inside the call that sends it: it waits for
// the input phase of a later frame. Lives with the engine, so Engine::Reset forgets every class but the
// built-in "org.json.JSONObject".
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/android/AndroidCallLog.h"
#include "engine/android/AndroidInstance.h"
#include "engine/time/Engine.h"

namespace engine {

class AndroidRuntime final : public EngineModule {
  public:
    AndroidRuntime();

    /// The runtime of the running engine.
    static AndroidRuntime& Main();

    /// Makes `impl` answer for the class; a later registration of the name replaces it.
    void RegisterClass(std::string className, std::shared_ptr<AndroidClassImpl> impl);
    /// The class registered under the name, or null.
    std::shared_ptr<AndroidClassImpl> FindClass(std::string_view className) const;

    /// Queues a message to the scene object named objectName (logged now, delivered in a later frame).
    void SendMessage(std::string objectName, std::string method, std::string text);
    /// Messages waiting for their frame.
    size_t PendingMessages() const { return m_pending.size(); }

    AndroidCallLog& CallLog() { return m_log; }

    /// Delivers the messages sent before this frame, in the order sent.
    void DispatchInput() override;

  private:
    struct Message {
        std::string objectName;
        std::string method;
        std::string text;
        long frame;
    };
    void Deliver(const Message& message) const;

    std::unordered_map<std::string, std::shared_ptr<AndroidClassImpl>> m_classes;
    std::vector<Message> m_pending;
    AndroidCallLog m_log;
};

}  // namespace engine
