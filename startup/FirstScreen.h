#pragma once
// The launch's first screen as it stands while the home screens are not built: stage 1 on a first launch
// (the stored entry-level flag is still set), else a battle of the picked stage or the frontier one.
namespace zumzum {

class FirstScreen {
  public:
    static constexpr int kEnterSound = 3;
    /// Enters the stage and plays sound 3; nothing (logged) without a battle scene.
    static void Open();
};

}  // namespace zumzum
