/*
 * Keeps the registry of desktop classes and the queue of messages to scene objects. SendMessage
 * logs a message and stamps it with the current frame; DispatchInput later picks out those of
 * earlier frames and hands each to Deliver, which offers it to the receivers on the named object.
 */
#include "engine/android/AndroidRuntime.h"

#include "engine/android/AndroidMessageReceiver.h"
#include "engine/android/JsonObjectClass.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

AndroidRuntime::AndroidRuntime() {
    RegisterClass(JsonObjectClass::kClassName, std::make_shared<JsonObjectClass>());
}

AndroidRuntime& AndroidRuntime::Main() {
    return Engine::Get().Module<AndroidRuntime>();
}

void AndroidRuntime::RegisterClass(std::string className, std::shared_ptr<AndroidClassImpl> impl) {
    m_classes[std::move(className)] = std::move(impl);
}

std::shared_ptr<AndroidClassImpl> AndroidRuntime::FindClass(std::string_view className) const {
    auto it = m_classes.find(std::string(className));
    return it == m_classes.end() ? nullptr : it->second;
}

void AndroidRuntime::SendMessage(std::string objectName, std::string method, std::string text) {
    // Logged before the strings are moved into the queue, which leaves them unspecified.
    m_log.Message(objectName, method, text);
    m_pending.push_back({std::move(objectName), std::move(method), std::move(text), Time::frameCount()});
}

void AndroidRuntime::DispatchInput() {
    const long frame = Time::frameCount();
    std::vector<Message> due;
    std::vector<Message> later;
    // A message sent in frame 7 stays queued for all of frame 7 and is due from frame 8 on. The
    // queue is settled before any delivery, so a receiver may call SendMessage without disturbing
    // the loop below.
    for (Message& message : m_pending)
        (message.frame < frame ? due : later).push_back(std::move(message));
    m_pending = std::move(later);
    for (const Message& message : due) {
        // Caught per message, so one failing receiver does not cost the remaining messages their
        // delivery.
        try {
            Deliver(message);
        } catch (const std::exception& error) {
            Log::Error("android: " + message.objectName + "." + message.method + " failed: " + error.what());
        }
    }
}

void AndroidRuntime::Deliver(const Message& message) const {
    GameObject* target = GameObject::Find(message.objectName);
    if (target == nullptr) {
        Log::Warning("android: no object " + message.objectName + " for the message " + message.method);
        return;
    }
    bool taken = false;
    // ReceiveMessage stands left of the ||, so a receiver is still asked after an earlier one took
    // the message.
    for (AndroidMessageReceiver* receiver : target->GetComponents<AndroidMessageReceiver>())
        taken = receiver->ReceiveMessage(message.method, message.text) || taken;
    if (!taken) Log::Warning("android: " + message.objectName + " has no method " + message.method);
}

}  // namespace engine
