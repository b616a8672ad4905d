// The plague window (35): what the plague is, the rewards of the survivors and of the infected, the skills of each
// side, and the ways in: alone through the queue, as a team through an invitation, or by walking to its NPC. Which
// buttons show follows the queue's state.
#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "ui/framework/IWin.h"

namespace kelm {

enum class AlertReturnType;
class BaseItemUi;
class Button;
class UITable;
class sp2dUILabel;

class ActivityPlagueUI : public IWin {
 public:
  static constexpr int kPlagueDesc = 1;
  static constexpr int duplicateID = 150110011;
  static constexpr int kLowestLevel = 15;
  static constexpr int kPlagueNpc = 240150136;

  void Open(const Ptr<IWinParam>& winParam) override;
  void Register() override;
  void ShowButton(const Any& obj);
  void SurviveClick();
  void SurviveClose();
  void InfectionClick();
  void InfectionClose();
  void TeamInInstance();
  void SingleInInstance();
  void FindNpc();
  void LeaveQueue();
  void CloseBtn();

 private:
  void ShowButtons(int state);
  void ShowSkills(const Ref<Node>& panel, const List<int>& constants, const List<Ref<sp2dUILabel>>& names,
                  const List<Ref<sp2dUILabel>>& descriptions);
  void OnLeaveAnswer(AlertReturnType answer);

  Ref<sp2dUILabel> desc;
  Ref<UITable> buttonTable;
  List<Ref<Button>> buttonItems;
  Ref<BaseItemUi> survivedReward;
  Ref<BaseItemUi> infectionReward;
  Ref<Node> survive;
  Ref<Node> infection;
  List<Ref<sp2dUILabel>> surviveSkillName;
  List<Ref<sp2dUILabel>> surviveList;
  List<Ref<sp2dUILabel>> infectionSkillName;
  List<Ref<sp2dUILabel>> infectionList;
};

}  // namespace kelm
