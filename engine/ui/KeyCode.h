#pragma once
// The hardware keys the game reads.

namespace engine {

enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Break,
    Menu,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A,
    D,
    F,
    S
};

}  // namespace engine
