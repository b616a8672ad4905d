/*
 * Shows an escorted cart to the player and feeds the escort run. After the base's work, each
 * Update reports the position and driving time of the player's own or guild's cart, then compares
 * the player's distance with the radii in the cart's row to set or clear the marker and, for the
 * owner, the speed-up button. m_marker and isEscortBtn remember what is on offer, so that these
 * calls, made every frame, act only on a change. Death and ReSet withdraw both.
 */
#include "world/actors/monsters/EscortActor.h"

#include "config/ConfigMgr.h"
#include "config/tables/Button.h"
#include "config/tables/Guildescort.h"
#include "core/Log.h"
#include "core/time/GameTimer.h"
#include "core/utility/Collections.h"
#include "engine/scene/Clock.h"
#include "features/guild/GuildData.h"
#include "features/guild/escort/EscortMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Guild.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/plates/sp2dTopInfoEscort.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr std::string_view kEffectFolder = "Effect/Task/";
constexpr std::string_view kOwnSetsOut = "efx_guild_01";
constexpr std::string_view kOwnArrives = "efx_guild_02";
constexpr std::string_view kOwnMarker = "efx_guild_03";
constexpr std::string_view kGuildSetsOut = "efx_guild_05";
constexpr std::string_view kGuildArrives = "efx_guild_06";
constexpr std::string_view kGuildMarker = "efx_guild_07";
constexpr std::string_view kAllyMarker = "efx_guild_08";
constexpr std::string_view kEnemyMarker = "efx_guild_09";
constexpr float kEffectSeconds = 2;

// The values of teamConvoy.
constexpr int kOwnRun = 1;
constexpr int kGuildRun = 2;

// Added to the index from GetQTEIndex, so index 0 asks for 3 buttons and index 2 for 5.
constexpr int kFewestQteButtons = 3;
constexpr int kEscortConstants = 1;
constexpr int kSpeedUpButton = 570130006;
constexpr int kMsgSpeedUpNotReady = 101014;

}  // namespace

Ptr<sp2dTopInfo> EscortActor::creatTopInfo() { return New<sp2dTopInfoEscort>(); }

bool EscortActor::isOwnEscort() const {
  // A cart that waits in its pool has no owner, and the player has no id before the login.
  return m_property->masterid != 0 && m_property->masterid == GameData::playerProperty()->id;
}

// The test for 0 keeps a cart without a guild from matching a player without one.
bool EscortActor::isGuildEscort() const {
  const auto membership = GuildData::Instance().UnionSyncData();
  return m_property->unionID() != 0 && membership && m_property->unionID() == membership->union_id();
}

bool EscortActor::isMyAllEscort() const { return isOwnEscort() || isGuildEscort(); }

// Null for a stranger's cart, so callers need only test the result to leave other people's carts
// out of the run.
Ptr<EscortItem> EscortActor::MyRun() const {
  return isMyAllEscort() ? EscortMgr::Inst().EscortLib().oneItem() : nullptr;
}

void EscortActor::ReSet() {
  // Asked before the base's reset, because a pooled cart has no owner: asked too late, the answer
  // would be no and the prompt would stay open. The marker needs no such test, as strangers' carts
  // can wear one too.
  if (isMyAllEscort()) RemoveBtn();
  Monster::ReSet();
  RemoveEffect();
}

void EscortActor::newCreateToScene() {
  Monster::newCreateToScene();
  if (isMyAllEscort()) ShowEffect(isOwnEscort() ? kOwnSetsOut : kGuildSetsOut, kEffectSeconds);
}

bool EscortActor::Update() {
  // Monster::Update may remove this cart. The handle is then empty, and no member may be touched
  // any more.
  const Ref<EscortActor> self = this;
  Monster::Update();
  if (!self) return true;  // Its body has sunk away.

  if (const Ptr<EscortItem> run = MyRun()) {
    EscortMgr::Inst().EscortLib().UpdateEscortPos(SceneMgr::Inst().m_sceneID, m_property->position, true);
    AdvanceQuickTimeEvent(*run);
  }
  // The radii in the row are in thousandths of a unit: a cart 12.5 units away counts as 12500.
  const float thousandths = glm::distance(GameData::playerProperty()->position, m_property->position) * 1000;
  const auto row = EscortMgr::Inst().guildConfigDict.GetOr(m_property->configId);
  if (!row) return true;
  UpdateMarker(*row, thousandths);
  if (isOwnEscort()) UpdateButton(*row, thousandths);
  return true;
}

void EscortActor::AdvanceQuickTimeEvent(EscortItem& run) {
  if (run.config()->teamConvoy != kOwnRun || run.isSpeeding || !IsMove()) return;
  // The driving that counts is the driving that the player watches, with no window over the main screen: not even
  // the game's own last round, which stays a while once decided.
  if (UIMgr::Inst().isHaveUIOpened()) return;
  qteTime += Clock::DeltaTime();
  // Zero means that the waiting time is not drawn yet. It is drawn once and kept in the run, so
  // later frames count towards the same goal: with 8 drawn, the event comes in the first frame
  // that brings qteTime to 8 or more.
  if (run.qteRandomTime == 0) {
    const auto qte = run.qteConfig();
    run.qteRandomTime = Utility::getRandData(qte->minTriggerTime, qte->maxTriggerTime);
    run.qteNum = EscortMgr::Inst().GetQTEIndex(qte->qteId) + kFewestQteButtons;
  }
  if (qteTime < static_cast<float>(run.qteRandomTime)) return;
  // Set before the request goes out, so that the next frame stops at the test above and does not
  // ask again.
  run.isSpeeding = true;
  EscortMgr::Inst().RequestEscortQte(true);
}

void EscortActor::Selected(bool needMove) {
  Monster::Selected(needMove);
  // Only a guild's cart can be repaired, and only on a selection that also wants the walk, which
  // the base has already started by now.
  if (!needMove || !isGuildEscort()) return;
  const Ptr<EscortItem> run = MyRun();
  if (!run || run->repaired) return;
  const auto parameter = New<EscortRepairParam>();
  parameter->uid = m_property->id;
  UIMgr::Inst().Open(WinID::EscortRepair, parameter);
}

// The server ends a run that has arrived by killing its cart.
void EscortActor::OnDeadLogic(bool already) {
  // A death alone does not mean arrival, so the arrival effect also needs the cart to be near its
  // receiver.
  if (const Ptr<EscortItem> run = MyRun()) {
    if (HasArrived(*run)) ShowEffect(isOwnEscort() ? kOwnArrives : kGuildArrives, kEffectSeconds);
    RemoveBtn();
  }
  RemoveEffect();
  Monster::OnDeadLogic(already);
}

// Measures against the NPC that the run's path names. If that NPC is not found, the cart counts as
// not arrived.
bool EscortActor::HasArrived(const EscortItem& run) {
  const Ref<Actor> receiver = ActorMgr::Inst().GetNPCbyId(run.pathConfig()->relatedNpcId);
  if (!receiver) return false;
  return ActorMgr::distanceTalk(receiver, this, ActorMgr::kHeightTolerance) <= receiver->GetProperty()->_dis_near_pos;
}

// The caller keeps the result only if it must end the effect itself, as with the marker; the
// others run out after their seconds.
Ref<Effect> EscortActor::ShowEffect(std::string_view effectName, float seconds) {
  const Ref<Effect> effect = EffectMgr::Inst().CreateEffect(std::string(kEffectFolder).append(effectName), seconds);
  effect->SetFollowTarget(this);
  return effect;
}

// Empty for a cart that is nothing to the player.
std::string_view EscortActor::MarkerName(const GuildescortEscortConfig& row) const {
  // The first match wins: the player's own cart gets its own marker even if it belongs to the
  // guild as well. Camps matter only for other guilds' runs.
  if (isOwnEscort()) return kOwnMarker;
  if (isGuildEscort()) return kGuildMarker;
  if (row.teamConvoy != kGuildRun) return {};
  return m_property->campID() == GameData::playerProperty()->campID() ? kAllyMarker : kEnemyMarker;
}

void EscortActor::UpdateMarker(const GuildescortEscortConfig& row, float thousandths) {
  // Both limits are exclusive. With radii of 3000 and 15000, a cart 10 units away wears a marker,
  // while one at 2, 3 or 20 units has none.
  const bool inBand =
      thousandths > static_cast<float>(row.minguardRadius) && thousandths < static_cast<float>(row.maxguardRadius);
  if (!inBand) return RemoveEffect();
  // The marker is chosen on entering the band and stays the same until the cart leaves it.
  if (m_marker) return;
  const std::string_view marker = MarkerName(row);
  if (marker.empty()) return;
  m_marker = ShowEffect(marker, Effect::kUntilRemoved);
  Log::Info("Within the escort's blinking distance");
}

void EscortActor::RemoveEffect() {
  // Reached in every frame outside the band, so without this test the log would fill up.
  if (!m_marker) return;
  EffectMgr::Inst().RemoveEffect(std::exchange(m_marker, nullptr));
  Log::Info("Beyond the escort's blinking distance");
}

void EscortActor::UpdateButton(const GuildescortEscortConfig& row, float thousandths) {
  const bool ownerIsDead = GameData::player()->IsDead();
  // With the flag down, the button is set up afresh once the owner lives again and is in range.
  if (ownerIsDead) isEscortBtn = false;
  if (thousandths >= static_cast<float>(row.escortRadius)) return RemoveBtn();
  if (!isEscortBtn && !ownerIsDead && !IsDead()) AddBtn(true);
}

void EscortActor::UpdateEscortAttri() {
  // The distance is not looked at here. If the cart is too far away, the next UpdateButton
  // withdraws the offer.
  if (isOwnEscort()) AddBtn(false);
}

void EscortActor::AddBtn(bool isAdd) {
  const uint32_t lastUse = m_property->GetAttr(MonsterAttr::M_LAST_USE_MONSTER_TIME);
  // Other attributes change as well; as long as the last use is the same, the prompt is left
  // alone.
  if (!isAdd && lastSetTime == lastUse) return;
  // Raised now, although the prompt appears only when the timer fires. Otherwise UpdateButton
  // would start another timer in each frame until then.
  isEscortBtn = true;
  lastSetTime = lastUse;

  const uint32_t now = GameData::Inst().CurTime();
  if (!mainBtnTipsParam) mainBtnTipsParam = New<MainBtnTipsParam>();
  MainBtnTipsParam& prompt = *mainBtnTipsParam;
  prompt.btnType = kSpeedUpButton;
  prompt.callback = {this, &EscortActor::BtnClickCallback};
  prompt.maxCDTime = static_cast<float>(ConfigMgr::GetGuildescortConstantCfg(kEscortConstants)->CoolDownTime);
  // The part of the cool-down that has passed. With a cool-down of 30 and a last use at 100, it is
  // 12 at 112 and stays 30 from 130 on. The times are unsigned, so a last use ahead of the clock
  // would wrap to a huge difference; it counts as 0 instead.
  prompt.beginCDTime = now < lastUse ? 0 : std::min(static_cast<float>(now - lastUse), prompt.maxCDTime);
  Log::Info(">>>>>>>>>>>>{0} b={1} cur={2},cl={3}", prompt.maxCDTime, prompt.beginCDTime, now, lastUse);
  GameTimer::Inst().AddCallBack({this, &EscortActor::Callback}, 1);
}

void EscortActor::Callback() {
  // If the offer was withdrawn in the meantime, nothing would ever close this prompt.
  if (isEscortBtn) MainTipsMgr::Inst().Show(mainBtnTipsParam);
}

void EscortActor::RemoveBtn() {
  if (!isEscortBtn) return;
  MainTipsMgr::Inst().Close(kSpeedUpButton);
  isEscortBtn = false;
}

void EscortActor::BtnClickCallback(const Any&, MainBtnState state) {
  switch (state) {
    case MainBtnState::Click:
      // A click asks for the speed-up only if the button's row has a time of 0.
      if (ConfigMgr::GetButtonButtonCfg(kSpeedUpButton)->time == 0) EscortMgr::Inst().RequestEscortSpeedUp(0);
      break;
    case MainBtnState::CDing:
      AlertMgr::Inst().ShowMsg(kMsgSpeedUpNotReady);
      break;
    case MainBtnState::Break:
      // Lets UpdateButton offer the button again while the owner is in range.
      isEscortBtn = false;
      break;
    case MainBtnState::Complete:
      break;
  }
}

}  // namespace kelm
