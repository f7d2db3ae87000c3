#pragma once

#include <string>
#include <string_view>
#include <vector>

// The rows of the configuration tables. The bake derives them from the YAML files in content/.
// A vector string is two or three numbers joined by semicolons; an empty one is the zero vector.

namespace confetti {

struct constantItem {
    std::string strVal;
};

struct localizationItem {
    int id = 0;
    std::string desc;
    std::string languageKey; ///< The column of the localized rows: "cn" or "en".
};

/// A row with one column for each language.
template <class Value>
struct LocalizedItem {
    int id = 0;
    std::string desc;
    Value cn{};
    Value en{};

    const Value& In(std::string_view languageKey) const { return languageKey == "cn" ? cn : en; }
};

/// A voice line: its sound id in each language.
struct localizationAudioItem : LocalizedItem<int> {};

struct localizationTextItem : LocalizedItem<std::string> {};

/// A puzzle piece. The language columns are its name; `desc` is also its analytics label.
struct puzzlePropItem : LocalizedItem<std::string> {
    std::string puzzleItemPath;    ///< The icon in the bag.
    std::string puzzleTipPath;     ///< The hint picture.
    std::string puzzleItemBigPath; ///< The large picture.
};

struct tamuAssetItem {
    int id = 0;
    int assetType = 0; ///< The class of view.
    std::string assetPath;
    std::string assetSize; ///< Width and height, or empty.
    int clothesId = 0;
};

struct tamuAudioItem {
    std::string audioPath;
};

/// An outfit's sprites, by their names in the folder `clothesResPath`.
struct tamuClothesItem {
    std::string leftArm;
    std::string rightArm;
    std::string body;
    std::string leftLeg;
    std::string rightLeg;
    std::string roleModelPic; ///< The whole outfit, as a mannequin shows it.
    std::string clothesResPath;
    std::string roleModelClothesOffset;
    int ifLeftArm = 0; ///< 1 if the outfit covers that limb.
    int ifRightArm = 0;
    int ifLeftLeg = 0;
    int ifRightLeg = 0;
};

struct tamuCreateBResultItem {
    std::vector<int> createUnitIds;
    int targetUnitId = 0;
};

struct tamuDisposeBResultItem {
    std::vector<int> disposeUnitIds;
};

/// Free parameters, whose meaning is each behaviour's own.
struct tamuCustomBehaviourItem {
    int relatedIntVal = 0;
    std::vector<int> relatedIntVals;
    std::vector<std::string> relatedStrVals;
};

struct tamuDraggerBehaviourItem {
    int id = 0;
    std::string behaviourDesc;
    int behaviourId = 0;
    std::string DragColliderNode;
    int relatedIntVal = 0;
    std::vector<int> relatedIntVals;
};

struct tamuDropperCatcherBehaviourItem {
    std::string dropperHolderArea; ///< The node of the polygon that catches what falls.
};

struct tamuHeadwearOffsetItem {
    std::string offset;
};

struct tamuHolderBehaviourItem {
    int id = 0;
    std::string behaviourDesc;
    std::vector<int> holdAreaType;
    int behaviourId = 0;
    std::string holderSize; ///< Width and height, or empty.
    int relatedIntVal = 0;
    int TriggerAreaId = 0;
    std::vector<std::string> validUnitIds; ///< Each entry is a list joined by semicolons.
    int tamuRoleId = 0;
    std::vector<int> InvalidUnitIds;
    std::string scaleRatio;
    std::vector<std::string> defaultHoldedPlacers; ///< What it holds at first; fields joined by colons.
    int containedNum = 0;                          ///< -1 for no limit.
    std::string pointRoot;                         ///< Below the hold root's "point".
    std::string polygonRoot;                       ///< Below the hold root's "polygon".
    std::vector<std::string> relatedStrVals;
};

struct tamuPlacerBehaviourItem {
    int id = 0;
    std::string behaviourDesc;
    int behaviourId = 0;
    std::vector<int> holdAreaType;
    int ifClothes = 0; ///< These four read 0 for allowed.
    int ifHeadwear = 0;
    int ifHandheld = 0;
    int ifEatable = 0;
    int relatedIntVal = 0;
};

struct tamuRoleItem {
    int id = 0;
    std::string name;
    int roleEnterAudioId = 0;
    int isRealRole = 0; ///< 1 for a doll, 0 for a mannequin.
    int tamuUnitId = 0;
    int defaultHeadwear = 0;
    int defaultClothes = 0;
    int defaultLeftHand = 0;
    int defaultRightHand = 0;
};

struct tamuSceneItem {
    int id = 0;
    std::string sceneName;
    int sceneType = 0;
    std::string scenePrefab;
    int sceneBgmId = 0;
    int firstEnterAudio = 0; ///< A row of localizationAudio.
    std::string camDefaultPos;
    std::string camRange;
    std::vector<int> sceneUnits;
    std::vector<std::string> sceneDefaultRoles; ///< Fields joined by vertical bars.
};

struct tamuTriggerAreaItem {
    int id = 0;
    std::string desc;
    std::vector<std::string> polygonAreas;
};

struct tamuUnitItem {
    int id = 0;
    std::string unitName;
    int unitType = 0;
    std::vector<int> behaviourID; ///< The decorator chain, innermost first.
    std::vector<int> behaviourResId;
    int unitAssetID = 0;
    std::string unitPos;
    std::string unitRotate;
    std::string unitScale;
    int defaultSortOrder = 0;
    int specificOrderMethod = 0; ///< 0, or the behaviour whose kind decides how the unit is ordered.
    int isSyncWithCameraMove = 0;
    std::vector<std::string> syncTriggers;
};

// These tables only say which ids exist.
struct tamuBehaviourItem {};
struct tamuBResultItem {};
struct tamuClickableBehaviourItem {};
struct tamuDefaultBResultItem {};
struct tamuDropperBehaviourItem {};
struct tamuEatableBehaviourItem {};
struct tamuGenerateBehaviourItem {};
struct tamuRollbackBehaviourItem {};

} // namespace confetti
