#pragma once
// A real-time accumulator: while the component exists it adds each frame's unscaled seconds to time().
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zumzum {

class SystemTime : public engine::Behaviour {
  public:
    static inline double m_time = 0;
    static inline int m_timestamp = 0;

    /// The component that started last, null before any did or once it is destroyed.
    static SystemTime* Instance() { return _instance.Get(); }
    /// Seconds accumulated (or last set).
    static double time() { return m_time; }
    /// Sets the seconds and the whole-second stamp (truncated toward zero, held within the int range).
    static void SetTime(double value);
    /// The stamp plus the whole unscaled seconds since the application started (held within the int
    /// range).
    static int TrueTime();

  protected:
    void Start() override { _instance = this; }
    void Update() override;

  private:
    static inline engine::Ref<SystemTime> _instance;
};

}  // namespace zumzum
