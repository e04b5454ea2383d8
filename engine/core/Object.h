#pragma once
// Base of every engine object: a stable id (slot + generation) in the object registry and a name.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Handle of an engine object; generation 0 is the null handle.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool IsNull() const { return generation == 0; }
    constexpr uint64_t Packed() const { return (uint64_t(generation) << 32) | slot; }
};

class Object {
  public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    ObjectId GetInstanceID() const { return id_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// Whether Destroy was requested; the object lives until the end-of-frame flush.
    bool IsDestroyRequested() const { return destroyRequested_; }

    /// Requests destruction at the end of the frame; idempotent; null is ignored.
    static void Destroy(Object* object);
    /// Keeps a root object (or a component's root object) across scene loads.
    static void DontDestroyOnLoad(Object* object);

  protected:
    explicit Object(std::string name = {});
    /// Copies the name only; the copy gets its own id (used when instancing).
    Object(const Object& other);

  private:
    friend class World;
    ObjectId id_;
    std::string name_;
    bool destroyRequested_ = false;
};

/// The table of live objects behind every Ref.
class ObjectRegistry {
  public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    /// The live object with this id, or null when it was freed (or never existed). Inline: every Ref
    /// read goes through it.
    static Object* Find(ObjectId id) {
        const Registry& r = Instance();
        if (id.slot == 0 || id.slot >= r.slots.size()) return nullptr;
        const Slot& s = r.slots[id.slot];
        return s.generation == id.generation ? s.object : nullptr;
    }

  private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    struct Registry {
        std::vector<Slot> slots{Slot{}};  // slot 0 stays unused so a zero id never resolves
        std::vector<uint32_t> freeSlots;
    };
    static Registry& Instance() {
        static Registry registry;
        return registry;
    }
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    size_t operator()(const engine::ObjectId& id) const noexcept {
        return std::hash<uint64_t>{}(id.Packed());
    }
};
