#pragma once
// A stored value the game cannot read is kept, never overwritten: the player (or support) can still bring
// it back by hand.
#include <string>
#include <string_view>

namespace zumzum {

class UnreadableValue {
  public:
    /// Keeps `text`, the value of `key`, under `key` + "Unreadable" (then + "Unreadable2", and so on: a text
    /// kept earlier is never replaced) and writes one error line naming both keys. Nothing happens when that
    /// text is kept already.
    static void Keep(std::string_view key, const std::string& text);
    /// The key the n-th unreadable text of `key` is kept under, n from 1.
    static std::string BackupKey(std::string_view key, int n);
};

}  // namespace zumzum
