#include "tools/devpanel/DeveloperModel.h"

#include "engine/time/Time.h"
#include "foundation/events/DispathMethod.h"

namespace zumzum {

void DeveloperModel::OnAwake() {
    key = {0, 1, 1, 0};
}

void DeveloperModel::OnLeft() {
    Tap(0);
}

void DeveloperModel::OnRight() {
    Tap(1);
}

void DeveloperModel::Tap(int side) {
    m_clearTime = engine::Time::unscaledTime();
    inputKey.push_back(side);
}

void DeveloperModel::Update() {
    if (engine::Time::unscaledTime() > m_clearTime + kForgetSeconds) inputKey.clear();
    if (!Cheak()) return;
    inputKey.clear();
    // The first code after the process starts is taken as the panel being there already.
    if (isLoading)
        isLoading = false;
    else
        DispathMethod::dispathEvent(Show);
    state = true;
}

void DeveloperModel::OnClose() {
    inputKey.clear();
    DispathMethod::dispathEvent(state ? Hide : Show);
    state = !state;
}

}  // namespace zumzum
