/*
 * Builds ball components from a text key and a list of floats. CreateComponent finds the key's
 * maker, which reads its parameters by position through Params and constructs the component.
 * Params notes a missing position instead of stopping, so completeness is checked once, after
 * construction, for all kinds alike. A new kind needs one more entry in the table.
 */
#include "battle/balls/BallComponentFactory.h"

#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

#include "battle/balls/BallCollideAddBuff.h"
#include "battle/balls/BallCollideCopyRandomly.h"
#include "battle/balls/BallCollideDamage.h"
#include "battle/balls/BallCollideDamageBomb.h"
#include "battle/balls/BallCollideDamageBounce.h"
#include "battle/balls/BallCollideDamageChain.h"
#include "battle/balls/BallCollideDamageLaser.h"
#include "battle/balls/BallMoveReflectively.h"
#include "engine/core/Log.h"

namespace zumzum {
namespace {
/// Reads parameters by position, noting when one is missing.
class Params {
  public:
    // Keeps a reference, not a copy, so the list must outlive this reader; CreateComponent uses it
    // only within one call.
    explicit Params(const std::vector<float>& values) : values_(values) {}
    float Real(size_t index) {
        // Extra values at the end of the list are never read and raise no error.
        if (index < values_.size()) return values_[index];
        complete_ = false;
        return 0;
    }
    /// Rounded down.
    int Floor(size_t index) { return static_cast<int>(std::floor(Real(index))); }
    /// The fraction dropped.
    int Whole(size_t index) { return static_cast<int>(Real(index)); }
    DamageType Type(size_t index) { return static_cast<DamageType>(Whole(index)); }
    bool complete() const { return complete_; }

  private:
    const std::vector<float>& values_;
    bool complete_ = true;
};

using Maker = std::function<std::unique_ptr<BallComponent>(Params&)>;

const std::unordered_map<std::string_view, Maker>& Makers() {
    // Built on the first call and shared by later ones. The keys are views of string literals,
    // which live as long as the program.
    static const std::unordered_map<std::string_view, Maker> makers{
        {"CollideDamage",
         [](Params& p) { return std::make_unique<BallCollideDamage>(p.Real(0), p.Type(1)); }},
        {"CollideDamageBomb",
         [](Params& p) { return std::make_unique<BallCollideDamageBomb>(p.Floor(0), p.Real(1), p.Type(2)); }},
        {"CollideDamageChain",
         [](Params& p) {
             return std::make_unique<BallCollideDamageChain>(p.Floor(0), p.Floor(1), p.Real(2), p.Type(3));
         }},
        {"CollideDamageLaser",
         [](Params& p) {
             // Only a first parameter that rounds down to 1 gives a vertical beam; other values
             // give a horizontal one.
             return std::make_unique<BallCollideDamageLaser>(p.Floor(0) == 1, p.Real(1), p.Type(2));
         }},
        {"CollideDamageBounce",
         [](Params& p) {
             return std::make_unique<BallCollideDamageBounce>(p.Real(0), p.Floor(1), p.Real(2), p.Type(3));
         }},
        {"CollideAddBuff",
         [](Params& p) { return std::make_unique<BallCollideAddBuff>(p.Floor(0), p.Real(1)); }},
        {"CollideCopyRandomly",
         [](Params& p) {
             return std::make_unique<BallCollideCopyRandomly>(p.Whole(0), p.Real(1), p.Real(2),
                                                              static_cast<DamageType>(p.Floor(3)));
         }},
        {"MoveDirectly", [](Params& p) { return std::make_unique<BallMoveDirectly>(p.Real(0)); }},
        {"MoveReflectively", [](Params& p) { return std::make_unique<BallMoveReflectively>(p.Real(0)); }},
    };
    return makers;
}
}  // namespace

std::unique_ptr<BallComponent> BallComponentFactory::CreateComponent(std::string_view typeName,
                                                                     const std::vector<float>& paramList) {
    auto maker = Makers().find(typeName);
    if (maker == Makers().end()) return nullptr;
    Params params(paramList);
    std::unique_ptr<BallComponent> component = maker->second(params);
    // The component exists by now but may hold zeros in place of missing values, so it is
    // destroyed on return instead of being handed out.
    if (!params.complete()) {
        engine::Log::Error("ball component " + std::string(typeName) + " lacks parameters");
        return nullptr;
    }
    return component;
}

}  // namespace zumzum
