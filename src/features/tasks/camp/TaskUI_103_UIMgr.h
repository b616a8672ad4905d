// The camp card window: the ten camp tasks on offer as cards, the normal and the super dice that draw one, giving the
// drawn task up, and the chest that the hand-ins fill with crowns. After a hand-in at the camp's NPC it opens by itself
// and lets the crowns of the finished card fly into the chest before the cards are dealt anew.
#pragma once

#include "base/List.h"
#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class CardsOperate;
class IconAndText;
class Sprite;
class TaskDynamic_103_Camp;
class sp2dFilledSprite;
class sp2dUILabel;

class TaskUI_103_UIMgr : public IWin {
 public:
  void Open(const Ptr<IWinParam>& param) override;
  void Close() override;
  bool Init() override;
  bool UnInit() override;
  // Forgets the drawn card and empties the chest's bar.
  void ReSet() override;

  // Chest, rewards, cards and buttons.
  void UpdateUIData();
  // Also the listener of the task updates.
  void UpdateBtns(const Any& change = {});
  void OnLeftBtn();
  void OnRightBtn();
  void OnCloseBtn();
  bool CanClick(int btnId);
  void OnclickBtn(int id);
  void ConfirmToGiveUp(int dynamicId);
  // The dice reply named the drawn card.
  void ExecuteSelectedTask();
  // Refills the cards of the shown window without shuffling them.
  static void UpdateCardsInfo();

  // The hand-in animation (CrownMove flies each crown).
  void PlayCrownAnimation();
  void AddCampChestCollect();
  void FreshCards();
  void ShowCurRewards();
  void QuickToShow();

  // The window that UpdateCardsInfo refreshes.
  static inline Ref<TaskUI_103_UIMgr> _script;

  Ref<Button> m_closeBtn;
  Ref<Button> m_leftBtn;
  Ref<Button> m_rightBtn;
  Ref<CardsOperate> m_cardOperate;
  Ref<Node> m_crownTogetherPoint;
  Ref<sp2dUILabel> m_collectCount;
  Ref<sp2dFilledSprite> m_collectBar;
  Ref<Node> m_collectFullEffect;
  List<Ref<IconAndText>> m_rewards;
  Ref<sp2dUILabel> m_leftTimes;
  Ref<Sprite> m_costPic;
  Ref<sp2dUILabel> m_cost;
  // Switches of the template for trying the window out: it stays open after a draw, and flashes by the list given.
  bool isTest = false;
  bool testRandim = false;
  List<int> randmonPoints;

  int leftBtnId = 0;   // 5004, 5006 or 5007; 0 hides the button
  int rightBtnId = 0;  // 5005 or 0
  int selectType = 0;  // 0 idle, 1 a normal dice, 2 a super dice is being shown

 private:
  void OnCreated() override;
  void OnHidden() override;
  void Register() override;
  void OnDestroyed() override;
  void ShowChest();
  void SetButton(const Ref<Button>& button, int id);
};

// The camp category, or none.
Ptr<TaskDynamic_103_Camp> CampCategory();

}  // namespace kelm
