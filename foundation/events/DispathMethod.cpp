/*
 * Forwards the string bus to two listener tables, one for each listener shape, and to a record of
 * which group registered what. Group registration writes to the one-payload table as well as the
 * record, and group removal reads the record to find what to take out of that table. A post goes
 * through both listener tables and never looks at the groups.
 */
#include "foundation/events/DispathMethod.h"

#include "foundation/events/EventGroups.h"
#include "foundation/events/ListenerTable.h"

namespace zumzum {
namespace {
// Created on first use and kept for the run, like the bus itself.
struct Tables {
    ListenerTable<DispathMethod::MethodDelgate> hash;
    ListenerTable<DispathMethod::OldMethodDelgate> oldHash;
    EventGroups<DispathMethod::MethodDelgate> m_EventTeam;
};
Tables& TheTables() {
    // A local static is built on the first call, so code running during static initialisation can
    // already register.
    static Tables tables;
    return tables;
}
}  // namespace

void DispathMethod::registerEvent(std::string_view commandName, const MethodDelgate& funName) {
    TheTables().hash.Register(commandName, funName);
}

void DispathMethod::registerEvent(std::string_view commandName, const OldMethodDelgate& funName) {
    TheTables().oldHash.Register(commandName, funName);
}

void DispathMethod::removeEvent(std::string_view commandName, const MethodDelgate& funName) {
    TheTables().hash.Remove(commandName, funName);
}

void DispathMethod::removeEvent(std::string_view commandName, const OldMethodDelgate& funName) {
    TheTables().oldHash.Remove(commandName, funName);
}

void DispathMethod::removeEvent(std::string_view commandName) {
    TheTables().hash.Clear(commandName);
    TheTables().oldHash.Clear(commandName);
}

void DispathMethod::registerEvent2(std::string_view TeamName, std::string_view commandName,
                                   const MethodDelgate& funName) {
    // Leaves both the listener table and the group untouched by a null listener.
    if (!funName) return;
    registerEvent(commandName, funName);
    TheTables().m_EventTeam.Record(TeamName, funName, commandName);
}

void DispathMethod::removeEvent2(std::string_view TeamName, const engine::Object* owner) {
    const engine::ObjectId ownerId = owner ? owner->GetInstanceID() : engine::ObjectId{};
    // Taking the records out of the group is what makes a second call find nothing.
    for (const auto& [listener, commandName] : TheTables().m_EventTeam.TakeOwner(TeamName, ownerId))
        removeEvent(commandName, listener);
}

void DispathMethod::removeEvent3(std::string_view TeamName, std::string_view commandName,
                                 const MethodDelgate& funName) {
    // A listener added through plain registerEvent has no group record, so it stays registered.
    if (TheTables().m_EventTeam.Forget(TeamName, commandName, funName)) removeEvent(commandName, funName);
}

bool DispathMethod::hasFun(std::string_view commandName, const MethodDelgate& funName) {
    // Looks at one-payload listeners only.
    return TheTables().hash.Has(commandName, funName);
}

void DispathMethod::dispathEvent(std::string_view commandName, const std::any& list,
                                 const std::any& oldList) {
    // An exception from a one-payload listener leaves here, so the two-payload listeners are then
    // not called.
    TheTables().hash.Post(commandName, list);
    TheTables().oldHash.Post(commandName, list, oldList);
}

}  // namespace zumzum
