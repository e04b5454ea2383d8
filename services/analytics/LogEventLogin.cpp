/*
 * Sends the launch records through the shared LogEvent builder, each chain being completed before
 * SendWithLine sends it and writes its line.
 */
#include "services/analytics/LogEventLogin.h"

#include "services/analytics/LogEvent.h"

namespace zumzum {
namespace {

// Expects a builder already named and filled. The name and fields are read back after Send, which
// keeps them.
void SendWithLine(LogEvent& builder) {
    builder.Send(true);
    LogEvent::DebugLog(builder.EventName(), builder.Fields());
}

}  // namespace

void LogEventLogin::Start_Login(bool firstBegin, bool isNew) {
    SendWithLine(LogEvent::I().Track("Start_Login").Add("FirstBegin", firstBegin).Add("IsNew", isNew));
}

void LogEventLogin::Start_Begin_Game(bool isNew) {
    SendWithLine(LogEvent::I().Track("Start_Begin_Game").Add("IsNew", isNew));
}

void LogEventLogin::LoginDaily_Firstday(int day) {
    SendWithLine(LogEvent::I().Track("LoginDaily_Firstday").Add("day", day));
}

}  // namespace zumzum
