#pragma once
// The desktop side of the Android class interface: a class answers static calls, field reads and
// construction by name; an instance answers method calls by name. Unknown names throw AndroidJavaException
// as Java would.
#include <memory>
#include <string>

#include "engine/android/AndroidValue.h"

namespace engine {

class AndroidInstance {
  public:
    virtual ~AndroidInstance() = default;
    virtual AndroidValue Call(const std::string& method, const AndroidArgs& args);
    /// What the object's toString gives; the call log writes it for an object argument.
    virtual std::string ToString() const { return "object"; }
};

class AndroidClassImpl {
  public:
    virtual ~AndroidClassImpl() = default;
    virtual AndroidValue CallStatic(const std::string& method, const AndroidArgs& args);
    virtual AndroidValue GetStatic(const std::string& field);
    /// A new instance from constructor arguments.
    virtual std::shared_ptr<AndroidInstance> Construct(const AndroidArgs& args);
};

}  // namespace engine
