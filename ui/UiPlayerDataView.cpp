/*
 * Passes player-data changes on to UI effects: balance changes become rolling counters and rewards
 * become flying icons, with no state kept here.
 */
#include "ui/UiPlayerDataView.h"

#include "engine/core/GameObject.h"
#include "ui/items/ItemFlyDiamond.h"
#include "ui/items/ItemFlyGold.h"
#include "ui/items/ItemFlyPower.h"
#include "ui/items/ItemFlyStone.h"
#include "ui/items/ScrollDiamond.h"
#include "ui/items/ScrollGold.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {

void UiPlayerDataView::RollGold(int from, int to) {
    // The counter gets the difference, not the two balances: 100 to 150 passes 50, and 150 to 100
    // passes -50. A null result from Create skips the effect.
    if (ScrollGold* countUp = ScrollGold::Create()) countUp->SetInit(to - from, 0);
}

void UiPlayerDataView::RollDiamond(int from, int to) {
    if (ScrollDiamond* countUp = ScrollDiamond::Create()) countUp->SetInit(to - from, 0);
}

void UiPlayerDataView::FlyGold(int count) {
    ItemFlyGold::CreateItemFly(count);
}

void UiPlayerDataView::FlyDiamond(int count) {
    ItemFlyDiamond::CreateItemFly(count);
}

void UiPlayerDataView::FlyPower(int count) {
    ItemFlyPower::CreateItemFly(count);
}

void UiPlayerDataView::FlyStone(int count) {
    ItemFlyStone::CreateItemFly(count);
}

void UiPlayerDataView::CheckGuide() {}

engine::GameObject* UiPlayerDataView::GameLayer() {
    engine::Transform* layer = LayerControl::LayerGameUI.Get();
    // The layer may be unset, so it is tested before its object is read.
    return layer == nullptr ? nullptr : layer->gameObject();
}

}  // namespace zumzum
