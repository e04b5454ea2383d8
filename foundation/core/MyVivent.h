#pragma once
// Base of every panel, list item and several service components. It turns the engine's creation, first
// frame and destruction callbacks into a fixed order of hooks: subscribe when created, initialise at the
// first frame (after the creator's SetInit), unsubscribe when destroyed. Exceptions from hooks are not caught
// here; the engine boundary logs them.
#include "engine/core/Component.h"
#include "foundation/core/MyDelegate.h"

namespace zumzum {

class MyVivent : public engine::Behaviour {
  public:
    MyVivent() = default;
    /// A copy starts without the original's DestroyCallBack: that belongs to whoever created the original.
    MyVivent(const MyVivent& other) : Behaviour(other) {}

    /// Called once when the component is destroyed, between RemoveEvent and Destroy; skipped when unset or
    /// when the object it is bound to is gone.
    MyDelegate::VoidDelegate DestroyCallBack;

    /// Closes the panel with the standard transition (fade out, shrink to 0.7 in 0.2 s of real time), then
    /// destroys its object. The object needs a canvas group to fade.
    void PanelClose();

    // The hooks below hide Object::Destroy(Object*); keep it callable unqualified.
    using engine::Object::Destroy;

  protected:
    /// First frame: OnStart, then OnInit.
    void Start() override;
    /// Destruction: RemoveEvent, DestroyCallBack, then Destroy.
    void OnDestroy() override;
    /// Creation-time set-up; the creator's SetInit has not run yet.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    /// Initialisation that may read what the creator's SetInit stored.
    virtual void OnInit() {}
    /// Subscribes to the event buses; runs right after OnAwake.
    virtual void RegistEvent() {}
    /// Unsubscribes; runs first at destruction.
    virtual void RemoveEvent() {}
    /// Last clean-up at destruction.
    virtual void Destroy() {}

  private:
    /// Creation: OnAwake, then RegistEvent.
    void Awake() final;
};

}  // namespace zumzum
