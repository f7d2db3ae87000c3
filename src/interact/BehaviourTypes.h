/*
 * Takes behaviour ids apart and names the numbers found in them. KindOf(int) gives the family,
 * which tells the enumeration that TypeOf's answer belongs to. The other KindOf overloads go the
 * opposite way, from an enumeration to its family, and all of it can run at compile time. The
 * values are digits of the ids, so renumbering one makes existing ids select another class.
 */
#pragma once

// A behaviour id is kind * 10000 + type * 100 + n. The kind is its family, the type its class within the family, and n
// numbers the rows of that class.

namespace confetti {

// There is no Invalid here: an id below 10000 yields 0, which matches no enumerator.
enum class EBehaviourKind {
    Dropper = 1,
    Holder = 2,
    Dragger = 3,
    Clickable = 4,
    Placer = 5,
    Generate = 6,
    Custom = 7,
    DropperCatcher = 8,
    Rollback = 9,
    Eatable = 10,
};

// The division drops type and n, so 20605 gives 2, Holder. Nothing is checked: 120000 gives 12, a
// value without a name, so callers must be ready for that.
constexpr EBehaviourKind KindOf(int behaviourId)
{
    return static_cast<EBehaviourKind>(behaviourId / 10000);
}

// For 20605, 20605 / 100 is 206 and 206 % 100 is 6, which is Normal as an EHolderType. Both type
// and n have two digits: an n of 100 would carry over and turn type 6 into type 7. Without a
// template argument the plain number comes back, for callers that do not know the family yet.
template <class Type = int>
constexpr Type TypeOf(int behaviourId)
{
    return static_cast<Type>(behaviourId / 100 % 100);
}

// Equal names have different numbers in different families. Balloon is 4 here, 7 in EPlacerType
// and 2 in EDropperCatcherType, so check the kind before casting a type.
enum class EDropperType {
    Invalid = 0,
    Role = 1,
    RoleClothes = 2,
    Normal = 3,
    Balloon = 4,
    RoleHeadwear = 5,
};

// The values run from 1 to 37 without a gap. A new class takes the next number, since a reused one
// would claim the ids of the old class.
enum class EHolderType {
    Invalid = 0,
    RoleHolder = 1,
    FakeRoleHolder = 2,
    NoHeadEmptyBodyFakeRole = 3,
    OnlyHeadwearRoleModelHolder = 4,
    AreaDropperHolder = 5,
    Normal = 6,
    ReplaceHolder = 7,
    CathedralFrontTable = 8,
    FruitMixer = 9,
    Macaroon = 10,
    RoundPlateCover = 11,
    RoundPlate = 12,
    FoodPlate = 13,
    LawnPhotographArea = 14,
    Photograph = 15,
    LawnRockingChair = 16,
    LawnPhotoShelf = 17,
    ReadyroomCrown = 18,
    ReadyroomCarRole = 19,
    ReadyroomCar = 20,
    ReadyroomDesk = 21,
    BouquetMaker = 22,
    GiftArea = 23,
    HotelBed = 24,
    HotelWaterPool = 25,
    MakeupBearArea = 26,
    MakeupCenterPlatform = 27,
    SeashoreRightDesk = 28,
    SeashorePlatform = 29,
    PlatformDJ = 30,
    PlatformFront = 31,
    Barbecue = 32,
    BalloonCharger = 33,
    SeaFloat = 34,
    SkyFloating = 35,
    MultiPointHolder = 36,
    CathedralWeddingCaseFloor = 37,
};

// As an example, 31201 is kind 3 and type 12, HotelWaterCan.
enum class EDraggerType {
    Invalid = 0,
    ClothesDragger = 1,
    HeadwearDragger = 2,
    RoleDragger = 3,
    Normal = 4,
    TreeSprite = 5,
    MixerCup = 6,
    MixerIngredient = 7,
    MixerJuiceCup = 8,
    Drinkable_WaterContainer_WCShowhide_Dragger = 9,
    TeapotDragger = 10,
    EffectDragger = 11,
    HotelWaterCan = 12,
    HotelPetal = 13,
    SeashoreCoffeeCup = 14,
    ChargableBalloon = 15,
    FakeRoleDragger = 16,
    EmptyHeadNoBodyFakeRole = 17,
    EmptyBodyNoHeadFakeRole = 18,
};

// No class is named for this family, and it has no KindOf overload, as is also so for
// EGenerateType. KindOf(int) still recognises its ids, those from 40000 to 49999.
enum class EClickableType { Invalid = 0 };

enum class EPlacerType {
    Invalid = 0,
    RolePlacer = 1,
    RoleRelatedPlacer = 2,
    RoleClothes = 3,
    RoleHeadWear = 4,
    RoleHandable = 5,
    Normal = 6,
    Balloon = 7,
    DragStartRemoveMask = 8,
    RoleRelatedHeadwear = 9,
    PlacerMakeUp = 10,
    RoleHeadwearWeddingMask = 11,
};

enum class EGenerateType { Invalid = 0 };

// 77803 is kind 7 and type 78, CathedralScreenEff. The type must stay below 100: type 100 would
// make 80000, which reads as kind 8, DropperCatcher, with type 0.
enum class ECustomType {
    Invalid = 0,
    DoNothing = 1,
    Light_Ctrl_Receiver = 2,
    Click_Light_Intensity_Ctrl = 3,
    Cathedral_Statue = 4,
    Cathedral_Curtain = 5,
    ClickChangeImage = 6,
    Cathedral_box = 7,
    DaytimeReceiveDaytime = 8,
    CathedralTopLight = 9,
    CathedralFlag = 10,
    ChangeSunMoon = 11,
    CathedralWallpaint = 12,
    CathedralTopColorWindow = 13,
    MultiHolderCtrl = 14,
    CathedralLockedDoor = 15,
    LockedDoorTip = 16,
    CathedralKeyhole = 17,
    CathedralFrontTablePosSync = 18,
    CathedralHideRoomMask = 19,
    CathedralHideroomLightCtrl = 20,
    CathedralHideLadder = 21,
    LawnColorLight = 22,
    LawnPhotographFrame = 23,
    LawnCartCake = 24,
    LawnBox = 25,
    CageStars = 26,
    PhotoPic = 27,
    PhotographCover = 28,
    ReadyroomTopPlant = 29,
    ReadyroomPuzzle = 30,
    MoleDoor = 31,
    WhacAMole = 32,
    ReadyroomBouquetArea = 33,
    GiftTemplate = 34,
    DefaultPackedGigft = 35,
    ClickPlayEff = 36,
    HotelCurtain = 37,
    ClickChangeDBAnim = 38,
    HotelWallPaint = 39,
    HotelDrawer = 40,
    HotelDrawerRight = 41,
    HotelRockChair = 42,
    HotelRockChairPosSync = 43,
    HotelSoil = 44,
    HotelStopcock = 45,
    HotelBalloon = 46,
    MakeupRoomButterfly = 47,
    InitWithTransfrom = 48,
    MirrorBearPrint = 49,
    MakeupMirrorLight = 50,
    MakeupRing = 51,
    MakeupBearStatue = 52,
    BearStatueCover = 53,
    MakeupMirror = 54,
    GiftboxSyncState = 55,
    DragUnitClickShowHide = 56,
    RingTemplate = 57,
    SeashoreDoor = 58,
    SeashoreLeftDesk = 59,
    SeashoreWheel = 60,
    CoffeeCupTrigger = 61,
    SeashoreRightDeskFood = 62,
    PlatformGrid = 63,
    Butterflies = 64,
    Fountain = 65,
    HiddenRoomMonkey = 66,
    HiddenRoomGiraffe = 67,
    CathedralCageBase = 68,
    CathedralCageCover = 69,
    CathedralCageBouquet = 70,
    CathedrealShell = 71,
    CathedralPipes = 72,
    ClickableBalloons = 73,
    RRCrownCase = 74,
    LawnLockedSpirit = 75,
    MakeupRoomWall = 76,
    HotelCenterLight = 77,
    CathedralScreenEff = 78,
};

enum class EDropperCatcherType { Invalid = 0, Normal = 1, Balloon = 2 };

enum class ERollbackType { Invalid = 0, Holder = 1, Dispose = 2, Default = 3 };

// Nothing is a valid type, unlike Invalid. This family's ids have six digits: 100201 is kind 10
// and type 2.
enum class EEatType { Invalid = 0, Normal = 1, Nothing = 2 };

// Only the parameter's type matters, so Invalid gives the family too. A scoped enumeration does
// not convert to int, so one without an overload here fails to compile instead of reaching
// KindOf(int).
constexpr EBehaviourKind KindOf(EDropperType)
{
    return EBehaviourKind::Dropper;
}
constexpr EBehaviourKind KindOf(EHolderType)
{
    return EBehaviourKind::Holder;
}
constexpr EBehaviourKind KindOf(EDraggerType)
{
    return EBehaviourKind::Dragger;
}
constexpr EBehaviourKind KindOf(EPlacerType)
{
    return EBehaviourKind::Placer;
}
constexpr EBehaviourKind KindOf(ECustomType)
{
    return EBehaviourKind::Custom;
}
constexpr EBehaviourKind KindOf(EDropperCatcherType)
{
    return EBehaviourKind::DropperCatcher;
}
constexpr EBehaviourKind KindOf(ERollbackType)
{
    return EBehaviourKind::Rollback;
}
constexpr EBehaviourKind KindOf(EEatType)
{
    return EBehaviourKind::Eatable;
}

}
