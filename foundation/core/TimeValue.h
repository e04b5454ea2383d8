#pragma once
// A value that holds for 3 seconds of unscaled time after it was set; later reads give 100.

namespace zumzum {

class TimeValue {
  public:
    static inline double _GPSAcc = 0;
    /// Unscaled time, in seconds, of the last set.
    static inline float _GPSAccTiming = 0;

    /// The value set last, while less than 3 unscaled seconds have passed since; 100 afterwards.
    static double GPSAcc();
    /// Stores the value and the current unscaled time.
    static void SetGPSAcc(double value);
};

}  // namespace zumzum
