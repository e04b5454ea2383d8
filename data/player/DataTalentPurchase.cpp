// Data: buying the next talent of a track.
#include "TalentInfo.gen.h"
#include "data/player/Data.h"
#include "data/player/LocalTransaction.h"

namespace zumzum {

bool Data::BuyTalent(const TalentInfo& row, bool secondTrack) {
    if (!(secondTrack ? row.isUpgradeTipR() : row.isUpgradeTip())) return false;
    // The change types are set before the balance setters run, because each setter's record is
    // snapshotted with those names as soon as it is queued. One transaction holds the payment and
    // the talent step together.
    LocalTransaction purchase;
    if (secondTrack) {
        ChangeTypeStone = ChangeType::Talent;
        ChangeTypeTalentR = ChangeType::Talent;
        SetStone(Stone() - row.m_stone);
        SetTalentR(TalentR() + 1);
    } else {
        ChangeTypeGold = ChangeType::Talent;
        ChangeTypeTalent = ChangeType::Talent;
        ChangeGold(-row.m_Gold);
        SetTalent(Talent() + 1);
    }
    purchase.Commit();
    return true;
}

}  // namespace zumzum
