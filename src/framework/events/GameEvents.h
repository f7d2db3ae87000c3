#pragma once

#include "engine/core/Math.h"
#include "framework/TamuIndex.h"
#include "framework/events/GameEventDispatcher.h"

#include <string>
#include <vector>

// Every event on the bus. A payload lasts only as long as its dispatch, so it may hold plain pointers; a listener that
// keeps one keeps a Ref. The two lists share one range of ids, below GameEventDispatcher::EventCount.

namespace confetti {

class AbsTamuScene;
class AbsTamuView;
class Collider2D;
class IRoleBody;
class ITamuUnit;
class Node;
class TamuHolderDecorator;
class TamuRoleView;
class Texture;
struct Ray;
struct RaycastHit2D;
struct Sprite;
struct TamuGesture;
enum class EBodyColliderType;
enum class EColorWinType;
enum class EPuzzleEvent;
enum class EScreenOrientation;

/// The events of the dollhouse's machinery.
namespace EGameEvent {

// Scenes

inline constexpr GameEvent<> CHANGE_TAMUSCENE{20};
/// The scene id.
inline constexpr GameEvent<int> ON_SCENE_LOAD_FINISH{41};
/// The scene being hidden, the scene to show.
inline constexpr GameEvent<DKValue<int, int>> ON_SCENE_START_TO_HIDE{44};
/// Whether the current scene is active.
inline constexpr GameEvent<bool> UPDATE_CURRENT_TAMUSCENE_STATE{53};
/// Whether the root of all scenes is active.
inline constexpr GameEvent<bool> UPDATE_TAMUROOT_STATE{54};
inline constexpr GameEvent<AbsTamuScene*> RESET_CURRENT_SCENE_STATE{84};
/// The position.
inline constexpr GameEvent<Vec2> SEND_SWIPE_START_EVENT{85};
/// The movement.
inline constexpr GameEvent<Vec2> SEND_SWIPPING_EVENT{86};
/// The movement.
inline constexpr GameEvent<Vec2> SEND_SWIPE_END_EVENT{87};
inline constexpr GameEvent<> TAMUSCENE_MOVE_UP{101};
inline constexpr GameEvent<> TAMUSCENE_MOVE_DOWN{102};
inline constexpr GameEvent<> RESET_TAMUSCENE_STATE{103};
inline constexpr GameEvent<AbsTamuView*> CHANGE_VIEW_UNDER_SPRITE_MASK{78};
inline constexpr GameEvent<AbsTamuView*> RESET_VIEW_NORMAL_MASK_STATE{79};

// Dragging

inline constexpr GameEvent<DKValue<TamuIndex, bool>> UPDATE_DARGGER_COLLIDER_STATE{16};
/// The unit, whether it may be dragged.
inline constexpr GameEvent<DKValue<TamuIndex, bool>> UPDATE_DRAGGER_VALID_STATE{17};
inline constexpr GameEvent<TamuIndex> START_MOVE_DRAGGER{21};
inline constexpr GameEvent<TamuIndex> DRAGGER_MOVING{22};
/// The unit, the ray through where it was let go.
inline constexpr GameEvent<DKValue<TamuIndex, Ray>> DRAGGER_MOVE_END{23};
inline constexpr GameEvent<DKValue<TamuIndex, TamuGesture*>> INFORM_DRAGGER_TO_EXECUTE_DRAGSTART_HANDLE{35};
inline constexpr GameEvent<DKValue<TamuIndex, TamuGesture*>> INFORM_DRAGGER_TO_EXECUTE_DRAGGING_HANDLE{36};
inline constexpr GameEvent<DKValue<TamuIndex, TamuGesture*>> INFORM_DRAGGER_TO_EXECUTE_DRAGEND_HANDLE{37};
/// The unit, the finger.
inline constexpr GameEvent<DKValue<TamuIndex, int>> FORCE_TO_BEGIN_DRAG_TARGET_DRAGGER{65};
/// The unit, the screen position, the finger.
inline constexpr GameEvent<DKValue<TamuIndex, Vec2, int>> FORCE_TO_DRAGGING_TARGET_DRAGGER{66};
/// The unit, the finger.
inline constexpr GameEvent<DKValue<TamuIndex, int>> FORCE_TO_END_DRAG_TARGET_DRAGGER{67};
inline constexpr GameEvent<TamuIndex> STOP_DEFAULT_DRAGGER_SCALE_EFFECT{104};

// Dropping and placing

inline constexpr GameEvent<DKValue<TamuIndex, Node*>> REMOVE_DROPER_CATCHER_DATA{12};
/// The unit, what lies under it.
inline constexpr GameEvent<DKValue<TamuIndex, std::vector<RaycastHit2D>>> PASS_RAYCAST_RES_PLACE_OR_DROP_CHECK{24};
/// The placer, its holder.
inline constexpr GameEvent<DKValue<TamuIndex, TamuIndex>> START_MOVE_PLACER_FROM_HOLDER{26};
/// The dropper, its catcher.
inline constexpr GameEvent<DKValue<TamuIndex, TamuIndex>> MOVE_DROPPER_FROM_DROPPERCATCHER{27};
/// The unit, its home holder.
inline constexpr GameEvent<DKValue<TamuIndex, TamuIndex>> RECORD_ROLLBACK_HOLDER_DATA{55};
inline constexpr GameEvent<TamuIndex> ROLLBACK_TARGET_UNIT{56};
inline constexpr GameEvent<TamuIndex> UNIT_PLACE_INVALID_TRY_TO_DROP{61};
/// The placer, the holder.
inline constexpr GameEvent<DKValue<TamuIndex, TamuIndex>> PLACER_SET_ON_HOLDER_SUCCESS{99};
inline constexpr GameEvent<TamuIndex> FOOD_BEEN_GRILLED{113};
/// The home holder, the unit, whether it comes back in a puff of smoke.
inline constexpr GameEvent<DKValue<TamuIndex, ITamuUnit*, std::optional<bool>>> HOLDER_ROLLBACK_INIT_PLACER{114};

// Dolls

/// The item, the doll, the holder under the doll, the hold type, the doll's position.
inline constexpr GameEvent<DKValue<TamuIndex, TamuHolderDecorator*, TamuHolderDecorator*, int, Vec3>>
    ROLE_RELATED_PLACER_SET_AS_ROLE_FOOT{25};
inline constexpr GameEvent<DKValue<TamuIndex, bool, float>> TRIGGER_ROLE_UNIT_TO_HANGUP{28};
inline constexpr GameEvent<DKValue<TamuIndex, bool, Vec2>> TRIGGER_ROLE_UNIT_TO_HANGUP_AT_POS{29};
inline constexpr GameEvent<DKValue<TamuRoleView*, bool, float>> CHANGE_ROLEVIEW_TO_HANGUP{30};
inline constexpr GameEvent<DKValue<TamuRoleView*, bool, Vec2>> CHANGE_ROLEVIEW_TO_HANGUP_AT_POS{31};
inline constexpr GameEvent<TamuIndex> INFORM_ROLEUNIT_QUIT_HANGUP_STATE{32};
inline constexpr GameEvent<TamuRoleView*> CHANGE_ROLEVIEW_TO_EXIT_HANGUP_STATE{33};
/// The food, who eats it.
inline constexpr GameEvent<DKValue<TamuIndex, IRoleBody*>> TRIGGER_UNIT_BEEN_EATEN{57};
/// Who eats, the food.
inline constexpr GameEvent<DKValue<IRoleBody*, TamuIndex>> START_EAT{58};
/// Who drinks, the container.
inline constexpr GameEvent<DKValue<IRoleBody*, TamuIndex>> START_DRINK{59};
inline constexpr GameEvent<IRoleBody*> START_GROWING_GRASS{60};
/// The doll, the item, the part of the body, whether with an effect.
inline constexpr GameEvent<DKValue<TamuIndex, TamuIndex, EBodyColliderType, bool>> SET_PLACER_ON_ROLE{64};
/// The item, whether it is in a hand.
inline constexpr GameEvent<DKValue<TamuIndex, bool>> SET_UNIT_HANDHELD_STATE{68};
/// The dragged item.
inline constexpr GameEvent<TamuIndex> INFORM_ROLE_TO_CHECK_HANDHELD_APPROACHING{69};
inline constexpr GameEvent<DKValue<AbsTamuScene*, bool>> UPDATE_ROLE_MOVE_WITH_INERTIA_STATE{70};
inline constexpr GameEvent<DKValue<TamuIndex, bool>> UPDATE_SPECIFIC_ROLE_INERTIA_STATE{71};
inline constexpr GameEvent<TamuIndex> RETURN_ROLE_BACK_TO_ROLE_PANEL{90};
inline constexpr GameEvent<TamuIndex> TRY_SET_ROLE_AS_SEATED_STATE{105};
inline constexpr GameEvent<TamuIndex> TRY_SET_ROLE_STAND_FROM_SEATED_STATE{106};
/// The doll, the head-wear.
inline constexpr GameEvent<DKValue<TamuIndex, TamuIndex>> ROLE_PUTON_HEADWEAR{107};
/// The doll, the head-wear.
inline constexpr GameEvent<DKValue<TamuIndex, TamuIndex>> ROLE_TAKEOFF_HEADWEAR{108};
inline constexpr GameEvent<DKValue<TamuIndex, bool>> UPDATE_ROLE_LEG_INERTIA_STATE{115};

// Light

/// 1 for day, 0 for night.
inline constexpr GameEvent<int> UPDATE_DAYTIME_STATE{8};
/// The lamp, whether it is lit.
inline constexpr GameEvent<DKValue<TamuIndex, bool>> UPDATE_SCENE_LIGHT_INTENSITY{72};
inline constexpr GameEvent<> UPDATE_DAYTIME_LIGHT_INTENSITY{73};
/// The source of light, whether it is lit, whether it is the daylight.
inline constexpr GameEvent<DKValue<ITamuUnit*, bool, bool>> INIT_LIGHT_STATE{74};

// Screens

inline constexpr GameEvent<> UPDATE_UI_EXP_INFO{5};
inline constexpr GameEvent<int> ON_SCENE_LOAD_FINISH_ROAD_STATE{42};
inline constexpr GameEvent<> FORCE_BIGMAP_TO_HOUSE{43};
inline constexpr GameEvent<> FORCE_TO_HIDE_ROLE_PANEL{45};
inline constexpr GameEvent<> HIDE_ROLE_PANEL{46};
/// Whether the HUD is active.
inline constexpr GameEvent<bool> UPDATE_MAIN_PANEL_STATE{52};
/// Whether the doll strip's button answers.
inline constexpr GameEvent<bool> UPDATE_ROLEPANEL_SWITCHBTN_STATE{80};
inline constexpr GameEvent<bool> UPDATE_TASK_VALID_STATE{91};
inline constexpr GameEvent<EScreenOrientation> CHANGE_SCREEN_ORIENTATION{98};
/// Whether the doll strip may hide by itself.
inline constexpr GameEvent<bool> ROLE_PANEL_AUTO_HIDE_STATE{109};

// Voice lines

/// Whether voice lines are played.
inline constexpr GameEvent<bool> GAME_AUDIO_EVENT_CHECK_STATE{81};
/// The voice line, which plays once in a run.
inline constexpr GameEvent<int> GAME_COMMON_AUDIO_EVENT{82};
/// The voice line, what to do when it has ended.
inline constexpr GameEvent<DKValue<int, std::function<void()>>> GAME_COMMON_AUDIO_EVENT_WITH_FINISHHANDLE{83};

}

/// The events of the wedding's scenes and puzzles.
namespace ZQGameEvent {

// Scenes and screens

/// The scene id, the index of the area.
inline constexpr GameEvent<DKValue<int, int>> TAMUSCENE_AREA_CLICK{117};
inline constexpr GameEvent<> HIDE_BIGMAP{120};
inline constexpr GameEvent<> SHOW_BIGMAP{121};
inline constexpr GameEvent<> SUSPEND_TAMUSCENE{139};
inline constexpr GameEvent<> RESUME_TAMUSCENE{140};
inline constexpr GameEvent<> BAG_PUZZLE_PANEL_OPERATED{163};

// Puzzle keys and pieces

/// The key, its new value.
inline constexpr GameEvent<DKValue<EPuzzleEvent, std::string>> UPDATE_PUZZLE_EVENT_DATA{122};
/// The piece that the lock wants.
inline constexpr GameEvent<int> TRIGGER_LOCKED_TIPS{124};
/// The piece.
inline constexpr GameEvent<int> PUZZLE_ITEM_COLLECTED{125};
/// The piece.
inline constexpr GameEvent<int> PUZZLE_ITEM_USED{126};
/// Asked: does anything among these hits take this piece?
inline constexpr GameEvent<DKValue<std::vector<RaycastHit2D>, int>> PUZZLE_ITEM_TRY_TRIGGER_UNIT{127};

// Small games

inline constexpr GameEvent<> RESET_PUZZLE_STAR{116};
inline constexpr GameEvent<> STAR_PUZZLE_FINISH{119};
/// The part's key, the picture of the ring.
inline constexpr GameEvent<DKValue<std::string, Node*>> CHANGE_RING_ADDON{149};
/// The gem and its offset, the setting and its offset.
inline constexpr GameEvent<DKValue<std::shared_ptr<const Sprite>, Vec2, std::shared_ptr<const Sprite>, Vec2>>
    GENERATE_CUSTOM_RING{153};
/// Where the joined tube ends; a line carries nothing.
inline constexpr GameEvent<std::optional<Vec2>> LINE_FINISH{165};

// Cathedral

inline constexpr GameEvent<EColorWinType> UPDATE_SINGLE_WIN_STATE_BY_GLASS_STATE{123};
/// The table's moving part.
inline constexpr GameEvent<Node*> INIT_CATHEDRAL_FRONTTABLE_POS{128};
inline constexpr GameEvent<bool> CATHEDRAL_FRONTTABLE_LOWER_HOLDER_STATE{129};
/// Whether the door is open.
inline constexpr GameEvent<bool> CATHEDRAL_DOOR_STATE{130};
/// Whether the cage is open.
inline constexpr GameEvent<bool> UPDATE_CATHEDRAL_CAGE_STATE{160};

// Drinks

/// The fruit's unit id.
inline constexpr GameEvent<int> CHANGE_JUICEBOTTLE_FRUIT{131};
/// The fruit's unit id.
inline constexpr GameEvent<int> TRY_TO_ADD_FRUIT_TO_MIXER{132};
/// The unit ids that may be filled, the collider poured on, the drink.
inline constexpr GameEvent<DKValue<std::vector<int>, Collider2D*, int>> TRY_TO_FULLFILL_WATER_CONTAINER{133};
inline constexpr GameEvent<DKValue<std::vector<int>, Collider2D*>> TRY_TO_EMPTY_WATER_CONTIANER{134};
/// A spout, its number.
inline constexpr GameEvent<DKValue<Collider2D*, int>> REGIST_COFFEE_CUP_COLLIDER{154};

// Lawn

inline constexpr GameEvent<> INIT_PHOTOGRAPH_STATE{135};
/// The photo, its picture, the capture that it was cut from.
inline constexpr GameEvent<DKValue<TamuIndex, std::shared_ptr<const Sprite>, std::shared_ptr<const Texture>>>
    CREATE_NEW_PHOTO{136};
inline constexpr GameEvent<> TRIGGER_PHOTOGRAPH{137};
inline constexpr GameEvent<> LAWN_SPIRIT_UNLOCKED{166};

// Ready room

inline constexpr GameEvent<> TRIGGER_UNLOCK_READYROOM_CAR{138};
/// The gift box, what is wrapped in it.
inline constexpr GameEvent<DKValue<TamuIndex, TamuIndex>> GENERATE_GIFT_SAVE_ORIGIN_UNIT{141};
inline constexpr GameEvent<TamuIndex> CHANGE_GIFT_OUTFIT{142};
inline constexpr GameEvent<TamuIndex> DEFAULT_GIFT_RESET_STATE{143};
inline constexpr GameEvent<> WhAC_A_MOLE_GAME_FINISHED{144};
inline constexpr GameEvent<> READYROOM_PUZZLE_TRIGGER_ONE{145};

// Hotel

inline constexpr GameEvent<Collider2D*> TRY_TO_WATERING_SOIL{146};
/// Asked: does this petal, of this unit id, land in the pool with this collider?
inline constexpr GameEvent<DKValue<TamuIndex, int, Collider2D*>> HOTEL_WATERPOOL_PETAL{147};
inline constexpr GameEvent<> PRESS_HOTEL_WALLPAINT_BUTTON{148};

// Makeup room

/// Whether the print shows.
inline constexpr GameEvent<bool> UPDATE_BEARPRINT_STATE{150};
inline constexpr GameEvent<> UPDATE_MAKEUPROOM_LIGHT_STATE{151};
/// The ring, its gem and offset, its setting and offset.
inline constexpr GameEvent<DKValue<TamuIndex, std::shared_ptr<const Sprite>, Vec2, std::shared_ptr<const Sprite>, Vec2>>
    UPDATE_RING_FACADE{152};
inline constexpr GameEvent<> BEAR_STATUE_MOVEUP_FINISHED{167};

// Seashore

inline constexpr GameEvent<bool> SEASHORE_PLATFORM_UPDATE_SOUND{155};
inline constexpr GameEvent<> PLATFORM_GRID_RES_RIGHT{157};
inline constexpr GameEvent<> FOUND_SEASHORE_GRID_TIPS{158};
inline constexpr GameEvent<TamuIndex> CHARGE_BALLOON{159};
inline constexpr GameEvent<Collider2D*> TRIGGER_CLICKABLE_BALLOON{164};

// Hidden room

inline constexpr GameEvent<> HIDDENROOM_MONKEY_STATE_UPDATE{161};
/// Whether the fountain runs.
inline constexpr GameEvent<bool> HIDDENROOM_FOUNTAIN_STATE_UPDATE{162};

}
}
