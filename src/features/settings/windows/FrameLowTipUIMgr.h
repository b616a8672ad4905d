// The tip that offers lower graphics after a long run of slow frames. It asks at most once while the program runs,
// and never over a fight, a tap, a guide's step or the better-equipment prompt. Only a tap on Optimise takes a step
// down the ladder of optimisations: its Later button counts ten seconds down, and an unanswered tip closes as Later
// does, changing nothing. A player who goes on past it, walking off or into a talk, has left it unanswered too: it
// gives way at once rather than stand over where she went.
#pragma once

#include <string>

#include "ui/framework/IWin.h"

namespace kelm {

class Button;
class TimeUnit;
class Toggle;
class sp2dUILabel;

class FrameLowTipUIMgr : public IWin {
 public:
  enum class tipType { number, otherEffect, graphic, selfEffect };

  // Opens the tip unless the moment is wrong or nothing would help.
  static void TryOpen();

  void Open(const Ptr<IWinParam>& param) override;
  void Close() override;
  void Update() override;
  bool Init() override;
  bool UnInit() override;

  // One step of the ladder: fewer players, lower levels, others' effects, then the lowest of everything.
  void ProgressOptimize();
  void SetPerformance(int quality);
  void ChangeTip(tipType type, int param1 = 0, int param2 = 0);

  // Set by the check box; lasts until the program ends.
  static inline bool noFrameLowTipThisLogin = false;
  // Once it has asked, it keeps quiet until the program starts again: a game that stays slow would otherwise ask six
  // seconds after every answer.
  static inline bool asked = false;
  // The slow frames brought it, rather than a link that the player followed to it.
  static inline bool offered = false;
  static inline int numberLimited = 10;
  static inline int numberCurrent = 0;
  int numberDivisor = 2;
  int m_time = 10;

 private:
  void OnSureBtn();
  void OnOptimizeBtn();
  void OnCancelBtn();
  void OnTipBtn();
  void StartTimer(bool b, int time);
  void Tick();
  void Count();
  // Closes the tip and clears its guide; the tip keeps away from this map.
  void Answered();

  Ref<sp2dUILabel> m_tipContent;
  Ref<Button> m_cancelBtn;
  Ref<Button> m_sureBtn;
  Ref<Button> m_optimizeBtn;
  Ref<sp2dUILabel> m_optimizeBtnTxt;
  Ref<sp2dUILabel> m_cancelBtnTxt;
  Ref<Toggle> m_checkBox;
  Ref<sp2dUILabel> m_checkBoxTxt;

  std::string cancelBtnInitTxt;
  Ref<TimeUnit> m_timer;
  int lifeTime = 0;
};

}  // namespace kelm
