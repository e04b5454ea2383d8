// Tab 7, skills: skills and balls added to a running battle; without one the buttons do nothing and say so.
#include "battle/balls/BallSystem.h"
#include "battle/skills/SkillSystem.h"
#include "foundation/core/MyDebug.h"
#include "foundation/utils/CommonFunction.h"
#include "tools/devpanel/DevAssistantGUI.h"

namespace zumzum {
namespace {
// Each row is a button caption and the skill id handed to AddSkill; a new row is enough for a new
// button. The ids have gaps and are not in order, so they cannot be derived from the position.
constexpr std::pair<const char*, int> kSkills[] = {
    {"添加火球", 1001},     {"添加气泡球", 1002},  {"添加雷电球", 1003},   {"添加横激光球", 1004},
    {"添加竖激光球", 1005}, {"添加震撼球", 1006},  {"添加增殖球", 1007},   {"添加弹弹球", 1008},
    {"2换火球", 2001},      {"2换气泡球", 2002},   {"2换雷电球", 2003},    {"2换横激光球", 2004},
    {"2换竖激光球", 2005},  {"2换震撼球", 2006},   {"4换火球", 2011},      {"4换气泡球", 2012},
    {"4换雷电球", 2013},    {"4换横激光球", 2014}, {"4换竖激光球", 2015},  {"4换震撼球", 2016},
    {"攻击力增加", 4001},   {"火焰精通", 4002},    {"气泡精通", 4003},     {"雷电精通", 4004},
    {"激光精通", 4005},     {"震撼精通", 4006},    {"雷电范围增加", 3007}, {"火焰升级", 3008},
    {"冰霜升级", 3009},     {"激光升级", 3010},    {"震撼升级", 3011},     {"回合加血", 5001},
    {"回合加攻击", 5002}};
}  // namespace

void DevAssistantGUI::DrawSkills() {
    for (const auto& [caption, id] : kSkills)
        Button(
            [id] {
                // The id is captured by value, since the action can run after the loop has moved
                // on. RunningBattle prints the reason when it returns null, so no else branch is
                // needed.
                if (RunningBattle()) SkillSystem::Instance()->AddSkill(id);
            },
            caption);
    Button(
        [] {
            if (RunningBattle()) SkillSystem::Instance()->AddRound();
        },
        "添加回合");
    Button(
        [] {
            if (RunningBattle()) BallSystem::Instance()->RemoveBall(1, 1);
        },
        "普通小球-1");
    Button(
        [] {
            if (RunningBattle()) BallSystem::Instance()->AddBall(1, 1);
        },
        "普通小球+1");
    Button(
        [] {
            if (RunningBattle()) BallSystem::Instance()->ReturnAllBalls(false);
        },
        "收球");
    Button(
        [] {
            // Needs no battle, so there is no guard here. The samples have 8 and 10 digits; the
            // longer one still lies below 2147483647, the largest 32-bit int.
            MyDebug::LogCyan(CommonFunction::NumberUnit(10000011));
            MyDebug::LogCyan(CommonFunction::NumberUnit(1000001111));
        },
        "测试单位");
}

}  // namespace zumzum
