/*
 * Shows the scores of a finished run and takes the player out of the dungeon when the time is up
 * or on Exit. Open fills the labels from GuildActivity's CloudResultData and the count from the
 * duplicate row of Id, so both must be set beforehand. It then counts down once a second through
 * WhileShown.
 */
#include "features/guild/windows/cloud/UICloudResult.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Duplicate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildActivity.h"
#include "features/instances/InstanceMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(UICloudResult, IWin,
          FIELDS(LGuildScore, LPersonScore, LGuildKillBoss, LGuildKillBossScore, LGuildKillMonster,
                 LGuildKillMonsterScore, LGuildLeftTime, LGuildLeftTimeScore, LPersonKillBoss, LPersonKillBossScore,
                 LPersonKillMonster, LPersonKillMonsterScore, ContentPanel, TimePanel, LSec),
          HANDLERS(ShowTime, Exit));

void UICloudResult::Open(const Ptr<IWinParam>& winParam) {
  // The labels' first texts are the format patterns. They are saved only once, because InitView
  // overwrites the labels and a later opening would read finished text instead of a pattern.
  if (!std::exchange(m_initialized, true)) {
    LGuildScoreStr = LGuildScore->GetText();
    LPersonScoreStr = LPersonScore->GetText();
    LSecStr = LSec->GetText();
  }
  InitView();
  IWin::Open(winParam);
  // The count-down belongs to the shown window, so it starts once the window is shown.
  CountDownTime();
  // The direct call above has already taken one second: an end time of 10 shows 9 at once. With an
  // end time of 1 it has already left the dungeon, and no repeat is started.
  if (mDownSec > 0) WhileShown::Of(this).Repeat(1, 1, {this, &UICloudResult::CountDownTime});
}

void UICloudResult::UnRegister() { WhileShown::Of(this).CancelCall({this, &UICloudResult::CountDownTime}); }

void UICloudResult::InitView() {
  const DupCloudResultProto& result = GuildActivity::Inst().CloudResultData;
  LGuildScore->SetText(Format(LGuildScoreStr, result.union_score()));
  LPersonScore->SetText(Format(LPersonScoreStr, result.char_score()));
  LGuildKillBoss->SetText(ToText(result.union_bossnum()));
  LGuildKillBossScore->SetText(ToText(result.union_bossscore()));
  LGuildKillMonster->SetText(ToText(result.union_normalnum()));
  LGuildKillMonsterScore->SetText(ToText(result.union_normalscore()));
  LPersonKillBoss->SetText(ToText(result.char_bossnum()));
  LPersonKillBossScore->SetText(ToText(result.char_bossscore()));
  LPersonKillMonster->SetText(ToText(result.char_normalnum()));
  LPersonKillMonsterScore->SetText(ToText(result.char_normalscore()));
  const int left = std::max(result.leftsec(), 0);
  // The parts are not padded: 3725 seconds read "1:2:5". Hours wrap at a full day, so 90000
  // seconds show 1 hour.
  LGuildLeftTime->SetText(Format("{0}:{1}:{2}", left / 3600 % 24, left / 60 % 60, left % 60));
  LGuildLeftTimeScore->SetText(ToText(result.leftsecscore()));
  const auto dungeon = ConfigMgr::GetDuplicateDuplicateCfg(Id);
  mDownSec = dungeon ? dungeon->endTimes : 0;
  ContentPanel->SetActive(true);
  TimePanel->SetActive(false);
}

void UICloudResult::CountDownTime() {
  --mDownSec;
  LSec->SetText(Format(LSecStr, std::max(mDownSec, 0)));
  // An end time of 0 or less in the table leaves at once rather than never.
  if (mDownSec > 0) return;
  WhileShown::Of(this).CancelCall({this, &UICloudResult::CountDownTime});
  Exit();
}

// Swaps the panels only; the count-down runs on whichever of them is showing.
void UICloudResult::ShowTime() {
  ContentPanel->SetActive(false);
  TimePanel->SetActive(true);
}

void UICloudResult::Exit() {
  CloseUI();
  InstanceMgr::Inst().RequestInstanceLeave();
}

void UICloudResult::CloseUI() { UIMgr::Inst().Close(WinID::CloudResult); }

}  // namespace kelm
