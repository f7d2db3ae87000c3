/*
 * Loads the game's tables from JSON at the start and hands out their rows by id. LoadAll runs Load
 * for each table, which reads the file, turns each key into an id and lets the Read overload for
 * that row type fill in the fields. Read names the fields, Fields looks each one up, and Decode
 * checks the type of the value and stores it. A value of the wrong type is thrown as Undecodable
 * from any depth and becomes one StartupError for the table. The getters at the end only pass on
 * what a table's Get returns.
 */
#include "config/DataManager.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <charconv>

namespace confetti {

namespace {

/// Thrown for a value of the wrong type.
struct Undecodable {};

// Throwing saves each Decode and Read from passing a result upwards: one bad value inside a list
// leaves the whole table at once and ends in Load.
void Expect(bool holds)
{
    if (!holds)
        throw Undecodable();
}

void Decode(const Data& data, int& value)
{
    Expect(data.IsNumber());
    value = data.Int();
}

void Decode(const Data& data, std::string& value)
{
    Expect(data.IsString());
    value = data.String();
}

// The overloads for the element types stand above, where the call in the body can find them, and a
// list of lists comes back to this template. A new element type needs its overload up there too.
template <class Item>
void Decode(const Data& data, std::vector<Item>& items)
{
    Expect(data.IsList());
    // Items are appended, so the row's list has to start out empty for the result to equal the
    // file's. The reference from emplace_back is used up before the next item can move the
    // storage.
    for (const Data& item : data.Items())
        Decode(item, items.emplace_back());
}

/// Reads the fields of one row. One that is left out keeps its default.
struct Fields {
    template <class Value>
    void operator()(const char* name, Value& value) const
    {
        // Since a field that is absent is no error, a name spelled differently here and in the
        // table goes unnoticed and the default stays. A field that is present but has the wrong
        // type is an error.
        if (const Data field = data[name])
            Decode(field, value);
    }

    Data data;
};

// For rows without any members, where a lookup tells no more than whether the id exists. The
// constraint keeps it from taking other rows: a row type that has members but no reader of its own
// fails to compile instead of loading with nothing but defaults.
template <class Row>
requires std::is_empty_v<Row>
void Read(const Fields&, Row&) {}

// No id is read here, since Load takes it from the row's key in any case.
void Read(const Fields& read, constantItem& row)
{
    read("strVal", row.strVal);
}

// The id field is plain data. Load files the row under its key and does not compare the two, so
// they agree only if the table was written that way.
void Read(const Fields& read, localizationItem& row)
{
    read("id", row.id);
    read("desc", row.desc);
    read("languageKey", row.languageKey);
}

// One reader for all rows built on LocalizedItem. The type of cn and en selects the Decode that
// checks them, so both have to be of the same type.
template <class Value>
void Read(const Fields& read, LocalizedItem<Value>& row)
{
    read("id", row.id);
    read("desc", row.desc);
    read("cn", row.cn);
    read("en", row.en);
}

void Read(const Fields& read, puzzlePropItem& row)
{
    // Naming std::string picks the template for the LocalizedItem part. A plain Read(read, row)
    // would choose this very function again and never end.
    Read<std::string>(read, row);
    read("puzzleItemPath", row.puzzleItemPath);
    read("puzzleTipPath", row.puzzleTipPath);
    read("puzzleItemBigPath", row.puzzleItemBigPath);
}

void Read(const Fields& read, tamuAssetItem& row)
{
    read("id", row.id);
    read("assetType", row.assetType);
    read("assetPath", row.assetPath);
    read("assetSize", row.assetSize);
    read("clothesId", row.clothesId);
}

void Read(const Fields& read, tamuAudioItem& row)
{
    read("audioPath", row.audioPath);
}

void Read(const Fields& read, tamuClothesItem& row)
{
    read("leftArm", row.leftArm);
    read("rightArm", row.rightArm);
    read("body", row.body);
    read("leftLeg", row.leftLeg);
    read("rightLeg", row.rightLeg);
    read("roleModelPic", row.roleModelPic);
    read("clothesResPath", row.clothesResPath);
    read("roleModelClothesOffset", row.roleModelClothesOffset);
    read("ifLeftArm", row.ifLeftArm);
    read("ifRightArm", row.ifRightArm);
    read("ifLeftLeg", row.ifLeftLeg);
    read("ifRightLeg", row.ifRightLeg);
}

void Read(const Fields& read, tamuCreateBResultItem& row)
{
    read("createUnitIds", row.createUnitIds);
    read("targetUnitId", row.targetUnitId);
}

void Read(const Fields& read, tamuDisposeBResultItem& row)
{
    read("disposeUnitIds", row.disposeUnitIds);
}

void Read(const Fields& read, tamuCustomBehaviourItem& row)
{
    read("relatedIntVal", row.relatedIntVal);
    read("relatedIntVals", row.relatedIntVals);
    read("relatedStrVals", row.relatedStrVals);
}

// The dragger plays relatedIntVal as the sound that loops during a drag, unless its DragSound is
// overridden, and there 0 stands for no sound.
void Read(const Fields& read, tamuDraggerBehaviourItem& row)
{
    read("id", row.id);
    read("behaviourDesc", row.behaviourDesc);
    read("behaviourId", row.behaviourId);
    read("DragColliderNode", row.DragColliderNode);
    read("relatedIntVal", row.relatedIntVal);
    read("relatedIntVals", row.relatedIntVals);
}

// Names the polygon on whose edge units land. The catcher looks it up once, in its constructor.
void Read(const Fields& read, tamuDropperCatcherBehaviourItem& row)
{
    read("dropperHolderArea", row.dropperHolderArea);
}

void Read(const Fields& read, tamuHeadwearOffsetItem& row)
{
    read("offset", row.offset);
}

// The uneven capitals, as in TriggerAreaId and in InvalidUnitIds beside validUnitIds, are part of
// the names in the file. Tidying them up on one side only would leave those fields at their
// defaults without a message.
void Read(const Fields& read, tamuHolderBehaviourItem& row)
{
    read("id", row.id);
    read("behaviourDesc", row.behaviourDesc);
    read("holdAreaType", row.holdAreaType);
    read("behaviourId", row.behaviourId);
    read("holderSize", row.holderSize);
    read("relatedIntVal", row.relatedIntVal);
    read("TriggerAreaId", row.TriggerAreaId);
    read("validUnitIds", row.validUnitIds);
    read("tamuRoleId", row.tamuRoleId);
    read("InvalidUnitIds", row.InvalidUnitIds);
    read("scaleRatio", row.scaleRatio);
    read("defaultHoldedPlacers", row.defaultHoldedPlacers);
    read("containedNum", row.containedNum);
    read("pointRoot", row.pointRoot);
    read("polygonRoot", row.polygonRoot);
    read("relatedStrVals", row.relatedStrVals);
}

// In the four "if" fields 0 means yes to the placers of what dolls use: ifEatable 0 makes a thing
// food, and 1 does not. For a row without the field, the default in the row type decides.
void Read(const Fields& read, tamuPlacerBehaviourItem& row)
{
    read("id", row.id);
    read("behaviourDesc", row.behaviourDesc);
    read("behaviourId", row.behaviourId);
    read("holdAreaType", row.holdAreaType);
    read("ifClothes", row.ifClothes);
    read("ifHeadwear", row.ifHeadwear);
    read("ifHandheld", row.ifHandheld);
    read("ifEatable", row.ifEatable);
    read("relatedIntVal", row.relatedIntVal);
}

void Read(const Fields& read, tamuRoleItem& row)
{
    read("id", row.id);
    read("name", row.name);
    read("roleEnterAudioId", row.roleEnterAudioId);
    read("isRealRole", row.isRealRole);
    read("tamuUnitId", row.tamuUnitId);
    read("defaultHeadwear", row.defaultHeadwear);
    read("defaultClothes", row.defaultClothes);
    read("defaultLeftHand", row.defaultLeftHand);
    read("defaultRightHand", row.defaultRightHand);
}

void Read(const Fields& read, tamuSceneItem& row)
{
    read("id", row.id);
    read("sceneName", row.sceneName);
    read("sceneType", row.sceneType);
    read("scenePrefab", row.scenePrefab);
    read("sceneBgmId", row.sceneBgmId);
    read("firstEnterAudio", row.firstEnterAudio);
    read("camDefaultPos", row.camDefaultPos);
    read("camRange", row.camRange);
    read("sceneUnits", row.sceneUnits);
    read("sceneDefaultRoles", row.sceneDefaultRoles);
}

void Read(const Fields& read, tamuTriggerAreaItem& row)
{
    read("id", row.id);
    read("desc", row.desc);
    read("polygonAreas", row.polygonAreas);
}

void Read(const Fields& read, tamuUnitItem& row)
{
    read("id", row.id);
    read("unitName", row.unitName);
    read("unitType", row.unitType);
    read("behaviourID", row.behaviourID);
    read("behaviourResId", row.behaviourResId);
    read("unitAssetID", row.unitAssetID);
    read("unitPos", row.unitPos);
    read("unitRotate", row.unitRotate);
    read("unitScale", row.unitScale);
    read("defaultSortOrder", row.defaultSortOrder);
    read("specificOrderMethod", row.specificOrderMethod);
    read("isSyncWithCameraMove", row.isSyncWithCameraMove);
    read("syncTriggers", row.syncTriggers);
}

template <class Row>
void Load(Table<Row>& table)
{
    // A table named x is read from binconfigdata/x.json, so renaming a table means renaming its
    // file.
    const std::string file = fmt::format("binconfigdata/{}.json", table.Name());
    const Data rows = Resources::ReadData(file);
    // Rows of an earlier load do not survive. If a row further down is damaged, those before it
    // are already in the table when the error is thrown, so the table is not to be used after a
    // failure.
    table.Clear();
    try {
        Expect(rows.IsMap());
        for (const auto& [key, fields] : rows.Members()) {
            int id = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
            // The whole key must be one number that fits an int. "12" gives 12; "12a" stops before
            // the end, an empty key has no digits and "99999999999" is too large, so all three are
            // refused. So is a row that is not itself a map.
            Expect(error == std::errc() && end == key.data() + key.size() && fields.IsMap());
            // A new row for each key, so that a field left out gets its default and not the value
            // of the row before.
            Row row;
            Read(Fields{fields}, row);
            table.Set(id, std::move(row));
        }
    } catch (const Undecodable&) {
        // Undecodable carries no details, so the message gives the table and the path of the file
        // but not the row or field. Exceptions of other types pass through unchanged.
        throw StartupError(
            fmt::format("the table {} is missing or damaged: {}", table.Name(), Resources::FilePath(file)));
    }
}

}

// Kept outside the unnamed namespace so that code in other files can link to it. It only logs and
// does not throw, so the caller still has to deal with the missing row.
void LogMissingRow(const char* table, int id)
{
    Log::Error("can't find the id {} in {}", id, table);
}

DataManager& DataManager::Instance()
{
    return Engine::System<DataManager>();
}

// Each table with a getter below is loaded here, and a new one needs its line too, or it stays
// empty and its lookups find nothing. No reader looks into another table, so the order is free.
// The first damaged table throws and the ones after it are not loaded.
void DataManager::LoadAll()
{
    Load(p_constant);
    Load(p_localization);
    Load(p_localizationAudio);
    Load(p_localizationText);
    Load(p_tamuAsset);
    Load(p_tamuAudio);
    Load(p_tamuBehaviour);
    Load(p_tamuBResult);
    Load(p_tamuClickableBehaviour);
    Load(p_tamuClothes);
    Load(p_tamuCreateBResult);
    Load(p_tamuCustomBehaviour);
    Load(p_tamuDefaultBResult);
    Load(p_tamuDisposeBResult);
    Load(p_tamuDraggerBehaviour);
    Load(p_tamuDropperBehaviour);
    Load(p_tamuDropperCatcherBehaviour);
    Load(p_tamuEatableBehaviour);
    Load(p_tamuGenerateBehaviour);
    Load(p_tamuHeadwearOffset);
    Load(p_tamuHolderBehaviour);
    Load(p_tamuPlacerBehaviour);
    Load(p_tamuRole);
    Load(p_tamuRollbackBehaviour);
    Load(p_tamuScene);
    Load(p_tamuTriggerArea);
    Load(p_tamuUnit);
    Load(p_puzzleProp);
}

// This and the getters below add no check of their own. The constructors of the placer and the
// catcher pass the result through RowOrEmpty before they use it, which lets them bind a reference
// even for an id without a row.
const constantItem* DataManager::GetConstantItemByID(int id) const
{
    return p_constant.Get(id);
}

const localizationItem* DataManager::GetLocalizationItemByID(int id) const
{
    return p_localization.Get(id);
}

const localizationAudioItem* DataManager::GetLocalizationAudioItemByID(int id) const
{
    return p_localizationAudio.Get(id);
}

const localizationTextItem* DataManager::GetLocalizationTextItemByID(int id) const
{
    return p_localizationText.Get(id);
}

const tamuAssetItem* DataManager::GetTamuAssetItemByID(int id) const
{
    return p_tamuAsset.Get(id);
}

const tamuAudioItem* DataManager::GetTamuAudioItemByID(int id) const
{
    return p_tamuAudio.Get(id);
}

const tamuBehaviourItem* DataManager::GetTamuBehaviourItemByID(int id) const
{
    return p_tamuBehaviour.Get(id);
}

const tamuBResultItem* DataManager::GetTamuBResultItemByID(int id) const
{
    return p_tamuBResult.Get(id);
}

const tamuClickableBehaviourItem* DataManager::GetTamuClickableBehaviourItemByID(int id) const
{
    return p_tamuClickableBehaviour.Get(id);
}

const tamuClothesItem* DataManager::GetTamuClothesItemByID(int id) const
{
    return p_tamuClothes.Get(id);
}

const tamuCreateBResultItem* DataManager::GetTamuCreateBResultItemByID(int id) const
{
    return p_tamuCreateBResult.Get(id);
}

const tamuCustomBehaviourItem* DataManager::GetTamuCustomBehaviourItemByID(int id) const
{
    return p_tamuCustomBehaviour.Get(id);
}

const tamuDefaultBResultItem* DataManager::GetTamuDefaultBResultItemByID(int id) const
{
    return p_tamuDefaultBResult.Get(id);
}

const tamuDisposeBResultItem* DataManager::GetTamuDisposeBResultItemByID(int id) const
{
    return p_tamuDisposeBResult.Get(id);
}

const tamuDraggerBehaviourItem* DataManager::GetTamuDraggerBehaviourItemByID(int id) const
{
    return p_tamuDraggerBehaviour.Get(id);
}

const tamuDropperBehaviourItem* DataManager::GetTamuDropperBehaviourItemByID(int id) const
{
    return p_tamuDropperBehaviour.Get(id);
}

const tamuDropperCatcherBehaviourItem* DataManager::GetTamuDropperCatcherBehaviourItemByID(int id) const
{
    return p_tamuDropperCatcherBehaviour.Get(id);
}

const tamuEatableBehaviourItem* DataManager::GetTamuEatableBehaviourItemByID(int id) const
{
    return p_tamuEatableBehaviour.Get(id);
}

const tamuGenerateBehaviourItem* DataManager::GetTamuGenerateBehaviourItemByID(int id) const
{
    return p_tamuGenerateBehaviour.Get(id);
}

const tamuHeadwearOffsetItem* DataManager::GetTamuHeadwearOffsetItemByID(int id) const
{
    return p_tamuHeadwearOffset.Get(id);
}

const tamuHolderBehaviourItem* DataManager::GetTamuHolderBehaviourItemByID(int id) const
{
    return p_tamuHolderBehaviour.Get(id);
}

// The placer keeps a reference to this row for as long as it lives, so the tables should not be
// loaded again while units exist.
const tamuPlacerBehaviourItem* DataManager::GetTamuPlacerBehaviourItemByID(int id) const
{
    return p_tamuPlacerBehaviour.Get(id);
}

const tamuRoleItem* DataManager::GetTamuRoleItemByID(int id) const
{
    return p_tamuRole.Get(id);
}

const tamuRollbackBehaviourItem* DataManager::GetTamuRollbackBehaviourItemByID(int id) const
{
    return p_tamuRollbackBehaviour.Get(id);
}

const tamuSceneItem* DataManager::GetTamuSceneItemByID(int id) const
{
    return p_tamuScene.Get(id);
}

const tamuTriggerAreaItem* DataManager::GetTamuTriggerAreaItemByID(int id) const
{
    return p_tamuTriggerArea.Get(id);
}

const tamuUnitItem* DataManager::GetTamuUnitItemByID(int id) const
{
    return p_tamuUnit.Get(id);
}

// The row holds the cn and en values of its LocalizedItem part as well as its three paths.
const puzzlePropItem* DataManager::GetPuzzlePropItemByID(int id) const
{
    return p_puzzleProp.Get(id);
}

}
