#pragma once
// The launch's records, each to analytics and attribution, then its developer line. The launch passes the
// stored flags it reads; this layer does not read the player data.
namespace zumzum {

class LogEventLogin {
  public:
    LogEventLogin() = delete;

    /// "Start_Login": FirstBegin, IsNew.
    static void Start_Login(bool firstBegin, bool isNew);
    /// "Start_Begin_Game": IsNew.
    static void Start_Begin_Game(bool isNew);
    /// "LoginDaily_Firstday": day (the game day).
    static void LoginDaily_Firstday(int day);
};

}  // namespace zumzum
