#pragma once
// The folder names of the resources: "AbIndex/" + a folder name is the name of that folder's index object.
#include <string_view>

namespace zumzum {

class ResourceFolder {
  public:
    static constexpr std::string_view AudioClip = "AudioClip";
    static constexpr std::string_view Materials = "Materials";
    static constexpr std::string_view Stamplets_gamescene_ballEffect = "Stamplets_gamescene_ballEffect";
    static constexpr std::string_view Stamplets_gamescene_monster = "Stamplets_gamescene_monster";
    static constexpr std::string_view Stamplets_gamescene_monsterBuff = "Stamplets_gamescene_monsterBuff";
    static constexpr std::string_view Stamplets_gamescene_monsterBullet = "Stamplets_gamescene_monsterBullet";
    static constexpr std::string_view Stamplets_gamescene_stageDrop = "Stamplets_gamescene_stageDrop";
    static constexpr std::string_view Stamplets_gamescene_tips = "Stamplets_gamescene_tips";
    static constexpr std::string_view Stamplets_gamescene = "Stamplets_gamescene";
    static constexpr std::string_view Stamplets_Item = "Stamplets_Item";
    static constexpr std::string_view Stamplets_Panel = "Stamplets_Panel";
    static constexpr std::string_view Stamplets = "Stamplets";
    static constexpr std::string_view Datalith_Audio = "Datalith_Audio";
    static constexpr std::string_view Datalith_Excel_MyStageInfo = "Datalith_Excel_MyStageInfo";
    static constexpr std::string_view Datalith_Excel = "Datalith_Excel";
    static constexpr std::string_view Datalith_reloveJson = "Datalith_reloveJson";
    static constexpr std::string_view Datalith = "Datalith";
    static constexpr std::string_view Sprite_BG = "Sprite_BG";
    static constexpr std::string_view Sprite_Game_Scene = "Sprite_Game_Scene";
    static constexpr std::string_view Sprite_Game_Skill = "Sprite_Game_Skill";
    static constexpr std::string_view SpriteAtlas_Vorn_GameUI = "SpriteAtlas_Vorn_GameUI";
    static constexpr std::string_view SpriteAtlas_Vorn_Resurgence = "SpriteAtlas_Vorn_Resurgence";
    static constexpr std::string_view SpriteAtlas_Vorn_UI = "SpriteAtlas_Vorn_UI";
    static constexpr std::string_view SpriteAtlas_Vorn = "SpriteAtlas_Vorn";
    static constexpr std::string_view SpriteAtlas = "SpriteAtlas";
};

}  // namespace zumzum
