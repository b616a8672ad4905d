/*
 * Runs the dungeon's wave panel, its countdowns and its closing tips. Instance events fill in the
 * wave and boss lines and start their effects. CurrentTipType is the state shared by the timed
 * parts: CountDownTime draws the tip for it and moves it to Over near the end, and Update moves it
 * on to Result when the time is up. Once it is Over or Result, StartNext and StartBoss play no
 * more effects. The remaining time is worked out from the server clock at each use, not counted
 * down here.
 */
#include "features/guild/windows/cloud/CloudTrainDup.h"

#include <algorithm>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Monster.h"
#include "core/time/ServerClock.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/instances/InstanceData.h"
#include "features/instances/InstanceMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/parts/ScaleBeat.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm {

COMPONENT(CloudTrainDup, SBasePanel,
          FIELDS(OverTip, OverSecondsTip, ResultTip, NextSecondsTextMesh, BtnArrow, InfoPanel, LWave, LMonster, LBoss,
                 LTime),
          HANDLERS(BtnArrowEvent));

namespace {

constexpr uint32_t kOverFrom = 60;    // seconds left at which the tip that time runs out comes
constexpr uint32_t kGreenAbove = 59;  // the time shows green above this, red from it down
constexpr int kLongestWait = 9;
constexpr float kBossSeconds = 4;
constexpr char kWaveEffect[] = "efx250005";
constexpr char kWaveCountEffect[] = "efx250006";
constexpr char kBossEffect[] = "efx250004";

using RetnType = InstanceMgr::InstanceRetnType;

// Asked for at each use, and null when there is no current dungeon, so callers test it.
Ptr<InstanceData> Dungeon() { return InstanceMgr::Inst().CurInstanceData(); }

}  // namespace

void CloudTrainDup::Initialize() {
  // The templates are read before the labels are written, since a formatted label no longer holds
  // its placeholders.
  LWaveStr = LWave->GetText();
  LMonsterStr = LMonster->GetText();
  LBossStr = LBoss->GetText();
  LTimeStr = LTime->GetText();
}

void CloudTrainDup::InitComponent() {
  // Both slides are measured from this resting place, so opening and closing many times does not
  // make the panel drift.
  InfoPanelOriginalPos = InfoPanel->LocalPosition();
  NextSecondsTextMesh->GetNode()->SetActive(false);
  CurrentTipType = TipType::None;
  HideAll();
  InfoPanel->SetActive(false);
  SetArrowMirrored(true);
  // Comes last because it turns the panel, hidden just above, back on if wave info is already
  // there.
  InitCloudWaveInfo();
}

void CloudTrainDup::OnShown() {
  SBasePanel::OnShown();
  WhileShown& shown = WhileShown::Of(this);
  shown.Repeat(0, 1, {this, &CloudTrainDup::CountDownTime});
  shown.Listen(enumGameEvent::Instance, {this, &CloudTrainDup::Event});
}

void CloudTrainDup::OnHidden() {
  SBasePanel::OnHidden();
  // Hiding may cut a countdown short before it reaches the 0 at which it takes its number away.
  NextSecondsTextMesh->GetNode()->SetActive(false);
}

void CloudTrainDup::HideAll() {
  OverTip->SetActive(false);
  OverSecondsTip->GetNode()->SetActive(false);
  ResultTip->SetActive(false);
}

// An id that the monster table lacks gives an empty name.
std::string CloudTrainDup::BossName(uint32_t monsterId) const {
  const auto monster = ConfigMgr::GetMonsterMonsterCfg(static_cast<int>(monsterId));
  return monster ? monster->monsterName : std::string();
}

void CloudTrainDup::InitCloudWaveInfo() {
  const Ptr<InstanceData> dungeon = Dungeon();
  // Waves count from 1: a wave of 0 is no wave info yet.
  if (!dungeon || dungeon->CloudWaveInfo.wave() == 0) return;
  const DupCloudWaveProto& wave = dungeon->CloudWaveInfo;
  LWave->SetText(Format(LWaveStr, wave.wave()));
  LMonster->SetText(Format(LMonsterStr, wave.mons_die(), wave.total_mons()));
  // Only the first boss of the list is named; an empty list gives an empty name.
  LBoss->SetText(Format(LBossStr, wave.boss_lst().IsEmpty() ? std::string() : BossName(wave.boss_lst()[0])));
  // The monster and boss lines take turns. At 12 of 20 killed the monster line shows; at 20 of 20
  // the boss line replaces it, as it also does for a wave with no monsters.
  const bool fighting = wave.mons_die() < wave.total_mons();
  LMonster->GetNode()->SetActive(fighting);
  LBoss->GetNode()->SetActive(!fighting);
  InfoPanel->SetActive(true);
}

void CloudTrainDup::Event(const Any& data) {
  const auto notice = As<InstanceMgr::InstanceRetnObj>(data);
  if (!notice) return;
  switch (notice->type) {
    case RetnType::EnterRetn:
    case RetnType::NotifyCloudWaveInfo:
      return InitCloudWaveInfo();
    // A new wave is announced: its number and monster total come from the dungeon's own fields,
    // not from CloudWaveInfo, and the kills start at 0.
    case RetnType::SceneWaveTime: {
      const Ptr<InstanceData> dungeon = Dungeon();
      if (!dungeon) return;
      LWave->SetText(Format(LWaveStr, dungeon->wave));
      LMonster->SetText(Format(LMonsterStr, 0, dungeon->WaveTotalMonster));
      LBoss->GetNode()->SetActive(false);
      LMonster->GetNode()->SetActive(true);
      InfoPanel->SetActive(true);
      return StartNext();
    }
    case RetnType::NotifyBoss: {
      // A payload of another type still brings up the boss line and effect, only without a name.
      const auto boss = As<uint32_t>(notice->obj);
      LBoss->SetText(Format(LBossStr, boss ? BossName(*boss) : std::string()));
      LBoss->GetNode()->SetActive(true);
      LMonster->GetNode()->SetActive(false);
      InfoPanel->SetActive(true);
      return StartBoss();
    }
    default:
      return;
  }
}

// The arrow's mirroring is the only record of whether the panel is open; there is no separate
// flag. SetArrowMirrored must therefore be called with every slide.
bool CloudTrainDup::IsInfoPanelOpen() const { return BtnArrow->LocalScale().x < 0; }

void CloudTrainDup::SetArrowMirrored(bool mirrored) {
  const Vec3 scale = BtnArrow->LocalScale();
  // Taking the absolute value first makes a repeated call harmless: 1.2 becomes -1.2, and -1.2
  // stays -1.2. The size is kept and only the sign carries the state.
  BtnArrow->SetLocalScale({mirrored ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z});
}

void CloudTrainDup::BtnArrowEvent() {
  if (IsInfoPanelOpen()) {
    InfoPanelClose();
  } else {
    InfoPanelOpen();
  }
}

void CloudTrainDup::InfoPanelClose() {
  // The arrow flips before the slide is done, so a click during the slide already counts as the
  // opposite request.
  SetArrowMirrored(false);
  const Vec3 home = InfoPanelOriginalPos;
  Tween::MoveTo(InfoPanel, {home.x + kSlide, home.y, home.z}, {.time = TweenTime, .local = true});
}

void CloudTrainDup::InfoPanelOpen() {
  SetArrowMirrored(true);
  Tween::MoveTo(InfoPanel, InfoPanelOriginalPos, {.time = TweenTime, .local = true});
}

uint32_t CloudTrainDup::GetRealLeftTime() const {
  const Ptr<InstanceData> dungeon = Dungeon();
  const uint64_t end = dungeon ? dungeon->CloudEndTime : 0;
  const uint64_t now = ServerClock::CurTime();
  // The comparison comes first because the times are unsigned: an end of 100 at a time of 103
  // would wrap to a huge number instead of giving 0. Without a dungeon the end is 0, and so is the
  // result.
  return now >= end ? 0 : static_cast<uint32_t>(end - now);
}

void CloudTrainDup::StartNext() {
  const Ptr<InstanceData> dungeon = Dungeon();
  // A wait of 15 is cut to 9, and a wait of 0, or no dungeon, becomes 1. It is set ahead of the
  // state test, so a countdown already running goes on from the new value.
  NextTime = std::clamp(dungeon ? dungeon->waittime : 0, 1, kLongestWait);
  if (CurrentTipType == TipType::Over || CurrentTipType == TipType::Result) return;
  CurrentTipType = TipType::None;
  // Both effects last as long as the count, so that they end with it.
  const auto seconds = static_cast<float>(NextTime);
  UIEffectMgr::Inst().CreateEffect(kWaveEffect, Vec3{0, 200, 0}, seconds);
  UIEffectMgr::Inst().CreateEffect(kWaveCountEffect, Vec3{0, 120, 0}, seconds);
  WhileShown::Of(this).Repeat(0, 1, {this, &CloudTrainDup::NextWaveTimeEvent});
}

void CloudTrainDup::StartBoss() {
  if (CurrentTipType == TipType::Over || CurrentTipType == TipType::Result) return;
  CurrentTipType = TipType::None;
  UIEffectMgr::Inst().CreateEffect(kBossEffect, Vec3{0}, kBossSeconds);
}

// Only the state changes here; the tip itself is drawn by the next CountDownTime.
void CloudTrainDup::StartOver() { CurrentTipType = TipType::Over; }

void CloudTrainDup::StartResult() {
  CurrentTipType = TipType::Result;
  ResultTime = kResultTicks;
}

void CloudTrainDup::NextWaveTimeEvent() {
  // From 3 the calls show 3, 2 and 1, and the fourth hides the number and ends the repeat. Testing
  // before the decrement keeps the count from going below 0.
  if (NextTime == 0) {
    NextSecondsTextMesh->GetNode()->SetActive(false);
    WhileShown::Of(this).CancelCall({this, &CloudTrainDup::NextWaveTimeEvent});
    return;
  }
  NextSecondsTextMesh->SetText(ToText(NextTime));
  NextSecondsTextMesh->GetNode()->SetActive(true);
  // The beat is optional: a node without the component just shows the number.
  if (const auto beat = NextSecondsTextMesh->GetNode()->GetComponent<ScaleBeat>()) beat->Beat();
  --NextTime;
}

void CloudTrainDup::Update() {
  const uint32_t left = GetRealLeftTime();
  // The colour tags wrap the clock text: 60 seconds left still shows green, 59 shows red.
  const std::string text =
      Format(LTimeStr, left > kGreenAbove ? "[00FF00]" : "[FF0000]", UIUtility::Clock(left, true), "[-]");
  // Runs every frame, so the label is written only when its text differs.
  if (LTime->GetText() != text) LTime->SetText(text);
  if (CurrentTipType != TipType::Over) return;
  const std::string seconds = ToText(left);
  if (OverSecondsTip->GetText() != seconds) OverSecondsTip->SetText(seconds);
  // Leaving Over here makes this happen once, as later frames return at the state test above.
  if (left == 0) StartResult();
}

void CloudTrainDup::CountDownTime() {
  switch (CurrentTipType) {
    case TipType::Over:
      // Each state clears all the tips before showing its own, so two are never up together.
      HideAll();
      OverTip->SetActive(true);
      OverSecondsTip->GetNode()->SetActive(true);
      break;
    case TipType::Result:
      HideAll();
      ResultTip->SetActive(true);
      // Counts calls, not clock time: from a count of 3 the tip stays up after two calls and the
      // third takes it away. The count is restored before the repeat is cancelled, so a later run
      // starts full.
      if (--ResultTime == 0) {
        HideAll();
        ResultTime = kResultTicks;
        WhileShown::Of(this).CancelCall({this, &CloudTrainDup::CountDownTime});
      }
      break;
    default:
      HideAll();
      break;
  }
  // Over is entered only from the other states, so the order is one way: Over at 60 seconds or
  // fewer, then Result. As the drawing above is already done, the tip comes up with the next call.
  if (CurrentTipType != TipType::Over && CurrentTipType != TipType::Result && GetRealLeftTime() <= kOverFrom) {
    StartOver();
  }
}

}  // namespace kelm
