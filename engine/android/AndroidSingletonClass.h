#pragma once
// The usual shape of an SDK class: a static "getInstance" that hands out its one instance, and instance
// methods by name, each registered with a handler. An unregistered method throws as Java would.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/android/AndroidInstance.h"

namespace engine {

class AndroidSingletonClass : public AndroidClassImpl,
                              public AndroidInstance,
                              public std::enable_shared_from_this<AndroidSingletonClass> {
  public:
    using Method = std::function<AndroidValue(const AndroidArgs& args)>;

    /// className is what getInstance's object reports as its class.
    explicit AndroidSingletonClass(std::string className) : m_className(std::move(className)) {}

    AndroidValue CallStatic(const std::string& method, const AndroidArgs& args) override;
    AndroidValue Call(const std::string& method, const AndroidArgs& args) override;
    std::string ToString() const override { return m_className; }

  protected:
    /// Registers (or replaces) the handler of an instance method.
    void On(std::string method, Method handler) { m_methods[std::move(method)] = std::move(handler); }

  private:
    std::string m_className;
    std::map<std::string, Method, std::less<>> m_methods;
};

}  // namespace engine
