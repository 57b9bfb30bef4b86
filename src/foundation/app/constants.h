#pragma once

// The game's fixed numbers, contact tags and resource folders.

namespace game {

struct GameConfig {
    static constexpr int DesignWidth = 1080;
    static constexpr int DesignHeight = 1920;
    static constexpr int StrengthMax = 20;
    static constexpr int Strength_Recovery_Time = 1;  ///< Minutes per point.
    static constexpr int Strength_Consume = 5;        ///< Points per run.
};

/// What a node says it is when something touches it.
struct TagConfig {
    static constexpr char TAG_PLAYER[] = "Player_role";
    static constexpr char TAG_ENEMY[] = "Enemy";
    static constexpr char TAG_PLAYER_BULLET[] = "Player_bullet";
    static constexpr char TAG_ENEMY_BULLET[] = "Enemy_bullet";
    static constexpr char TAG_Wall[] = "Wall";
    static constexpr char TAG_Tree[] = "Tree";
    static constexpr char TAG_JIUBAO[] = "JiuBaoNan";  ///< The bartender.
    static constexpr char TAG_DROPGOODS[] = "Tag_DropGoods";
};

/// The beginnings of resource paths.
struct AssetManager {
    static constexpr char DIR_PNG[] = "Ui_png/";
    static constexpr char DIR_EQUIP[] = "Equip/Sprites/";
    static constexpr char UI[] = "Prefabs/NewUI/";
    static constexpr char Role[] = "Prefabs/GameObj/";
    static constexpr char Bullet[] = "Prefabs/Bullet/";
    static constexpr char Effect[] = "Prefabs/Effect/";
    static constexpr char Stone[] = "Prefabs/Stone/";
    static constexpr char MapPrefab[] = "Prefabs/Map/Theme";  ///< The theme's number follows.
    static constexpr char Enemy[] = "Prefabs/Enemy/";
};

struct SystemDefine {
    static constexpr char UIPrefabPath[] = "UIPrefab";
    static constexpr char UIItemPath[] = "UIItem";
    static constexpr char ConfigPath[] = "Config";
    static constexpr char UISpritePath[] = "UISprite";
};

struct CommonDefine {
    static constexpr bool DefaultBlood = true;
    static constexpr float Combos_SlideSpeed = 8;
};

struct DefineDesc {
    static constexpr char NoAds[] = "";
};

}  // namespace game
