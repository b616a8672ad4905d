// Collecting and making.
#pragma once

#include <string>
#include "protocol/Forward.h"

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

enum class CollectSkillType;
class MakeSkillInfo;
class ManufacturingButtonItem;
class GuildRefinement;
class GuildRefinementConfig;

struct LifeSkillCount {
  std::string SkillName;
  int countNum = 0;
};

class LifeSkillMgr : public ISingleton<LifeSkillMgr> {
 public:
  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);
  void RequestCollectSkillInfo();
  void RequestMakeSkillInfo();
  void RequestFightAttrInfo();
  List<LifeSkillCount> SkillCountList();
  int GetCollectSkillLevel(CollectSkillType type) const;
  // Whether the player has unlocked the life skills.
  bool VerifyLifeSkill() const;
  void RequestCollectSkill(uint64_t collectID);
  void RequestBreakOperate(uint64_t objID);
  void ResponseCollectSkill(const CollectOperateRsp& reply);
  void NotifyCollectState(const CollectNotify& notice);
  void AddSkillCount(int type);
  // Open the life skill window at a recipe.
  void OpenLifeSkillByConsumeReel(int itemId, bool bind);
  void OpenLifeSkillComposeByMaterialID(int itemId, bool bind);
  // Asks for the guild's research, if the player has a guild.
  void RequestLifeSkillRefinement();
  // Whether the player has learned that formula.
  bool FindFormula(int formulaId) const;
  int GetMakeSkillLevel(int makeType) const;
  std::string GetMakeSkillNameByType(int makeType) const;
  // The making skill of that type and level, or nothing.
  Ptr<MakeSkillInfo> GetMakeLifeSkillInfo(int makeType, int level) const;
  void ActiveFormulaRequest(uint32_t gid);
  // The buttons of a kind of craft on a page; with kind 2, one per guild research of the page.
  List<Ptr<ManufacturingButtonItem>> GetButtonItemInfo(int manufacturingType, int truingType);
  // What the player has learned of that guild research, or nothing.
  Ptr<GuildRefinement> GetGuildRefineInfo(int type, int classify) const;
  // Each guild research's steps, by its type.
  const Dict<int, List<Ptr<GuildRefinementConfig>>>& GuildRefineTypeConfigs() const;
};

}  // namespace kelm
