#include "engine/core/Object.h"

#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays unused so a zero id never resolves
    std::vector<uint32_t> freeSlots;
};
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

ObjectId ObjectRegistry::Register(Object* object) {
    Registry& r = TheRegistry();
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
    Registry& r = TheRegistry();
    if (id.slot == 0 || id.slot >= r.slots.size() || r.slots[id.slot].generation != id.generation) return;
    Slot& s = r.slots[id.slot];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;
    r.freeSlots.push_back(id.slot);
}

Object* ObjectRegistry::Find(ObjectId id) {
    Registry& r = TheRegistry();
    if (id.slot == 0 || id.slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
}

Object::Object(std::string name) : id_(ObjectRegistry::Register(this)), name_(std::move(name)) {}
Object::Object(const Object& other) : id_(ObjectRegistry::Register(this)), name_(other.name_) {}
Object::~Object() {
    ObjectRegistry::Unregister(id_);
}

void Object::Destroy(Object* object) {
    if (object == nullptr || object->destroyRequested_) return;
    object->destroyRequested_ = true;
    World::Current().QueueDestroy(object->id_);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object != nullptr) World::Current().KeepAcrossLoads(object);
}

}  // namespace engine
