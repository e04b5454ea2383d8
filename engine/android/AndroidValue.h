#pragma once
// What crosses the Android class interface: null, a boolean, a number, a text or a Java object. Arguments
// are passed in order as a list of values; results come back as one value read as the caller's type.
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class AndroidInstance;

/// A handle on one Java object; the null handle stands for Java's null.
class AndroidJavaObject {
  public:
    AndroidJavaObject() = default;
    /// Wraps an instance made by a desktop class; className names its Java class.
    AndroidJavaObject(std::string className, std::shared_ptr<AndroidInstance> instance)
        : m_className(std::move(className)), m_instance(std::move(instance)) {}

    bool IsNull() const { return m_instance == nullptr; }
    const std::string& ClassName() const { return m_className; }
    const std::shared_ptr<AndroidInstance>& Instance() const { return m_instance; }

  private:
    std::string m_className;
    std::shared_ptr<AndroidInstance> m_instance;
};

using AndroidValue =
    std::variant<std::monostate, bool, int, long long, double, std::string, AndroidJavaObject>;
using AndroidArgs = std::vector<AndroidValue>;

/// A Java exception thrown by a desktop implementation ("java.lang.NoSuchMethodError: ...").
class AndroidJavaException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
