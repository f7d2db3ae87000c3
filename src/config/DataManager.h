/*
 * Holds one table of rows for each kind of configuration item and looks rows up by id. The tables
 * start out empty, so LoadAll has to run before the first look-up; until then every id is a miss.
 * The look-ups hand out pointers rather than copies, and a pointer to a row lasts only until Set
 * or Clear is called on its table. The tables are public as well, so a caller can walk one in the
 * order its rows were added, or use Find where a missing id is normal and should not be logged.
 */
#pragma once

#include "config/Rows.h"
#include "config/Table.h"

namespace confetti {

/// Owns the configuration tables. They are loaded once, at start-up, and never change afterwards.
class DataManager {
public:
    static DataManager& Instance();

    /// Loads every table from binconfigdata/. Throws StartupError if one is missing or cannot be decoded.
    void LoadAll();

    // Each look-up gives the row, or logs an error and gives null.
    const constantItem* GetConstantItemByID(int id) const;
    // The row's languageKey is the text that LocalizedItem::In takes to choose a column: "cn"
    // gives cn, and anything else, even an empty text, falls through to en.
    const localizationItem* GetLocalizationItemByID(int id) const;
    const localizationAudioItem* GetLocalizationAudioItemByID(int id) const;
    const localizationTextItem* GetLocalizationTextItemByID(int id) const;
    const tamuAssetItem* GetTamuAssetItemByID(int id) const;
    const tamuAudioItem* GetTamuAudioItemByID(int id) const;
    // tamuBehaviourItem has no fields, so all a caller learns is whether the pointer is null. The
    // same goes for the BResult, ClickableBehaviour, DefaultBResult, DropperBehaviour,
    // EatableBehaviour, GenerateBehaviour and RollbackBehaviour look-ups.
    const tamuBehaviourItem* GetTamuBehaviourItemByID(int id) const;
    const tamuBResultItem* GetTamuBResultItemByID(int id) const;
    const tamuClickableBehaviourItem* GetTamuClickableBehaviourItemByID(int id) const;
    const tamuClothesItem* GetTamuClothesItemByID(int id) const;
    const tamuCreateBResultItem* GetTamuCreateBResultItemByID(int id) const;
    const tamuCustomBehaviourItem* GetTamuCustomBehaviourItemByID(int id) const;
    const tamuDefaultBResultItem* GetTamuDefaultBResultItemByID(int id) const;
    const tamuDisposeBResultItem* GetTamuDisposeBResultItemByID(int id) const;
    const tamuDraggerBehaviourItem* GetTamuDraggerBehaviourItemByID(int id) const;
    const tamuDropperBehaviourItem* GetTamuDropperBehaviourItemByID(int id) const;
    const tamuDropperCatcherBehaviourItem* GetTamuDropperCatcherBehaviourItemByID(int id) const;
    const tamuEatableBehaviourItem* GetTamuEatableBehaviourItemByID(int id) const;
    const tamuGenerateBehaviourItem* GetTamuGenerateBehaviourItemByID(int id) const;
    const tamuHeadwearOffsetItem* GetTamuHeadwearOffsetItemByID(int id) const;
    const tamuHolderBehaviourItem* GetTamuHolderBehaviourItemByID(int id) const;
    const tamuPlacerBehaviourItem* GetTamuPlacerBehaviourItemByID(int id) const;
    const tamuRoleItem* GetTamuRoleItemByID(int id) const;
    const tamuRollbackBehaviourItem* GetTamuRollbackBehaviourItemByID(int id) const;
    // A scene's firstEnterAudio is an id in localizationAudio, so it goes to
    // GetLocalizationAudioItemByID and not to GetTamuAudioItemByID; the row found there then gives
    // a sound id for each language.
    const tamuSceneItem* GetTamuSceneItemByID(int id) const;
    const tamuTriggerAreaItem* GetTamuTriggerAreaItemByID(int id) const;
    const tamuUnitItem* GetTamuUnitItemByID(int id) const;
    const puzzlePropItem* GetPuzzlePropItemByID(int id) const;

    // Table keeps the name as a bare pointer, so it must outlive the table, as a string literal
    // does; Get passes it on when it logs a missing row. constantItem has no id field, so while
    // iterating the id is found only in the first half of each pair.
    Table<constantItem> p_constant{"constant"};
    Table<localizationItem> p_localization{"localization"};
    Table<localizationAudioItem> p_localizationAudio{"localizationAudio"};
    Table<localizationTextItem> p_localizationText{"localizationText"};
    Table<tamuAssetItem> p_tamuAsset{"tamuAsset"};
    Table<tamuAudioItem> p_tamuAudio{"tamuAudio"};
    Table<tamuBehaviourItem> p_tamuBehaviour{"tamuBehaviour"};
    Table<tamuBResultItem> p_tamuBResult{"tamuBResult"};
    Table<tamuClickableBehaviourItem> p_tamuClickableBehaviour{"tamuClickableBehaviour"};
    Table<tamuClothesItem> p_tamuClothes{"tamuClothes"};
    Table<tamuCreateBResultItem> p_tamuCreateBResult{"tamuCreateBResult"};
    Table<tamuCustomBehaviourItem> p_tamuCustomBehaviour{"tamuCustomBehaviour"};
    Table<tamuDefaultBResultItem> p_tamuDefaultBResult{"tamuDefaultBResult"};
    Table<tamuDisposeBResultItem> p_tamuDisposeBResult{"tamuDisposeBResult"};
    Table<tamuDraggerBehaviourItem> p_tamuDraggerBehaviour{"tamuDraggerBehaviour"};
    Table<tamuDropperBehaviourItem> p_tamuDropperBehaviour{"tamuDropperBehaviour"};
    Table<tamuDropperCatcherBehaviourItem> p_tamuDropperCatcherBehaviour{"tamuDropperCatcherBehaviour"};
    Table<tamuEatableBehaviourItem> p_tamuEatableBehaviour{"tamuEatableBehaviour"};
    Table<tamuGenerateBehaviourItem> p_tamuGenerateBehaviour{"tamuGenerateBehaviour"};
    Table<tamuHeadwearOffsetItem> p_tamuHeadwearOffset{"tamuHeadwearOffset"};
    Table<tamuHolderBehaviourItem> p_tamuHolderBehaviour{"tamuHolderBehaviour"};
    Table<tamuPlacerBehaviourItem> p_tamuPlacerBehaviour{"tamuPlacerBehaviour"};
    Table<tamuRoleItem> p_tamuRole{"tamuRole"};
    Table<tamuRollbackBehaviourItem> p_tamuRollbackBehaviour{"tamuRollbackBehaviour"};
    Table<tamuSceneItem> p_tamuScene{"tamuScene"};
    Table<tamuTriggerAreaItem> p_tamuTriggerArea{"tamuTriggerArea"};
    Table<tamuUnitItem> p_tamuUnit{"tamuUnit"};
    Table<puzzlePropItem> p_puzzleProp{"puzzleProp"};
};

} // namespace confetti
