#pragma once
// The developer panel's hidden opener: a left and a right button take a four-tap code, a close button
// toggles; it posts "DeveloperModelShow" and "DeveloperModelHide" on the string event bus. Taps are
// forgotten after 5 s without a tap.
#include <string_view>
#include <vector>

#include "foundation/core/MyVivent.h"

namespace zumzum {

class DeveloperModel : public MyVivent {
  public:
    static constexpr std::string_view kClassName = "DeveloperModel";
    static constexpr std::string_view Hide = "DeveloperModelHide";
    static constexpr std::string_view Show = "DeveloperModelShow";
    /// Seconds without a tap after which the entered taps are forgotten.
    static constexpr float kForgetSeconds = 5;

    /// The tap code: 0 the left button, 1 the right one.
    std::vector<int> key;
    /// The taps entered so far.
    std::vector<int> inputKey;
    /// Unscaled time of the last tap.
    float m_clearTime = 0;
    /// True when the process starts; the first matching code clears it without posting.
    static inline bool isLoading = true;
    /// Whether the panel is taken as shown.
    bool state = false;

    void OnLeft();
    void OnRight();
    void OnClose();
    /// Whether the entered taps are the code.
    bool Cheak() const { return inputKey == key; }

  protected:
    void OnAwake() override;
    void Update() override;

  private:
    void Tap(int side);
};

/// A legend of the developer shortcuts' captions; nothing reads them.
class DevAssistant : public engine::Behaviour {
  public:
    std::string F1 = "1倍速", F2 = "2倍速", F3 = "4倍速", F4 = "8倍速", F5 = "0.5倍速", F6 = "0.2倍速",
                F7 = "0.1倍速", F9 = "0.01倍速", F10, F11, F12;
    std::string Q = "设置到100关", W = "时间对应天测试", E = "整点活动次数 -1 ", R = "整点活动次数 +1";
    std::string Alpha1 = "观看视频-1", Alpha2 = "观看视频+1", Alpha3 = "当日通关次数-1",
                Alpha4 = "当日通关次数+1", Alpha5 = "签到次数-1", Alpha6 = "签到次数+1",
                Alpha7 = "时间+ 1小时", Alpha8 = "时间- 1小时", Alpha9 = "转盘次数 -1",
                Alpha0 = "转盘次数 +1";
};

}  // namespace zumzum
