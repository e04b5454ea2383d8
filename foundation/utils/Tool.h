#pragma once
// A small service with a reading of the device's clock and the online-service login test.
#include <cstdint>
#include <string_view>

#include "foundation/core/Singleton.h"

namespace zumzum {

class Tool : public Singleton<Tool> {
  public:
    static constexpr std::string_view kFullTypeName = "Tool";
    static constexpr int oneDayTime = 86400;

    /// The device's local wall clock in whole seconds from 1970-01-01 00:00 (fraction cut off), minus
    /// 28800.
    int64_t getSystemTime() const;
    /// Whether no online-service login id is stored.
    bool checkWechatLogin() const;
    /// Does nothing.
    void toNextLevel() {}
};

}  // namespace zumzum
