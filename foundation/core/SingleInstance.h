#pragma once
// A plain object created on first use, under a lock; it lives for the rest of the run unless released.
#include <memory>
#include <mutex>

namespace zumzum::Utils {

template <class T>
class SingleInstance {
  public:
    /// The same as GetInstance.
    static T* instance() { return GetInstance(); }
    /// The single T, made with its parameterless constructor on first use. An exception from the
    /// constructor reaches the caller and leaves no instance.
    static T* GetInstance() {
        std::lock_guard<std::mutex> hold(_lockObj);
        if (s_instance == nullptr) s_instance = std::make_unique<T>();
        return s_instance.get();
    }
    /// Frees the instance; pointers taken before are invalid and the next GetInstance makes a new one.
    static void Release() {
        std::lock_guard<std::mutex> hold(_lockObj);
        s_instance.reset();
    }

  private:
    static inline std::unique_ptr<T> s_instance;
    static inline std::mutex _lockObj;
};

}  // namespace zumzum::Utils
