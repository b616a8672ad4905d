// The result of a cloud train run (68): the guild's and the player's score with their parts, and a count-down after
// which the player leaves the dungeon.
#pragma once

#include <string>

#include "ui/framework/IWin.h"

namespace kelm {

class sp2dUILabel;

class UICloudResult : public IWin {
 public:
  // The duplicate of the run, set before the window opens.
  static inline int Id = 0;

  void Open(const Ptr<IWinParam>& winParam) override;
  void UnRegister() override;

  void InitView();
  void ShowTime();
  void Exit();
  void CountDownTime();
  void CloseUI();

  Ref<sp2dUILabel> LGuildScore;
  Ref<sp2dUILabel> LPersonScore;
  Ref<sp2dUILabel> LGuildKillBoss;
  Ref<sp2dUILabel> LGuildKillBossScore;
  Ref<sp2dUILabel> LGuildKillMonster;
  Ref<sp2dUILabel> LGuildKillMonsterScore;
  Ref<sp2dUILabel> LGuildLeftTime;
  Ref<sp2dUILabel> LGuildLeftTimeScore;
  Ref<sp2dUILabel> LPersonKillBoss;
  Ref<sp2dUILabel> LPersonKillBossScore;
  Ref<sp2dUILabel> LPersonKillMonster;
  Ref<sp2dUILabel> LPersonKillMonsterScore;
  Ref<Node> ContentPanel;
  Ref<Node> TimePanel;
  Ref<sp2dUILabel> LSec;
  std::string LGuildScoreStr;
  std::string LPersonScoreStr;
  std::string LSecStr;
  int mDownSec = 0;

 private:
  bool m_initialized = false;
};

}  // namespace kelm
