#pragma once
// The autoplay's patience with balls in flight: it runs out after so many game seconds in which the balls
// were out and the turn's combo never moved. A flight that keeps hitting pieces is left to the game's own
// rules (its recall waits for a quiet spell too), so the watchdog speaks only when those rules did not end
// a flight that stopped scoring.

namespace zumzum {

class FlightWatchdog {
  public:
    explicit FlightWatchdog(float patienceSeconds) : patience_(patienceSeconds) {}

    /// A fresh flight: at every launch and after the watchdog recalled the balls.
    void Restart();
    /// One frame of deltaSeconds game time; true when the patience ran out (the caller recalls the balls).
    bool Watch(float deltaSeconds, bool ballsOut, int comboCount);

  private:
    float patience_;
    float quiet_ = 0;
    int combo_ = 0;
};

}  // namespace zumzum
