/*
 * Fills one row of the achievement list and answers its two buttons. BindData shows the parts of
 * the reward that the achievement really has, then picks the button by its state and writes the
 * condition. Collecting sends a request through UIAchievementMgr and changes nothing in the row.
 * Going to the task follows the achievement's link, for some links after closing the glory window.
 */
#include "features/emblems/glory/achievements/BindAchievementItemData.h"

#include "base/Format.h"
#include "config/tables/Link.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/emblems/AchievementInfoItem.h"
#include "features/emblems/UIAchievementMgr.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyItemUI.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {
namespace {

constexpr char kHiddenCondition[] = "??????";
// A link of this kind leads away from the window, which is closed first.
constexpr int kLinkLeavesWindow = 10;

// A part that the scene leaves out is passed over.
void ShowPart(const Ref<Node>& part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

COMPONENT(BindAchievementItemData, BaseItem,
          FIELDS(icon, sName, condictionDesc, achievementDia, achievementDiaObj, achievementGold, achievementGoldObj,
                 achievementEXP, achievementEXPObj, bindDiamonNum, bindDiamonObj, diamondNum, diamondObj, grid,
                 container, collectObj, unCollectObj, goToObj, active),
          HANDLERS(OnclickCollect, OnclickGoTo));

// Colours the count and the goal first, then puts them into the description: 3 of 5 gives a red 3
// and a white 5, while 5 of 5 turns the count green. A hidden achievement returns before its
// progress is read, so the row does not give it away.
std::string BindAchievementItemData::ConditionText(const AchievementInfoItem& achievement) {
  if (achievement.hiddenAchievement()) return kHiddenCondition;
  const uint32_t current = achievement.CurCompleteNum();
  const int target = achievement.completeCount();
  // Widened to 64 bits because the count is unsigned and the target signed; compared directly, a
  // target of -1 would equal a count of 4294967295.
  const bool done = static_cast<int64_t>(current) == target;
  const std::string count =
      UIUtility::HandlerFontColor(done ? UIUtility::kFontGreen : UIUtility::kFontRed, ToText(current));
  const std::string goal = UIUtility::HandlerFontColor(UIUtility::kFontWhite, ToText(target));
  return UIUtility::changeEnterString(Utility::getContentFromString(achievement.requirDesc(), count, goal));
}

void BindAchievementItemData::BindData(const Any& data) {
  BaseItem::BindData(data);
  m_data = As<AchievementInfoItem>(data);
  // Without an achievement the row keeps what it showed, and both buttons do nothing as m_data is
  // now null.
  if (!m_data) return;
  const AchievementInfoItem& achievement = *m_data;
  UIUtility::SetSpriteName(icon, achievement.icon());
  sName->SetText(achievement.sName());
  active->SetActive(achievement.hiddenAchievement());

  // The field names mislead: achievementDia shows the points, while the value achievementDia()
  // goes to bindDiamonNum further down. Points are shown whenever they are not 0, the other
  // amounts only above 0.
  ShowPart(achievementDiaObj, achievement.achievementPoint() != 0);
  if (achievement.achievementPoint() != 0) achievementDia->SetText(ToText(achievement.achievementPoint()));
  ShowPart(achievementGoldObj, achievement.achievementGold() > 0);
  if (achievement.achievementGold() > 0) {
    // The test above keeps a negative amount from turning into a huge one in this cast.
    achievementGold->BindData(CurrencyType::Gold, static_cast<uint64_t>(achievement.achievementGold()), false);
  }
  ShowPart(achievementEXPObj, achievement.achievementEXP() > 0);
  if (achievement.achievementEXP() > 0) achievementEXP->SetText(ToText(achievement.achievementEXP()));
  ShowPart(bindDiamonObj, achievement.achievementDia() > 0);
  if (achievement.achievementDia() > 0) bindDiamonNum->SetText(ToText(achievement.achievementDia()));
  ShowPart(diamondObj, achievement.achievenmentDiamond() > 0);
  if (achievement.achievenmentDiamond() > 0) diamondNum->SetText(ToText(achievement.achievenmentDiamond()));

  container->BindData(m_data->RewardList());
  container->Show();
  container->GetNode()->SetActive(!m_data->RewardList().IsEmpty());
  // Follows the switching of the reward parts, so that the layout is worked out from the ones that
  // remain.
  grid->repositionNow();

  // At most one of the three shows, given that kDone lies below kTaken: collect at kDone, the
  // taken mark from kTaken on, and the way to the task below kDone. An unfinished achievement
  // without a link shows none of them.
  ShowPart(collectObj, achievement.state == AchievementInfoItem::kDone);
  ShowPart(unCollectObj, achievement.state >= AchievementInfoItem::kTaken);
  ShowPart(goToObj, achievement.state < AchievementInfoItem::kDone && achievement.isHaveLinkID());
  condictionDesc->SetText(ConditionText(achievement));
}

void BindAchievementItemData::OnclickCollect() {
  if (!m_data) return;
  UIAchievementMgr& achievements = UIAchievementMgr::Inst();
  // The kind comes from the manager, where AchievementUI::SetModuleType put it, and not from the
  // achievement itself.
  achievements.RequestAchievementReward(achievements.AchievementType, static_cast<uint32_t>(m_data->id));
}

void BindAchievementItemData::OnclickGoTo() {
  if (!m_data) return;
  const auto link = ConfigMgr::GetLinkLinkCfg(m_data->linkID());
  // The link may have no row; then the window stays open and OpenLink is still called.
  if (link && link->functionType == kLinkLeavesWindow) UIMgr::Inst().Close(WinID::Glory);
  NpcMultiFunction::OpenLink(m_data->linkID(), {this, &BindAchievementItemData::CloseRetn});
}

// OpenLink is given this as its callback; the row has nothing to do with the result.
void BindAchievementItemData::CloseRetn(bool) {}

}  // namespace kelm
