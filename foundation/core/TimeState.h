#pragma once
// A cool-down gate on scaled game time: closed for a while after SetTime, open otherwise. It stays closed
// while the time scale is 0.

namespace zumzum {

class TimeState {
  public:
    float defTime = 0.1f;
    /// Scaled game time, in seconds, at which the gate opens.
    float endTime = 0;

    /// Closes the gate for duration seconds of scaled game time from now.
    void SetTime(float duration);
    /// Whether the scaled game time has reached endTime; a new gate is open.
    bool IsCan() const;
};

}  // namespace zumzum
