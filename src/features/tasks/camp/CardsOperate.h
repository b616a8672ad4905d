// The cards of the camp card window: their places, two rows of five that are shuffled on every new deal, and the
// animations of a draw, which end by closing the window and sending the player to the drawn task.
#pragma once

#include "base/List.h"
#include "base/Math.h"
#include "engine/scene/Component.h"

namespace kelm {

class CampTaskData;
class TaskUI_103_UIMgr;
class TimeUnit;

class CardsOperate : public Component {
 public:
  void CreateGrids();
  void UpdateCardsContent(bool needRefresh);
  void RefreshComplete();
  // The dice reply: flashes the cards for a normal dice, marks the drawn one at once for a super dice.
  void GetSelectedCamptask();
  void RandomSelectAnimation();
  void RandomSelect();
  void DirectSelectAnimation();
  void RemoveSelectedEffect();
  void CloseUI();
  void ClearAllTimer();

  // The place of slot i, two rows of five.
  static Vec3 SlotPosition(int i);

  Ref<Node> m_cardsParent;
  Ref<CampTaskData> m_cardPrefab;
  Ref<TaskUI_103_UIMgr> m_task103_UIMgr;

  List<Ref<CampTaskData>> cards;
  List<int> m_positionIndex = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  List<Vec3> m_cardsPositons;
  bool isPlayingCompleteAnimation = false;
  bool needAutoTaskDotracker = false;
  float randomAnimationTime = 2;
  float randomInterval = 0.1f;
  int maxCountRa = 0;
  int countRa = 0;
  List<int> randomPoint;
  float timeR = 3;
  int countR = 0;
  float timeC = 2;
  int countC = 0;

  static constexpr int kCards = 10;

 private:
  void OnDestroyed() override;
  void MarkDrawnCard();

  Ref<TimeUnit> m_randomSelectTimer;
  Ref<TimeUnit> m_removeSelectedEffectTimer;
  Ref<TimeUnit> m_closeUITimer;
};

}  // namespace kelm
