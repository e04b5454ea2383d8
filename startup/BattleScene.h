#pragma once
// The battle's scene, built one way for the window and the autoplay: the timer host, the UI canvas with its
// nine layer roots and the battle's panels as its screens, the world camera over the battle, the battle root
// tagged "GameCanvas" at its small root scale with the "GameScene" under it, and the avatar under
// "playerParent".
#include <string_view>

namespace zumzum {

class GameCtrl;

class BattleScene {
  public:
    /// World units per design unit of the battle root: a 1080-unit board is 10.8 world units wide.
    static constexpr float kRootScale = 0.01f;
    static constexpr float kDesignWidth = 1080;
    static constexpr float kDesignHeight = 1920;
    /// Design units of each side wall the camera shows beside the play width (the walls' inner faces lie on
    /// the root's edges), so that a ball is seen to bounce off a wall and not off the screen's edge.
    static constexpr float kWallEdgeShown = 12;
    static constexpr std::string_view kUiCanvasTemplate = "UICanvas";
    static constexpr std::string_view kAvatarTemplate = "Player";
    static constexpr std::string_view kAvatarParent = "playerParent";

    /// The UI canvas with its nine layer roots, unless the layer roots are set.
    static void AddUiCanvas();
    /// Builds what the scene still lacks and hands the battle its panels; the battle's controller, or null
    /// (logged) when it cannot be built.
    static GameCtrl* Build();
    /// Enters that stage on a built scene: the parents handed out, the pools filled, the stage loaded.
    static void EnterStage(GameCtrl& ctrl, int stage);
};

}  // namespace zumzum
