#pragma once

// Every event of the bus. One that has a payload names its type; the others have none.

namespace game {

struct EventConfig {
    static constexpr char EVENT_START_CAMERA[] = "start_camera";
    static constexpr char EVENT_STOP_CAMERA[] = "stop_camera";
    /// float: how far the rig has still to go.
    static constexpr char EVENT_STOP_CAMERA_BY_DISTANCE[] = "EVENT_STOP_CAMERA_BY_DISTANCE";
    static constexpr char EVENT_CAMERA_RESET[] = "EVENT_CAMERA_RESET";
    static constexpr char EVENT_CAMERA_STOPBYSELF[] = "EVENT_CAMERA_STOPBYSELF";
    static constexpr char EVENT_ENEMY_DEAD[] = "enemy_dead";
    static constexpr char EVENT_ENEMY_CHANGE_POSITION[] = "enemy_change_position";
    static constexpr char EVENT_GAME_INIT[] = "game_init";
    static constexpr char EVENT_GAME_START[] = "game_start";
    /// int: the chosen skill.
    static constexpr char EVENT_GAME_NEXTLV[] = "EVENT_GAME_NEXTLV";
    static constexpr char EVENT_GAME_PLAYERDEAD[] = "EVENT_GAME_PLAYERDEAD";
    static constexpr char EVENT_GAME_KILLMONSTER[] = "EVENT_GAME_KILLMONSTER";
    /// float: the hero's move speed.
    static constexpr char EVENT_GAME_PLAYERSPEED[] = "EVENT_GAME_PLAYERSPEED";
    static constexpr char EVENT_GAME_BossAppear[] = "EVENT_GAME_BossAppear";
    /// `shared_ptr<RoleAttributes>`: the boss's.
    static constexpr char EVENT_GAME_BossBlood[] = "EVENT_GAME_BossBlood";
    static constexpr char EVENT_GAME_SHOWWARNING[] = "EVENT_GAME_SHOWWARNING";
    static constexpr char EVENT_GAME_SHOWUPARROW[] = "EVENT_GAME_SHOWUPARROW";
    static constexpr char EVENT_GAME_GATLING_TIME[] = "EVENT_GAME_GATLING_TIME";
    /// bool: sound is on.
    static constexpr char EVENT_Audio[] = "EVENT_Audio";
    static constexpr char EVENT_OnTouchCombos[] = "EVENT_OnTouchCombos";
    /// `Vec2`: the drag, in fractions of the screen.
    static constexpr char EVENT_RefreshRsInput[] = "EVENT_RefreshRsInput";
    static constexpr char EVENT_PauseInput[] = "EVENT_PauseInput";
    static constexpr char EVENT_CHOOSETHEME_BeginScroll[] = "EVENT_CHOOSETHEME_BeginScroll";
    static constexpr char EVENT_CHOOSETHEME_EndScroll[] = "EVENT_CHOOSETHEME_EndScroll";
    /// Text: what changed.
    static constexpr char E_PLAYER_SAVE_DATA[] = "E_PLAYER_SAVE_DATA";
    /// Text: the event of the operation that failed; or none. The name ends with a blank.
    static constexpr char E_EQUIP_ERROR[] = "E_EQUIP_ERROR ";
    /// `shared_ptr<EquipInfoVO>`: the new item.
    static constexpr char E_EQUIP_ADDNEW[] = "E_EQUIP_ADDNEW";
    static constexpr char E_EQUIP_REMOVE[] = "E_EQUIP_REMOVE";
    /// `shared_ptr<EquipInfoVO>`: the upgraded item.
    static constexpr char E_EQUIP_UPGRADE[] = "E_EQUIP_UPGRADE";
    static constexpr char E_EQUIP_ISNEW[] = "E_EQUIP_ISNEW";
    static constexpr char E_EQUIP_SALE[] = "E_EQUIP_SALE";
    /// `EQUIP_TYPE`: the slot.
    static constexpr char E_EQUIP_PLAYER_PUTON[] = "E_EQUIP_PLAYER_PUTON";
    /// `EQUIP_TYPE`: the slot.
    static constexpr char E_EQUIP_PLAYER_PUTOFF[] = "E_EQUIP_PLAYER_PUTOFF";
    static constexpr char E_GUIDE_NEXT[] = "E_GUIDE_NEXT";
    /// int: always 0.
    static constexpr char EVENT_CAMERA_RED[] = "EVENT_CAMERA_RED";
};

struct EventNames {
    static constexpr char OnRefreshCameraType[] = "OnRefreshCameraType";
    /// int: the amount just added.
    static constexpr char OnChangeGold[] = "OnChangeGold";
    static constexpr char OnChangeGoldNum[] = "OnChangeGoldNum";
    /// `GameState`: the state to enter.
    static constexpr char OnRefreshGameState[] = "OnRefreshGameState";
    static constexpr char OnLoadThingsChange[] = "OnLoadThingsChange";
    static constexpr char OnOnceGetCoinsChange[] = "OnOnceGetCoinsChange";
    static constexpr char OnBtnInteractableChange[] = "OnBtnInteractableChange";
    static constexpr char OnShowOnceGetCoins[] = "OnShowOnceGetCoins";
    static constexpr char OnColGetCoinsShow[] = "OnColGetCoinsShow";
    static constexpr char OnVideoCallBack[] = "OnVideoCallBack";
    static constexpr char OnRefreshFlyState[] = "OnRefreshFlyState";
    /// float: progress through the level, 0..1.
    static constexpr char OnChangeLevelProcess[] = "OnChangeLevelProcess";
    static constexpr char OnChangeScore[] = "OnChangeScore";
    static constexpr char OnChangeCurrentTheme[] = "OnChangeCurrentTheme";
    static constexpr char OnRefreshStrengthValue[] = "OnRefreshStrengthValue";
    /// `Node*`: the flipped card.
    static constexpr char OnFlopCardRefresh[] = "OnFlopCardRefresh";
    static constexpr char OnBossAngryStone[] = "OnBossAngryStone";
    static constexpr char OnBossAngryLog[] = "OnBossAngryLog";
};

}  // namespace game
