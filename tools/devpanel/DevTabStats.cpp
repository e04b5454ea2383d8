// Tabs 2 and 3: read-only rows of the worn equipment's and the talents' stats.
#include "data/player/Data.h"
#include "tools/devpanel/DevAssistantGUI.h"
#include "tools/devpanel/DevCaption.h"

namespace zumzum {
using dev_caption::Format;

// The rows hold no values of their own: each calls its getter again at every draw and shows what
// Data answers then. A single value fills {0}; the plus and percent signs around it are plain
// caption text that Format leaves alone.
void DevAssistantGUI::DrawEquipStats() {
    Data& d = *Data::Instance();
    MyLabel(Format("装备基础属性 生命上限加成  ({0})", d.EquipHP()));
    MyLabel(Format("装备基础属性 生命上限百分比加成 (+{0}%)", d.EquipHPP()));
    MyLabel(Format("装备基础属性 攻击力加成 ({0})", d.EquipATK()));
    MyLabel(Format("装备基础属性 攻击力百分比加成 (+{0}%)", d.EquipATKP()));
    // An empty row that parts the basic stats above from the skill stats below.
    MyLabel("");
    MyLabel(Format("装备技能属性 增加攻击力百分比 (+{0}%)", d.EquipSkillATKP()));
    MyLabel(Format("装备技能属性 增加生命上限百分比 (+{0}%)", d.EquipSkillHPP()));
    MyLabel(Format("装备技能属性 增加闪避百分比 (+{0}%)", d.EquipSkillDodge()));
    MyLabel(Format("装备技能属性 增加Boss伤害百分比 (+{0}%)", d.EquipSkillToBossHarm()));
    MyLabel(Format("装备技能属性 增加治疗效果百分比 (+{0}%)", d.EquipSkillCure()));
    MyLabel(Format("装备技能属性 增加特殊球碰撞伤害百分比 (+{0}%)", d.EquipSkillSpecialHarm()));
    // Two marks need a list from the getter: its element i fills {i}, so {10, 25} would read as
    // more than 10 monsters and +25%. A single number would fill {0} and leave {1} standing in the
    // text.
    MyLabel(Format("装备技能属性 当怪物数量大于({0})个时，攻击力(+{1}%)", d.EquipSkill07()));
    MyLabel(Format("装备技能属性 浪潮冰冻敌人机率 (+{0}%)", d.EquipSkill08()));
    MyLabel(Format("装备技能属性 当敌人死亡时 追加生成({0})个普通球", d.EquipSkill09()));
    MyLabel(Format("装备技能属性 额外追加({0})个普通球", d.EquipSkill10()));
    MyLabel(Format("装备技能属性 每回合获得 血量上限({0})的护盾", d.EquipSkill11()));
    MyLabel(Format("装备技能属性 技能选择特殊球时({0}%)机率额外获得1个", d.EquipSkill12()));
    MyLabel(Format("装备技能属性 首领出现时，额外获得({0})个技能", d.EquipSkill13()));
    MyLabel(Format("装备技能属性 怪物死亡掉落物品的概率增加({0}%)", d.EquipSkill14()));
    MyLabel(Format("装备技能属性 当怪物死亡，({0}%)永久增加一个普通球", d.EquipSkill15()));
    MyLabel(Format("装备技能属性 闪避时回复生命上限(+{0}%)", d.EquipSkill16()));
    // Again two marks, so the order in the list matters: first the number of columns, then the
    // health limit.
    MyLabel(Format("装备技能属性 释放浪潮,对竖({0})列 造成较高伤害，若角色血量低于({1})则 将怪物向后推",
                   d.EquipSkill17()));
    MyLabel(Format("装备技能属性 对处于冰冻或灼烧的怪物伤害增加(+{0})%", d.EquipSkill18()));
    MyLabel(Format("装备技能属性 当怪物数量大于({0})时，对所有怪物造成伤害(效果不明暂时)", d.EquipSkill19()));
    MyLabel(Format("装备技能属性 远程怪物 命中率降低 ({0}%)", d.EquipSkill20()));
    MyLabel(Format("装备技能属性 远程怪物准备时间+({0})", d.EquipSkill21()));
    MyLabel(Format("装备技能属性 将本回合收到的({0}%)返还给最近的怪物", d.EquipSkill22()));
    MyLabel(Format("装备技能属性 当角色满血是特殊球伤害(+{0}%)", d.EquipSkill23()));
    // Three marks: {5, 2, 30} reads as 5 kills, 2 percent and a cap of 30. An element beyond the
    // marks would be dropped silently, since Format only replaces marks it finds.
    MyLabel(Format("装备技能属性 一回合击杀({0})个敌人以上，生命上限增加({1})% 上限({2})", d.EquipSkill24()));
}

// The reference is const, so this tab can only call getters that Data declares const. The captions
// here have the one mark {0}, which makes a single number or truth value enough; a truth value
// would read True or False.
void DevAssistantGUI::DrawTalentStats() {
    const Data& d = *Data::Instance();
    MyLabel(Format("天赋 生命上限加成  ({0})", d.TalentHP()));
    MyLabel(Format("天赋 攻击力加成  ({0})", d.TalentATK()));
    MyLabel(Format("天赋 获得技能球时,回复血量  (+{0})", d.TalentSkillRestoreHp()));
    MyLabel(Format("天赋 治疗效果增加  (+{0}%)", d.TalentHealthUpFactor()));
    MyLabel(Format("天赋 闪避远程小兵攻击概率  (+{0}%)", d.TalentRemotePawnMissFactor()));
    MyLabel(Format("天赋 近战小怪对我方减少伤害百分比  ({0}%)", d.TalentClosePawnDamageFactor()));
    MyLabel(Format("天赋 Boss对我方伤害减少百分比  ({0}%)", d.TalentforBossAtkFactor()));
    MyLabel(Format("天赋 攻击力百分比  (+{0}%)", d.TalentATKP()));
    MyLabel(Format("天赋 生命上限百分比  (+{0}%)", d.TalentHPP()));
    MyLabel(Format("天赋 游戏开始获得1个额外技能  ({0})", d.TalentStartSkill()));
    MyLabel(Format("天赋 游戏开始时获得额外金币  ({0})", d.TalentStartSpin()));
    MyLabel(Format("天赋 受到致死伤害时不会死亡，保留1血  ({0})", d.TalentUnyielding()));
    MyLabel(Format("天赋 小概率暴击造成10倍伤害  ({0}%)", d.TalentTenDamageFactor()));
    MyLabel(Format("天赋 小概率暴击造成100倍伤害  ({0}%)", d.TalentHundredDamageFactor()));
    MyLabel(Format("天赋 装备提供数值  (+{0}%)", d.TalentEquipBuff()));
    MyLabel(Format("天赋 我方对BOSS伤害增加  (+{0}%)", d.TalentToBossAtkFactor()));
    MyLabel(Format("天赋 闪避率  (+{0}%)", d.TalentmissProb()));
    MyLabel(Format("天赋 危险感知  (+{0}%)", d.TalentDangerPerception()));
    MyLabel(Format("天赋 获得普通球概率多一颗球  ({0}%)", d.TalentNormalBallAddBallFacto()));
    MyLabel(Format("天赋 普通球概率变成随机特殊球  ({0}%)", d.TalentNormalBallRandomSuperBallFactor()));
}

}  // namespace zumzum
