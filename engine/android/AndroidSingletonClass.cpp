/*
 * Lets one object serve as both the class and its only instance: getInstance wraps
 * shared_from_this, so the object must be owned by a shared_ptr, and later instance calls reach
 * the registered handlers.
 */
#include "engine/android/AndroidSingletonClass.h"

namespace engine {

AndroidValue AndroidSingletonClass::CallStatic(const std::string& method, const AndroidArgs& args) {
    if (method == "getInstance" && args.empty())
        return AndroidJavaObject(m_className, std::static_pointer_cast<AndroidInstance>(shared_from_this()));
    return AndroidClassImpl::CallStatic(method, args);
}

AndroidValue AndroidSingletonClass::Call(const std::string& method, const AndroidArgs& args) {
    auto it = m_methods.find(method);
    if (it == m_methods.end()) return AndroidInstance::Call(method, args);
    return it->second(args);
}

}  // namespace engine
