#include "foundation/core/MyVivent.h"

#include "engine/core/GameObject.h"
#include "foundation/core/AniTransitionClose.h"

namespace zumzum {

void MyVivent::Awake() {
    OnAwake();
    RegistEvent();
}

void MyVivent::Start() {
    OnStart();
    OnInit();
}

void MyVivent::OnDestroy() {
    RemoveEvent();
    // A callback bound to an object destroyed before this one has nothing left to call.
    if (DestroyCallBack.IsAlive()) DestroyCallBack();
    Destroy();
}

void MyVivent::PanelClose() {
    gameObject()->AddComponent<AniTransitionClose>()->Close(1, 0.7f, 0.2f);
}

}  // namespace zumzum
