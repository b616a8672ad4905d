// The client's copy of the player's life skills: four gatherings and five makings with their levels and proficiency,
// the gathering mastery, the learned formulas, the trained guild practice and the guild's research. It sends the
// requests, keeps what the replies carry, fires the events that the life-skill windows hear and shows the messages.
// It also holds the views of the life-skill tables that the windows read, built once at start-up or on first read,
// and the role's counts of makings and gatherings that the share window shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "config/Row.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "features/lifeskills/LifeSkillItem.h"
#include "protocol/Forward.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

enum class CollectSkillType;
struct AvocationComposeConfig;
struct GuildResearchConfig;
struct GuildescortQteConfig;
class AvocationConfigByProf;
class GuildRefinement;
class GuildRefinementConfig;
class LifeSkillConfigInfo;
class MakeSkillInfo;
class MakeSkillRefinement;
class ManufacturingButtonItem;

enum class MakeSkillMsgType { None = 0, Gold, MaterialCompose, MaterialMake, Energy };

enum class ManufacturingType { LifeSkill = 0, Refinement, Fight, OnlyLifeSkill };

// One counted kind of action, and the name the share window gives it.
class LifeSkillCount {
 public:
  LifeSkillCountType countType = LifeSkillCountType::Foring;
  int countNum = 0;
  // The name of the skill's first level row, found once.
  std::string SkillName() const;

 private:
  mutable std::string skillName;
};

class LifeSkillMgr : public ISingleton<LifeSkillMgr>, public IModule {
 public:
  enum class LifeSkillRetnType { Reset = 0, Notify, Upgrade };
  // The argument of CollectSkillUpgrade, one reused object: read it during the call.
  class LifeSkillRetnObj : public Object {
   public:
    LifeSkillRetnType m_Type = LifeSkillRetnType::Notify;
  };

  LifeSkillMgr();

  bool Init() override;
  bool Reset() override { return true; }
  bool UnInit() override;

  // --- The skills.
  Dict<int, Ptr<LifeSkillItem>>& CollectSkill() { return collectSkill; }
  Dict<int, Ptr<LifeSkillItem>>& MakeSkill() { return makeSkill; }
  int Mastery() const { return mastery; }
  const List<int>& FormulaList() const { return formulaList; }
  int GetCollectSkillLevel(CollectSkillType type) const;
  int GetMakeSkillLevel(int makeType) const;
  // Whether the player has unlocked the life skills; task resources need no unlock.
  bool VerifyLifeSkill() const;
  std::string GetMakeSkillNameByType(int makeType) const;
  int GetLevelLimitIndex(int) const { return 0; }
  // The constants of the life skills, read each time.
  int CollectSkillMax() const;
  int MakeSkillMax() const;
  int ResetConsume() const;
  int qteConfigID() const;
  int qteCreateValue() const;
  // The guild escort's QTE row that gathering uses, or nothing.
  Row<GuildescortQteConfig> QTEconfig() const;

  void RequestCollectSkillInfo();
  void RequestMakeSkillInfo();
  void RequestUpgradeCollectSkill(int collectType, bool master);
  void RequestUpgradeMakeSkill(int skillType, int refine);
  void ResponseCollectSkillInfo(const Deputy_CollectSkillInfoRsp& reply);
  void ResponseMakeSkillInfo(const Deputy_MakeSkillInfoRsp& reply);
  void ResponseUpgradeCollectSkill(const Deputy_UpgradeCollectSkillRsp& reply);
  void ResponseUpgradeMakeSkill(const Deputy_RefineMakeSkillRsp& reply);

  // --- Gathering.
  void RequestCollectSkill(uint64_t collectID);
  void ResponseCollectSkill(const CollectOperateRsp& reply);
  void NotifyCollectState(const CollectNotify& notice);
  void NotifyCollectUpdate(const Deputy_CollectEnergyUpdate& notice);
  void CollectQTERequest(uint64_t collectID, bool isSuccess);
  void CollectQTEResponse(const CollectQteRsp&) {}
  void RequestBreakOperate(uint64_t objID);
  void ActionNotify(const CollectData& notice);
  // The heads-up display's automatic state of a gathering type, 0 for none.
  static int SkillTypeConvertAutoType(int type);

  // --- Making and formulas.
  void RequestMakeSkill(int makeID, int makeNum, int reelId, bool special);
  void ShowMakeSkillMsg(MakeSkillMsgType msgType);
  void ResponseMakeSkill(const Deputy_MakeOperateRsp& reply);
  bool FindFormula(int formulaId) const;
  void AddFormulaList(int formulaId);
  // The scroll's bag slot; the server sends it as the message's index.
  void ActiveFormulaRequest(uint32_t gid);
  void ActiveFormulaResponse(const Deputy_ActiveFormulaRsp& reply);
  int GetComposeIDByProductID(int productID) const;
  // Open the life-skill window at a recipe.
  void OpenLifeSkillByConsumeReel(int reelID, bool bind);
  void OpenLifeSkillComposeByMaterialID(int materialID, bool bind);
  // The nine counts of the role that plays, read from the preferences on first use for that role.
  List<LifeSkillCount> SkillCountList();
  void AddSkillCount(int countType);

  // --- Mastery, guild practice and research.
  void ResetMasterRequest();
  void ResetMasteryResponse(const Deputy_ResetMasterSkillRsp& reply);
  void RequestFightAttrInfo();
  void ResponseFightAttrInfo(const Deputy_FightAttrInfoRsp& reply);
  void RequestFightUpgrade(int skillType, int operate, int main_type);
  void ResponseFightUpgrade(const Deputy_FightUpgradeRsp& reply);
  Dict<int, List<Ptr<GuildRefinement>>>& GuildRefineInfos() { return guildRefineInfos; }
  Dict<int, Ptr<GuildRefinement>>& GuildRefineInfo() { return guildRefineInfo; }
  // What the player has trained of that practice type on that page, or nothing.
  Ptr<GuildRefinement> GetGuildRefineInfo(int type, int classify) const;
  // The step of that practice type and level on the page last listed, or nothing.
  Ptr<GuildRefinementConfig> GetGuildRefinementInfo(int type, int level) const;
  // The guild college's level, 0 outside a guild or before the hall has arrived.
  int GetMagicLevel() const;
  int GetMagicMaxLev() const;
  // The highest level that the college allows, and that the player's level allows as well.
  int GetFightMaxLevel(int type) const;
  int GetFightMaxLevelByPlayerLevel(int type) const;
  List<Ptr<ManufacturingButtonItem>> GetButtonItemInfo(int type);
  List<Ptr<ManufacturingButtonItem>> GetButtonItemInfo(int manufacturingType, int truingType);
  // Asks for the guild's research, if the player has a guild.
  void RequestLifeSkillRefinement();
  void ResponseLifeSkillRefinement(const UnionResearchInfoRsp& reply);
  void RequestStartResearch(int type);
  void RequestPauseResearch(int type);
  void ResponseStartResearch(const UnionStartResearchRsp& reply);
  void ResponseStartResearch(const UnionPauseResearchRsp& reply);
  Dict<int, Ptr<MakeSkillRefinement>>& RefineLevel() { return refineLevel; }
  int GetResearchMaxLevel(int magicLevel) const;

  // --- The views of the tables.
  void InitLifeSkill();
  Dict<int, List<Ptr<LifeSkillConfigInfo>>>& CollectSkillConfig() { return collectSkillConfig; }
  Dict<int, List<Ptr<LifeSkillConfigInfo>>>& MakeSkillConfig() { return makeSkillConfig; }
  const Dict<int, Dict<int, int>>& ResourceDict() const { return resourceDict; }
  const Dict<int, int>& ComposeIDDict() const { return composeIDDict; }
  const List<Row<AvocationComposeConfig>>& ForingConfigList() const { return foringConfigList; }
  const List<std::string>& PositionName();
  List<std::string> ProfName;
  // The forging formulas of that make level, profession and position of the first product; 0 takes any.
  List<Row<AvocationComposeConfig>> GetForingList(int level, int prof, int position) const;
  List<int> GetForingIDList(int level, int prof, int position) const;
  const Dict<int, List<Ptr<MakeSkillInfo>>>& MakeSkillConfigs();
  // The making skill of that type and level, or nothing.
  Ptr<MakeSkillInfo> GetMakeLifeSkillInfo(int makeType, int level);
  const Dict<int, List<Ptr<GuildRefinementConfig>>>& GuildRefineConfigs();
  const Dict<int, List<Ptr<GuildRefinementConfig>>>& GuildRefinePageConfigs();
  // The steps of each practice type of the page last listed.
  const Dict<int, List<Ptr<GuildRefinementConfig>>>& GuildRefineTypeConfigs() const { return guildRefineTypeConfigs; }
  const Dict<int, Row<GuildResearchConfig>>& ResearchConfig();
  const Dict<int, Ptr<AvocationConfigByProf>>& MakeLevelList();

  // Opens one of the life-skill windows with that parameter.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);

  bool isUpgrade = false;
  bool isBind = false;
  int currentType = 0;  // the practice type chosen in the manufacturing window

 private:
  void Fire(LifeSkillRetnType type);
  void LoadCounts(uint64_t roleId);
  void SaveCounts() const;
  // The floating line of a level reached, the level-up picture and the system's chat line.
  void AnnounceLevel(const std::string& name, int level, int classification, int type);

  Dict<int, Ptr<LifeSkillItem>> collectSkill;
  Dict<int, Ptr<LifeSkillItem>> makeSkill;
  int mastery = 0;
  List<int> formulaList;
  Dict<int, bool> formulaSet;  // the same ids, to find one without walking the list
  Ptr<LifeSkillRetnObj> retnObj;

  List<LifeSkillCount> skillCountList;
  // The role whose counts are loaded; another role's entry loads its own.
  std::optional<uint64_t> countsRole;

  Dict<int, List<Ptr<GuildRefinement>>> guildRefineInfos;
  Dict<int, Ptr<GuildRefinement>> guildRefineInfo;
  Dict<int, Ptr<MakeSkillRefinement>> refineLevel;

  Dict<int, List<Ptr<LifeSkillConfigInfo>>> collectSkillConfig;
  Dict<int, List<Ptr<LifeSkillConfigInfo>>> makeSkillConfig;
  Dict<int, Dict<int, int>> resourceDict;
  Dict<int, int> composeIDDict;
  List<Row<AvocationComposeConfig>> foringConfigList;
  List<std::string> positionName;
  std::optional<Dict<int, List<Ptr<MakeSkillInfo>>>> makeSkillConfigs;
  std::optional<Dict<int, List<Ptr<GuildRefinementConfig>>>> guildRefineConfigs;
  std::optional<Dict<int, List<Ptr<GuildRefinementConfig>>>> guildRefinePageConfigs;
  Dict<int, List<Ptr<GuildRefinementConfig>>> guildRefineTypeConfigs;
  std::optional<Dict<int, Row<GuildResearchConfig>>> researchConfig;
  Dict<int, Ptr<AvocationConfigByProf>> makeLevelList;
};

// The picture names of the skills' icons.
namespace LifeSkillUIConst {

std::string GetCollectPicNameByType(int collectType);
std::string GetMakePicNameByType(int makeType);
std::string GetPicName(int skillType, int childType);

}  // namespace LifeSkillUIConst

// The ordering of forging formulas: by make level, then the position of the first product, then the profession.
namespace ForginConfigCmp {

int Compare(const Row<AvocationComposeConfig>& x, const Row<AvocationComposeConfig>& y);

}  // namespace ForginConfigCmp

}  // namespace kelm
