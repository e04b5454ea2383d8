#pragma once
// A taken skill: its effect is applied once, when it is taken, and lasts until the battle ends.

namespace zumzum {

class SkillBase {
  public:
    explicit SkillBase(int id) : _id(id) {}
    virtual ~SkillBase() = default;
    SkillBase(const SkillBase&) = delete;
    SkillBase& operator=(const SkillBase&) = delete;

    /// The skill row's id.
    int ID() const { return _id; }
    virtual void DoEffect() = 0;

  private:
    int _id;
};

}  // namespace zumzum
