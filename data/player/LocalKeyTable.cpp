/*
 * Builds the entries whose key depends on a number or pack id, pairing each with its fixed
 * default; nothing is read or stored here.
 */
#include "data/player/LocalKeyTable.h"

namespace zumzum {
namespace {

// No separator or padding is added: stage 12 gives "LevelLayer12".
std::string Composed(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

std::string Composed(std::string_view prefix, std::string_view name) {
    return std::string(prefix) + std::string(name);
}

}  // namespace

LocalEntry<int> LocalKeyTable::LevelLayer(int stage) {
    return {Composed("LevelLayer", stage), 0};
}
// Defaults to true, so each new day number starts out as not yet counted.
LocalEntry<bool> LocalKeyTable::DayFirstBeginOfDay(int gameDay) {
    return {Composed("LocalKeyDayFirstBegin", gameDay), true};
}
LocalEntry<bool> LocalKeyTable::BoxInfoOwner(int boxId) {
    return {Composed("BoxInfoOwner", boxId), false};
}
LocalEntry<int> LocalKeyTable::completeTask(int taskId) {
    return {Composed(LocalKey::completeTask, taskId), 0};
}
LocalEntry<bool> LocalKeyTable::TaskGot(int taskId) {
    return {Composed(LocalKey::TaskGot, taskId), false};
}
// The pack id goes into the key unchanged, so the same id must be passed to find the value again.
LocalEntry<std::string> LocalKeyTable::HotUpdateFlagbaseInfo(std::string_view packId) {
    return {Composed("HotUpdateFlagbaseInfo", packId), ""};
}
LocalEntry<std::string> LocalKeyTable::HotUpdateFlagmd5(std::string_view packId) {
    return {Composed("HotUpdateFlagmd5", packId), ""};
}
// A pack with no stored version reads as version 1, not 0.
LocalEntry<int> LocalKeyTable::HotUpdateFlagversion(std::string_view packId) {
    return {Composed("HotUpdateFlagversion", packId), 1};
}

}  // namespace zumzum
