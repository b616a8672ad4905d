// The camp administration's strip of the NPC window: it explains a change of camp and its cost, checks that the
// player may change (not married, in no guild and no team, the cooldown over, enough tokens) and asks for it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/Any.h"
#include "base/List.h"
#include "features/camp/windows/CampChallengeDlgUI.h"
#include "features/tasks/windows/npc/NpcLoaderbase.h"

namespace kelm {

class ItemContainer;
class NormalButtonItemData;
class sp2dUILabel;

class CampChangeDlgUI : public NpcLoaderbase {
 public:
  using ButtonType = CampChallengeDlgUI::ButtonType;
  using DlgType = CampChallengeDlgUI::DlgType;
  using Action = CampChallengeDlgUI::Action;

  static constexpr int kChangeToken = 180112006;  // the mall's offer of tokens sells this item
  static constexpr int kRulesRow = 1;             // of the camp constants

  // Seconds of the cooldown left at `now`: changeCampTime less now, in 64 bits; it runs while this is at least 1.
  static int64_t CooldownLeft(int64_t changeCampTime, int64_t now);
  // The days that the cooldown message names: whole days left, and one more.
  static int64_t CooldownDays(int64_t secondsLeft);
  // "00:00:00" for a negative value; "D天", a line break and "HH:mm:ss" for a day or more; else "HH:mm:ss".
  static std::string GetTimeChange(int seconds);

  void UpdateShow(int npcId);
  void Show();
  void SetDlg(DlgType type);
  void SetChangCampDlg(DlgType type);
  std::string ShowDlg(DlgType type);
  void ShowData();
  Ptr<NormalButtonItemData> CreateNormalItem(ButtonType type);
  const std::map<ButtonType, Action>& m_ButtonEventDict();

  void OnClickWrong(Ref<Button> clicked);
  void OnClickChangeCamp(Ref<Button> clicked);
  void OnClickConfirmChange(Ref<Button> clicked);
  void ChangeCampSucceed(const Any& obj);

  List<ButtonType> m_typeList;

 private:
  void OnShown() override;
  void OnHidden() override;
  // The check of the confirmation: the first condition that fails speaks.
  void Confirm();

  Ref<sp2dUILabel> m_clickNPCDlg;
  Ref<sp2dUILabel> m_changeCampDlg;
  Ref<ItemContainer> m_container;
  std::map<ButtonType, Action> m_buttonEventDict;
};

}  // namespace kelm
