/*
 * Supplies the fallbacks of the class interface: each one throws, so an override handles the names
 * it knows and passes the rest on to the base method to get Java's error.
 */
#include "engine/android/AndroidInstance.h"

namespace engine {

AndroidValue AndroidInstance::Call(const std::string& method, const AndroidArgs&) {
    throw AndroidJavaException("java.lang.NoSuchMethodError: " + method);
}

AndroidValue AndroidClassImpl::CallStatic(const std::string& method, const AndroidArgs&) {
    throw AndroidJavaException("java.lang.NoSuchMethodError: " + method);
}

AndroidValue AndroidClassImpl::GetStatic(const std::string& field) {
    throw AndroidJavaException("java.lang.NoSuchFieldError: " + field);
}

std::shared_ptr<AndroidInstance> AndroidClassImpl::Construct(const AndroidArgs&) {
    throw AndroidJavaException("java.lang.InstantiationException");
}

}  // namespace engine
