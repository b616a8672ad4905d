/*
 * Works out the helper reward from the team's current target, the levels of its members and a few
 * configured numbers. The target row leads to an instance, and the instance row names the gift.
 * Levels decide two separate questions: whether the player is far enough above the target, and
 * whether enough weaker members are present. The configured numbers are shared by the whole
 * process and filled by Init.
 */
#include "features/team/HelperGift.h"

#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Team.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/team/UITeamMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

namespace {

// Keys into the configuration: the first three are read as constants, the other three as rows of
// the common UI texts.
constexpr int kConstCount = 130100273;
constexpr int kConstLower = 130100274;
constexpr int kConstGreater = 130100275;
constexpr int kTextCaption = 39;
constexpr int kTextDesc = 40;
constexpr int kTextItem = 41;

bool loaded = false;
HelperGift::ConstValue values;

// A missing row gives an empty text, so callers need no check of their own.
std::string CommonText(int id) {
  const auto row = ConfigMgr::GetUiCommonCfg(id);
  return row ? row->notesContent : std::string();
}

}  // namespace

// Reads the configuration on the first call only. The flag is set last and never cleared here, so
// later changes to the configuration are not picked up.
void HelperGift::Init() {
  if (loaded) return;
  values.greater = ConfigMgrEx::GetConstant(kConstGreater);
  values.lower = ConfigMgrEx::GetConstant(kConstLower);
  values.count = ConfigMgrEx::GetConstant(kConstCount);
  values.getstr = CommonText(kTextCaption);
  values.itemstr = CommonText(kTextItem);
  loaded = true;
}

HelperGift::ConstValue HelperGift::val() {
  Init();
  return values;
}

bool HelperGift::shouldShow() {
  Init();
  const auto row = ConfigMgr::GetTeamTeamCfg(UITeamMgr::Inst().TeamObjectId);
  if (!row || row->duplicateId == 0) return false;
  // The cast keeps the difference signed for a player below the target. With LowLV 30 and greater
  // 10, level 40 shows the gift and level 39 does not.
  return static_cast<int>(GameData::playerProperty()->level()) - row->LowLV >= values.greater;
}

bool HelperGift::hasGift(int level) {
  Init();
  const uint64_t self = GameData::playerProperty()->id;
  int helped = 0;
  for (const Ptr<InstanceCharInfoItem>& member : *UITeamMgr::Inst().TeamInfoLib()) {
    // The player never counts as helped. With level 60 and lower -10, a member of level 49 counts
    // and one of level 50 does not.
    if (member->cid != self && member->level < level + values.lower) ++helped;
  }
  return helped >= values.count;
}

// Follows the target to its instance and then to the reward; a missing row on the way gives 0.
int HelperGift::getGiftId() {
  const auto target = ConfigMgr::GetTeamTeamCfg(UITeamMgr::Inst().TeamObjectId);
  if (!target) return 0;
  const auto instance = ConfigMgr::GetDuplicateDuplicateCfg(target->duplicateId);
  return instance ? instance->helpreward : 0;
}

std::string HelperGift::getDesc(int level) {
  return Utility::changeEnterString(
      Utility::getContentFromString(CommonText(kTextDesc), level + values.lower, values.count));
}

}  // namespace kelm
