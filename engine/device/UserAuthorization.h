#pragma once
// Platform permissions the player may grant the game.

namespace engine {

enum class UserAuthorization {
    WebCam = 1,
    Microphone = 2,
};

}  // namespace engine
