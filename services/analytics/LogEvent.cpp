/*
 * Collects named fields for one event at a time and passes the result to a replaceable sink. The
 * chained calls return the same builder, so the name and the fields live in two members that Track
 * resets and the sending calls only read. Because sending leaves them in place, a developer line
 * or a second send can still use them until the next Track. With no sink set the sending calls do
 * nothing, while the record is still built.
 */
#include "services/analytics/LogEvent.h"

#include "foundation/core/MyDebug.h"

namespace zumzum {

LogEvent& LogEvent::I() {
    static LogEvent builder;
    return builder;
}

void LogEvent::SetSink(std::unique_ptr<AnalyticsSink> sink) {
    sink_ = std::move(sink);
}

LogEvent& LogEvent::Track(std::string_view key) {
    _keyValuePairs.Clear();
    _keySend = key;
    return *this;
}

LogEvent& LogEvent::Add(std::string_view key, std::string_view value) {
    return Put(key, std::string(value));
}
// Without this overload a string literal would pick the bool one, since pointer to bool is a
// built-in conversion and ranks above the conversion to string_view. Null is stored as empty text.
LogEvent& LogEvent::Add(std::string_view key, const char* value) {
    return Put(key, std::string(value ? value : ""));
}
LogEvent& LogEvent::Add(std::string_view key, int value) {
    return Put(key, value);
}
LogEvent& LogEvent::Add(std::string_view key, bool value) {
    return Put(key, value);
}
LogEvent& LogEvent::Add(std::string_view key, float value) {
    return Put(key, value);
}
LogEvent& LogEvent::Add(std::string_view key, double value) {
    return Put(key, value);
}

// The Add overloads all end here. The key is copied into its own string, so the caller's view need
// only last for the call.
LogEvent& LogEvent::Put(std::string_view key, AnalyticsValue value) {
    _keyValuePairs.Set(std::string(key), std::move(value));
    return *this;
}

void LogEvent::Send(bool b_apps_flyer_analytics) {
    if (sink_) sink_->Track(_keySend, _keyValuePairs, b_apps_flyer_analytics);
}

void LogEvent::SendAF() {
    if (sink_) sink_->Attribution(_keySend, _keyValuePairs);
}

void LogEvent::SetSuperProperties(const AnalyticsFields& superProperties) {
    if (sink_) sink_->SuperProperties(superProperties);
}

void LogEvent::TimeEvent(std::string_view key) {
    if (sink_) sink_->TimeEvent(std::string(key));
}

void LogEvent::SendSocial(const std::string& eventName) {
    if (sink_) sink_->Social(eventName);
}

LogEvent& LogEvent::CurrentUI() {
    return Add("OpenUI", "Unknown");
}

// A value outside the enumeration has an empty name, so AdsType is then empty text.
LogEvent& LogEvent::Ads_CommonAttr(REWARD_PLACE placement) {
    return Ads_CommonAttr(ToString(placement));
}

LogEvent& LogEvent::Ads_CommonAttr(std::string_view placement) {
    return Add("AdsType", placement).CurrentUI();
}

void LogEvent::UserSet() {
    SendUser(UserPropertyOp::Set);
}
void LogEvent::UserSetOnce() {
    SendUser(UserPropertyOp::SetOnce);
}
void LogEvent::UserAdd() {
    SendUser(UserPropertyOp::Add);
}

void LogEvent::SendUser(UserPropertyOp op) {
    if (sink_) sink_->User(op, _keyValuePairs);
}

void LogEvent::DebugLog(std::string_view tatle, const AnalyticsFields& pairs) {
    if (!MyDebug::isLog) return;  // the line is built only when it will be shown
    std::string line = "<color=#FFA500>";
    line.append(tatle).append("</color>  =>  ");
    for (const auto& [key, value] : pairs)
        line.append("[<b><color=yellow>")
            .append(key)
            .append("</color></b> = <b><color=#00FFFF>")
            .append(ToText(value))
            .append("</color> </b>]  ,  ");
    MyDebug::Log(line);
}

}  // namespace zumzum
