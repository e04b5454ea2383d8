#pragma once
// A reward's flying currency icons, decoration only (the balance has already changed or is rolling): one
// icon for an amount up to 12, else twelve, from random points within 200 units of the window layer's
// centre, one every 0.05 s of scaled time; each pops from 0.85 to full size in 0.3 s, waits
// ConfigTime.m_stay seconds and flies in ConfigTime.m_fly seconds along ConfigCurve.m_Fly01 to its
// counter's marker (Self::Marker), where it is destroyed. Self supplies kClassName (its template) and Marker.
#include <string_view>
#include <vector>

#include "data/settings/ConfigCurve.h"
#include "data/settings/ConfigTime.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "foundation/utils/CommonFunction.h"
#include "foundation/utils/Commonfun.h"
#include "ui/items/FlySpawn.h"
#include "ui/tweens/AniScale.h"
#include "ui/tweens/AniSp2SpO2C.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum {

template <class Self>
class FlyIcon : public engine::Behaviour {
  public:
    static constexpr int kManyIcons = 12;
    static constexpr float kSpawnRadius = 200;
    static constexpr float kStartScale = 0.85f;
    static constexpr float kPopSeconds = 0.3f;

    /// The icon's picture; nothing touches it.
    engine::Ref<engine::Image> m_goldIcon;

    /// Starts the effect for a reward of `amount`.
    static void CreateItemFly(int amount) {
        const int count = amount > kManyIcons ? kManyIcons : 1;
        FlySpawn::Start(Commonfun::RandonCircular({0, 0, 0}, kSpawnRadius, count), &Spawn);
    }
    /// One icon under the window layer at `position`, at scale 0.85; null without the layer or template.
    static Self* Create(engine::Vector3 position) {
        Self* icon = CommonFunction::InstanceStamplet<Self>(Self::kClassName, LayerControl::LayerWindowUI);
        if (icon == nullptr) return nullptr;
        icon->transform()->SetLocalPosition(position);
        icon->transform()->SetLocalScale({kStartScale, kStartScale, kStartScale});
        return icon;
    }
    /// The pop and the flight.
    void SetInit() {
        AniScale::Create(gameObject(), kStartScale, 1, kPopSeconds, 0);
        const ConfigTime* times = ConfigTime::i();
        const ConfigCurve* curves = ConfigCurve::i();
        AniSp2SpO2C::Create(gameObject(), Self::Marker::trf.Get(), times ? times->m_fly : 0,
                            times ? times->m_stay : 0, AniBase::Done::bind<&FlyIcon::FlyEnd>(this),
                            curves ? &curves->m_Fly01 : nullptr, false);
    }
    /// Arrival: the icon goes.
    void FlyEnd() { Destroy(gameObject()); }

  private:
    static void Spawn(engine::Vector3 position) {
        if (Self* icon = Create(position)) icon->SetInit();
    }
};

}  // namespace zumzum
