#pragma once
// The experience rules over a level table: each level needs an amount of experience to complete, and the top
// level is the first one the table has no next row for.
#include <functional>
#include <optional>

namespace zumzum {

class ExperienceLadder {
  public:
    /// The experience that completes a level; nullopt when the table has no row for it.
    using Need = std::function<std::optional<int>(int level)>;

    /// The outcome of a change: how many levels were gained, and the experience stored with them.
    struct Climb {
        int levels;
        int exp;
    };

    explicit ExperienceLadder(Need need) : m_need(std::move(need)) {}

    /// Whether `level` is the top one: the table has no row for the next level.
    bool IsTop(int level) const;
    /// `value` experience added to `exp` at `level`: as many levels as it covers, never past the top. At the
    /// top an amount that reaches the need leaves 0; when the climb reaches the top, its rest stays.
    Climb Add(int level, int exp, int value) const;
    /// The experience set to `value` at `level`: one level at most, the rest kept; 0 at the top once the
    /// need is reached.
    Climb Set(int level, int value) const;

  private:
    /// The need of a level; a level without a row needs nothing and counts as the top.
    int NeedOf(int level) const;

    Need m_need;
};

}  // namespace zumzum
