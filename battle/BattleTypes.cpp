/*
 * Registers the battle's component classes under string names and ties each template field name to
 * a member pointer. The board pieces go through one helper that adds their shared fields and hands
 * the builder back, so a class can chain its own fields after them. The effect, buff, input and
 * monster bullet types follow through their own functions, and the stage layout class goes to the
 * data object registry last. All of it runs inside the initializer of one function-local static,
 * which is what limits it to a single run.
 */
#include "battle/BattleTypes.h"

#include "battle/GameCtrl.h"
#include "battle/aim/HelpLine.h"
#include "battle/board/MyStageInfo.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/effects/EffectTypes.h"
#include "battle/input/InputTypes.h"
#include "battle/monsters/AddBallChessObj.h"
#include "battle/monsters/BaseMonster.h"
#include "battle/monsters/ChessObj.h"
#include "battle/monsters/PropMonster.h"
#include "battle/monsters/ScatterChessObj.h"
#include "battle/monsters/UIMonsterBullet.h"
#include "engine/assets/ComponentRegistry.h"
#include "foundation/resources/DataObjectTypes.h"

namespace zumzum {
namespace {

// The template fields every piece class shares.
template <class T>
engine::ComponentTypeBuilder<T> RegisterPiece(engine::ComponentRegistry& registry, const char* name) {
    // The builder's type depends on T, hence the template keyword on each call below. The value
    // types are spelled out because &T::member of an inherited member is a pointer into the base
    // class, not into T.
    auto piece = registry.Register<T>(name);
    piece.template Field<engine::Ref<engine::Text>>("hpLabel", &T::hpLabel)
        .template Field<engine::Ref<engine::Image>>("HpProgress", &T::HpProgress)
        .template Field<engine::Ref<engine::Transform>>("remoteShootPoint", &T::remoteShootPoint)
        .template Field<engine::Ref<engine::GameObject>>("bossGo", &T::bossGo)
        .template Field<engine::Ref<engine::Image>>("highLight", &T::highLight)
        .template Field<engine::Ref<engine::GameObject>>("shadow", &T::shadow)
        .template Field<engine::Vector3>("startScale", &T::startScale)
        .template Field<engine::Vector3>("endScale", &T::endScale);
    // Handed back unfinished so that the caller can go on adding fields, as ChessObj does with
    // redbag and bomb.
    return piece;
}

}  // namespace

void RegisterBattleTypes() {
    // The language runs this initializer on the first call only. Nothing called inside may call
    // RegisterBattleTypes again, since re-entering a static's initialization is undefined.
    static const bool registered = [] {
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
        RegisterPiece<BaseMonster>(registry, "BaseMonster");
        RegisterPiece<ChessObj>(registry, "ChessObj")
            .Field("redbag", &ChessObj::redbag)
            .Field("bomb", &ChessObj::bomb);
        RegisterPiece<PropMonster>(registry, "PropMonster");
        RegisterPiece<AddBallChessObj>(registry, "AddBallChessObj")
            .Field("animLight", &AddBallChessObj::animLight)
            .Field("animTime", &AddBallChessObj::animTime);
        RegisterPiece<ScatterChessObj>(registry, "ScatterChessObj")
            .Field("isWipeOut", &ScatterChessObj::isWipeOut);
        // Except for chessboard_size and moveLimitY, which are plain values, these are the same
        // references that GameCtrl::RemapReferences lists; a new one belongs in both places. The
        // pause button is not a template field.
        registry.Register<GameCtrl>("GameCtrl")
            .Field("sceneImage", &GameCtrl::sceneImage)
            .Field("topbar", &GameCtrl::topbar)
            .Field("gold_text", &GameCtrl::gold_text)
            .Field("bossShowTips", &GameCtrl::bossShowTips)
            .Field("SelectSkillTips", &GameCtrl::SelectSkillTips)
            .Field("skillNameLabel", &GameCtrl::skillNameLabel)
            .Field("skillDesLabel", &GameCtrl::skillDesLabel)
            .Field("chess_content", &GameCtrl::chess_content)
            .Field("chessboard_size", &GameCtrl::chessboard_size)
            .Field("chess_parent", &GameCtrl::chess_parent)
            .Field("monsterShowTipsParent", &GameCtrl::monsterShowTipsParent)
            .Field("layerText", &GameCtrl::layerText)
            .Field("ballStartPoint", &GameCtrl::ballStartPoint)
            .Field("ballUI", &GameCtrl::ballUI)
            .Field("line", &GameCtrl::line)
            .Field("bg_canelShoot", &GameCtrl::bg_canelShoot)
            .Field("combo", &GameCtrl::combo)
            .Field("comboText", &GameCtrl::comboText)
            .Field("guideAnim", &GameCtrl::guideAnim)
            .Field("monsterBulletParent", &GameCtrl::monsterBulletParent)
            .Field("dropParent", &GameCtrl::dropParent)
            .Field("EffectParent", &GameCtrl::EffectParent)
            .Field("moveLimitY", &GameCtrl::moveLimitY);
        RegisterEffectTypes();
        RegisterBuffTypes();
        RegisterInputTypes(registry);
        RegisterMonsterBulletType();
        // LoadStageData casts what it loads to MyStageInfo, so the layout class has to be known
        // here by its type name before a stage is entered.
        DataObjectTypes::Registry().Register(std::string(MyStageInfo::kTypeName), &MyStageInfo::FromFields);
        return true;
    }();
    (void)registered;
}

}  // namespace zumzum
