/*
 * Gives each Object a registry slot for its lifetime and passes destruction requests to the World.
 * Constructors register and the destructor unregisters, so an id resolves only while its object
 * exists.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace engine {

ObjectId ObjectRegistry::Register(Object* object) {
    Registry& r = Instance();
    uint32_t slot;
    if (!r.freeSlots.empty()) {
        slot = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
    }
    r.slots[slot].object = object;
    return {slot, r.slots[slot].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    Registry& r = Instance();
    if (id.slot == 0 || id.slot >= r.slots.size() || r.slots[id.slot].generation != id.generation) return;
    Slot& s = r.slots[id.slot];
    s.object = nullptr;
    // Makes old ids stale before the slot is reused: after {5, 1} is released, the next owner of
    // slot 5 gets {5, 2}. A wrap to 0 is skipped because that marks the null handle.
    if (++s.generation == 0) s.generation = 1;
    r.freeSlots.push_back(id.slot);
}

Object::Object(std::string name) : id_(ObjectRegistry::Register(this)), name_(std::move(name)) {}
Object::Object(const Object& other) : id_(ObjectRegistry::Register(this)), name_(other.name_) {}
Object::~Object() {
    ObjectRegistry::Unregister(id_);
}

void Object::Destroy(Object* object) {
    if (object == nullptr || object->destroyRequested_) return;
    // Set before queueing, so a repeated request queues nothing more.
    object->destroyRequested_ = true;
    World::Current().QueueDestroy(object->id_);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object != nullptr) World::Current().KeepAcrossLoads(object);
}

}  // namespace engine
