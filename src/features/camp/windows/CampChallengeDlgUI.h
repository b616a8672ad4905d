// The camp leader's strip of the NPC window: the way to stand for the camp's lead (its requirements, then the
// challenge of the leader), the election and the vote windows in their periods, and the next peerage for prestige.
#pragma once

#include <map>
#include <string>

#include "base/Delegate.h"
#include "base/List.h"
#include "features/tasks/windows/npc/NpcLoaderbase.h"

namespace kelm {

class Button;
class CampiagnDlgUI;
class ItemContainer;
class NormalButtonItemData;
class PromotionDlgUI;
class sp2dUILabel;

class CampChallengeDlgUI : public NpcLoaderbase {
 public:
  // The buttons; each one's label is the row of that number of the dialogue buttons' texts.
  enum class ButtonType {
    Wrong = 1,
    Campaign,
    Challenge,
    Giveup,
    CampaignWin,
    OK,
    PromotionFunc,
    Vote,
    Promotion,
    NeedCampaign,
    BrightName,
    DarkName,
    ChangeCamp,
    ConfirmChange,
  };
  // The pages; each one's text is the row of that number of the dialogue pages' texts.
  enum class DlgType {
    Normal = 1,
    Campaign,
    Challenge,
    CampaignWin,
    Promotion,
    PromotionFail,
    PromotionText,
    PromotionNeed,
    ChangeCampNormal,
    ChangeCampNeed,
  };
  using Action = Delegate<void(Ref<Button>)>;

  static constexpr int kBrightOfficer = 130100134;
  static constexpr int kDarkOfficer = 130100135;
  static constexpr int kBrightPeerage = 130100132;
  static constexpr int kDarkPeerage = 130100133;
  static constexpr int kLevelNeed = 130100147;
  static constexpr int kPrestigeNeed = 130100097;

  // Closes the NPC window, as every strip of the camp does.
  static void CloseNpcWindow();

  void UpdateShow(int npcId);

  void ButtonOk(Ref<Button> clicked);
  void ButtonWrong(Ref<Button> clicked);
  void ButtonGiveup(Ref<Button> clicked);
  void ButtonChallenge(Ref<Button> clicked);
  void ButtonCampaign(Ref<Button> clicked);
  void ButtonCampaignWin(Ref<Button> clicked);
  void ButtonVote(Ref<Button> clicked);
  void ButtonPromotionFunc(Ref<Button> clicked);
  void ButtonPromotion(Ref<Button> clicked);
  void ButtonNeedCampaign(Ref<Button> clicked);

  void SetDlg(DlgType type);
  void SetCampaignDlg(DlgType type);
  void SetPromotionDlg();
  void ShowData();
  Ptr<NormalButtonItemData> CreateNormalItem(ButtonType type);
  std::string ShowDlg(DlgType type);
  bool VerifyCampaign();
  const std::map<ButtonType, Action>& ButtonEventDict();

  List<ButtonType> typeList;

 private:
  void OnShown() override;
  void OnHidden() override;

  Ref<sp2dUILabel> dlg;
  Ref<ItemContainer> container;
  Ref<CampiagnDlgUI> campiagnDlg;
  Ref<PromotionDlgUI> promotionDlg;
  std::map<ButtonType, Action> buttonEventDict;
};

}  // namespace kelm
