#pragma once
// The one way the game plays a sound: by its id in the sound table, through the audio service.
#include <concepts>

#include "foundation/audio/AudioControl.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

class SoundInfo;

template <UtilFlavor F>
class SoundOps {
  public:
    /// Plays the sound-table row SoundId through the audio service; an id missing from the table plays
    /// nothing (the table writes its miss line). The row class is a template argument only so that the
    /// foundation, built before the tables are generated, compiles without it: callers include
    /// "SoundInfo.gen.h".
    template <class Row = SoundInfo>
    requires std::same_as<Row, SoundInfo>
    static void PlayAudio(int SoundId) requires(F == UtilFlavor::Commonfun) {
        AudioControl::Play(Row::GetInfoById(SoundId));
    }
};

}  // namespace zumzum
