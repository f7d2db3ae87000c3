#pragma once

#include "engine/core/Math.h"

#include <array>

/// Numbers and names that several parts of the game share. Times are seconds and lengths are world units.
namespace confetti::GameConfig {

// Saves and resources

/// "yyyy-MM-dd HH:mm:ss", as strftime spells it.
inline constexpr const char* DATETIME_FORMAT = "%Y-%m-%d %H:%M:%S";
inline constexpr const char* BINDATA_FOLDER_NAME = "binconfigdata";

// The screen

inline constexpr const char* UICANVAS_TAG = "UICanvas";
inline constexpr const char* UICAMERA_TAG = "UICamera";
inline constexpr const char* MAINCAMERA_TAG = "MainCamera";
inline constexpr const char* HIDEALL_CANVAS_NAME = "HideAllCav";
inline constexpr const char* NORMAL_CANVAS_NAME = "NormalCav";
inline constexpr const char* POPUP_CANVAS_NAME = "PopupCav";
inline constexpr Vec2 StandardScreenResolution{1920, 1080};
inline constexpr float STANDARD_SCREEN_RATE = 1.77778f;
inline constexpr Vec2 ShowUIPanelPos{0, 0};
inline constexpr Vec3 ShowUIPanelScale{1, 1, 1};
inline constexpr Vec2 HideUIPanelPos{10000, 0};
inline constexpr Vec3 HideUIPanelScale{0, 0, 0};
/// The sorting order from which a doll in the strip is laid.
inline constexpr int TAMU_ROLE_UI_BASE_ORDER = 1001;

// Dragging and dropping

/// A ray keeps no more hits than this.
inline constexpr int RAYCAST_MAX_NUMBER = 10;
inline constexpr float DRAG_UNIT_SCALE_RATIO = 1.1f;
inline constexpr float DRAG_UNIT_SCALE_DURATION = 0.1f;
/// A dragged item floats above the finger, so that the hand does not hide it.
inline constexpr Vec3 COMMON_ITEM_DRAG_OFFSET{0, 1, 0};
inline constexpr Vec3 COMMON_ROLE_DRAG_OFFSET{0, 0, 0};
inline constexpr float UNIT_HANHELD_SCALE_RATIO = 0.7f;
inline constexpr float HORIZONTAL_MOVE_VELOCITY = 10;
inline constexpr float VERTIVAL_DROP_VELOCITY = 8;
inline constexpr float VERTIVAL_BOUNCING_RATIO = 0.2f;

// Scenes and the map

inline constexpr float COMMON_DAYTIME_CHANGE_ANIM_DURATION = 0.8f;
inline constexpr int COMMON_GENERATE_NUMBER = 20;
inline constexpr float COMMON_CURTAINDOOR_OPEN_POS = 10.4f;
inline constexpr float COMMON_CURTAINDOOR_ANIM_DURATION = 2;
inline constexpr float MAP_ROLE_MOVE_VELOCITY = 0.1f;
inline constexpr float NPC_MOVE_RATIO = 0.5f;
inline constexpr float GIFT_RATE_DECREASE_NUM_THRESHOULD = 0.75f;

// Sounds; audio/Sounds.h has the other common ones.

inline constexpr int GAME_START_BGM_ID = 11001;
inline constexpr int EAT_AUDIO_ID = 11002;
inline constexpr int EAT_AUDIO_ID1 = 11021;
inline constexpr int CHANGE_CLOTHES_AUDIO_ID = 11007;
inline constexpr int DAYTIME_CHANGE_AUDIO_ID = 11008;
inline constexpr int COMMON_UI_CLICK_AUDIO_ID = 11009;
inline constexpr int DUSTBIN_AUDIO_ID = 11016;
inline constexpr int UI_CLOSE_AUDIO_ID = 11024;
/// A touch on a scene plays one of these.
inline constexpr std::array ClickAudioIds{11003, 11004, 11005, 11006};

}

/// The game's sorting layers, above the engine's Default.
namespace confetti::SortingLayers {

/// The dolls in the strip, and one that is being pulled out of it.
inline constexpr int TamuRoleUI = 1;
inline constexpr int PopUp = 2;

}
