// The names of the effects that windows play through UIEffectMgr, and how many seconds some of them last.
#pragma once

namespace kelm::UIEffectDefine {

// Automatic activities.
inline constexpr char AutoMove[] = "efx310013";
// These are names without a folder: UIEffect puts its prefix in front, so this one loads
// "Effect/UI/New/efx310014". A name changed here must match a prefab in that folder.
inline constexpr char AutoFight[] = "efx310014";
inline constexpr char AutoHelpFight[] = "efx310015";
// The names in this group match the activities of UIAutoEffectMgr::AutoType, but not in the order
// of its bits, so they have to be chosen by name and not by position.
inline constexpr char AutoHerbGathering[] = "efx110001";
inline constexpr char AutoMining[] = "efx110002";
inline constexpr char AutoFishing[] = "efx110003";
inline constexpr char AutoFlaying[] = "efx110004";
inline constexpr char AutoFollow[] = "efx470006";
inline constexpr char AutoFightSet[] = "efx470007";

// Tasks.
inline constexpr char TaskFinish[] = "efx310008";
// Meant as a life in seconds for CreateEffect. A life of 0 would mean no end at all, so it must
// stay above 0.
inline constexpr float Time_TaskFinish = 1.0f;
inline constexpr char TaskComplete[] = "efx310001";
inline constexpr char TaskTrigger[] = "efx310002";
inline constexpr char TaskSubmit[] = "efx310005";
inline constexpr char TaskAction[] = "efx310003";

// Equipment.
inline constexpr char EquipStrengthen[] = "efx160001";
inline constexpr char EquipOneKeyStrenthen[] = "efx160002";
inline constexpr char EquipRefine[] = "efx160003";
// The suffix is part of the prefab's name: this is a different effect from EquipRefine.
inline constexpr char EquipRefineOne[] = "efx160003_1";
inline constexpr char EquipRefineTwo[] = "efx160003_2";
inline constexpr char EquipRefineError[] = "efx160010";
// The same prefab as EquipRefineOne. Replacing the effect under one name leaves the other as it
// was.
inline constexpr char EquipRefineBreak1[] = "efx160003_1";
inline constexpr char EquipRefineBreak[] = "efx160013";
// Shares its prefab with EquipRefineBreak, so a change to the prefab itself shows in both places.
inline constexpr char EquipClearReplace[] = "efx160013";
inline constexpr char EquipInheirt[] = "efx160014";
inline constexpr char EquipOpenSlot[] = "efx160004";
inline constexpr char EquipInaly[] = "efx160005";
inline constexpr char EquipRuneInlay[] = "efx160007";
// The numbering of the constants and of the prefabs runs crosswise here: this one has the suffix
// _1, while EquipRecycle1 has none.
inline constexpr char EquipRecycle[] = "efx160006_1";
inline constexpr char EquipRecycle1[] = "efx160006";
inline constexpr char Compose_1[] = "efx160008_1";
inline constexpr char Compose_2[] = "efx160008_2";
// This name and the next two begin with a capital E, unlike the others. Keep the case, as the
// string becomes part of a resource path.
inline constexpr char StrengthenBar[] = "Efx_equip_up01";
inline constexpr char StrengthenItem[] = "Efx_equip_up02_1";
inline constexpr char StrengthenSucc[] = "Efx_equip_up02_2";
inline constexpr char BreakSuccess1[] = "efx470002";
inline constexpr char BreakSuccess2[] = "efx470002_1";
// Not a variant of the two above but a prefab with its own number.
inline constexpr char BreakSuccess3[] = "efx470005";

// Skills, map and bag.
inline constexpr char MapOnSelect[] = "efx210001";
inline constexpr char SKILL_OPEN[] = "efx290001";
inline constexpr char SKILL_UP[] = "efx290002";
inline constexpr char SkillSuccess[] = "efx510004";
inline constexpr char BagNewItem[] = "efx990003";
inline constexpr char PlayerBagItemEffect[] = "efx990004";
inline constexpr char FriendBoxOpen[] = "efx990001";
inline constexpr char FriendBoxOpened[] = "efx990002";

// Gathering and making.
inline constexpr char CollectSpeedUp[] = "efx110005";
inline constexpr char CollectOver[] = "efx110006";
inline constexpr char PeelMonster[] = "efx110007";
inline constexpr char CollectUpgrade[] = "efx110008";
inline constexpr char MakeUpgrade[] = "efx110009";
inline constexpr char MakeSuccess[] = "exf110020";
// Seconds, counted from the moment the effect is created and not from when its prefab has loaded.
inline constexpr float MakeSuccessTime = 2.0f;
inline constexpr char CollectBox[] = "efx530003";

// Pets.
inline constexpr char PetUpdateStar[] = "efx250001";
inline constexpr char PetUpdateQuality[] = "efx250002";
inline constexpr char PetSkillBook[] = "efx250003";

// Flying.
inline constexpr char plane[] = "efx310012";
// After these 3 seconds an effect created with this life removes itself, and a Ref kept to it soon
// tests false.
inline constexpr float planeLifetime = 3.0f;

// Quick-time buttons.
inline constexpr char QteBtnClick[] = "efx990005";
inline constexpr char QteBtnClickSuccess[] = "efx990006";
inline constexpr char QteBtnClickAllSuccess[] = "efx990007";
// Differs from QteBtnClickAllSuccess by the suffix alone, so dropping it would play the success
// effect on a failure.
inline constexpr char QteBtnClickFail[] = "efx990007_1";

// Quality glows.
inline constexpr char QualityPurpleEffect[] = "efx140003";
inline constexpr char QualityGoldEffect[] = "efx140004";
inline constexpr char QualityRedEffect[] = "efx140005";

// Others.
inline constexpr char TreasureEffect[] = "efx430002";
inline constexpr char CampBrightEffect[] = "efx120002_1";
// The bright and dark effects share a number and are told apart by the suffix.
inline constexpr char CampDarkEffect[] = "efx120002_2";
inline constexpr char CrownArrive[] = "efx120010";  // a camp crown reaches the chest
inline constexpr char CompassLocate[] = "efx250021";
inline constexpr char CompassUnlock[] = "efx250022";
inline constexpr char ShowItem[] = "efx250023";
inline constexpr char CompassInlay[] = "efx250024";
inline constexpr char AcquireNewTotem[] = "efx150014";
inline constexpr char TradeSelectTotem[] = "efx1500115";
inline constexpr char ActivedTotem[] = "efx2850216";
inline constexpr char InstanceStarLight[] = "efx150001";  // a star of an instance's rating lights
inline constexpr char InstanceCardTurn[] = "efx150002";   // the cards at an instance's end turn over
inline constexpr char UnactiveTotem[] = "efx4200317";
inline constexpr char UpgradeTotem[] = "efx5550418_1";
inline constexpr char onBoxShow[] = "efx5550425";

// The Reaver's hunt: the hunt won, and its boss fallen.
inline constexpr char KillingVictory[] = "efx150004";
// Belongs to KillingVictory, as the 3 seconds below belong to KillingBossDead; each pair should be
// changed together.
inline constexpr float Time_KillingVictory = 10.0f;
inline constexpr char KillingBossDead[] = "efx150009";
inline constexpr float Time_KillingBossDead = 3.0f;

// A whole path: what covers the screen during a flight.
inline constexpr char planeOverlayPath[] = "Effect/UI/New/efx310012_loop";

}  // namespace kelm::UIEffectDefine
