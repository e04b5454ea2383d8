// The combine bar and the combine itself.
#include "EquipInfo.gen.h"
#include "data/player/Data.h"

namespace zumzum {

bool Data::isCombineBarMax() const {
    switch (CombineCount) {
        case 2:
            return Combine00 && Combine01;
        case 3:
            return Combine00 && Combine01 && Combine02;
        default:
            return false;
    }
}

bool Data::isCombineEquip() const {
    for (const auto* slot : {&Combine00, &Combine01, &Combine02})
        if (*slot && (*slot)->isEquip) return true;
    return false;
}

void Data::ClearCombine() {
    for (auto* slot : {&Combine00, &Combine01, &Combine02}) {
        if (*slot) (*slot)->CombineIndex = 0;
        *slot = nullptr;
    }
}

}  // namespace zumzum
