/*
 * Draws one player of the social lists and carries out the presses on the cell, as the base of the
 * friend, add and application cells. Binding copies the entry into whatever parts the layout has,
 * and Update keeps the cooldown overlay moving. The same track button serves two purposes: with
 * ismarry set it calls the spouse, timed by MarryMgr's lastSendTime, otherwise it tracks an enemy,
 * timed by the trace fields of SocialMgr. Presses send requests through these managers, and
 * selections go out as events.
 */
#include "features/social/cells/SocialItemData.h"

#include "base/Checked.h"
#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Friendship.h"
#include "config/tables/Map.h"
#include "config/tables/Ui.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/ActivityMgr.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/instances/InstanceMgr.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialMgr.h"
#include "features/social/marry/MarryMgr.h"
#include "features/social/windows/WinInteractUIParam.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/parts/ShopTimerCount.h"
#include "ui/widgets/sp2dFilledSprite.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kConstTrackCooldown = 130100250;
constexpr int kConstSpouseCallCooldown = 130100261;
constexpr int kTrackingItem = 180109030;
constexpr int kTextTrack = 6;       // of Ui_ChatUI
constexpr int kTextCallSpouse = 9;  // of Ui_Marriage
constexpr int kMsgNoTrackHere = 100957;
constexpr int kMsgCannotTrack = 100958;
constexpr int kMsgTrackSoon = 100557;
constexpr int kMsgTrackConfirm = 100785;
constexpr int kMsgNoCallHere = 101033;
constexpr int kMsgCallSoon = 101034;
constexpr int kMsgGiftsLeft = 100708;
constexpr int kInteractAnchor = 4;
constexpr char kTrackedSprite[] = "youxiang_zhuiz2";
constexpr char kTrackSprite[] = "youxiang_zhuiz";

SocialMgr& Social() { return SocialMgr::Inst(); }

int64_t Now() { return GameData::Inst().CurTime(); }

// Maps where nobody can be tracked or called to.
bool IsClosedMap() {
  // A missing property or map row counts as an open map, so the action is not refused for lack of
  // data.
  const auto property = GameData::playerProperty();
  const auto map = property ? ConfigMgr::GetMapMapCfg(static_cast<int>(property->mapId)) : nullptr;
  return map && (map->mapType == 8 || map->mapType == 10);
}

// Prisons, dungeons, the camp war and the cloud trial: no spouse call and no matchmaking there.
bool IsShutInScene() {
  return SceneMgr::Inst().IsPrison() || SceneMgr::Inst().IsDuplicate() || ActivityMgr::Inst().IsInCampWarScene() ||
         InstanceMgr::Inst().IsCloudTrain();
}

std::string ChatUIText(int row) {
  const auto text = ConfigMgr::GetUiChatUICfg(row);
  return text ? text->notesContent : std::string();
}

std::string MarriageText(int row) {
  const auto text = ConfigMgr::GetUiMarriageCfg(row);
  return text ? text->notesContent : std::string();
}

// Accepts a null part, since many are optional, and switches the node only on a real change,
// because DrawCooldown calls this on every Update.
void Show(const auto& part, bool shown) {
  if (part && part->GetNode()->IsActiveSelf() != shown) part->GetNode()->SetActive(shown);
}

void ShowNode(const Ref<Node>& part, bool shown) {
  if (part && part->IsActiveSelf() != shown) part->SetActive(shown);
}

// The share of a cooldown that is left, or nothing once it has run out.
std::optional<float> CooldownLeft(int64_t elapsed, int cooldown) {
  // The last moment still counts as running: with a cooldown of 120, elapsed 30 gives 0.75, 120
  // gives 0, and 121 gives nothing.
  if (elapsed > cooldown) return std::nullopt;
  // Keeps a zero cooldown out of the division below.
  if (cooldown <= 0) return 0.0f;
  return 1.0f - static_cast<float>(elapsed) / static_cast<float>(cooldown);
}

}  // namespace

// Each optional part is checked for null where it is used or by the caller, as killNum is before
// ShowTracking. New uses need the same check.
COMPONENT(SocialItemData, BaseItem, FIELDS(ismarry),
          OPTIONAL(fightForce, intimacyIcon, intimacy, redShow, origin, killNum, track, trackTimer, trackName, trackPos,
                   cd, trackSprite),
          HANDLERS(OnSelected, OnExtend, RemoveBlackList, TrackEnemy));

void SocialItemData::OnCreated() {
  BaseItem::OnCreated();
  OnAwake();
}

// These parts are found by child name, so renaming a child in the layout silently leaves its
// reference null and BindData skips it.
void SocialItemData::OnAwake() {
  const auto find = [this](std::string_view path) { return FindChild(path); };
  if (const auto node = find("head")) head = node->GetComponent<Sprite>();
  if (const auto node = find("level")) level = node->GetComponent<sp2dUILabel>();
  if (const auto node = find("vocation")) vocation = node->GetComponent<Sprite>();
  if (const auto node = find("name")) name = node->GetComponent<sp2dUILabel>();
  bgsel = find("bgsel");
}

Ptr<SocialItem> SocialItemData::Entry() const { return As<SocialItem>(m_Data); }

// Fills the cell from an entry. Derived cells set their own parts first and then call this; data
// of another type leaves the drawn parts as they were.
void SocialItemData::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto entry = As<SocialItem>(data);
  if (!entry) return;
  // Set early because the tracking parts below compare it with trackEnemyID, and the later
  // requests send it.
  actorID = entry->actorID;
  if (trackPos) trackPos->SetText(entry->posInfo);
  if (head) {
    const auto face = UIUtility::GetHeadStringByVocation(static_cast<RoleVocation>(entry->vocation), entry->sex, true);
    UIUtility::SetCommonIcon(head, face, !entry->online);
  }
  if (level) level->SetText(ToText(entry->level));
  if (name) name->SetText(entry->name);
  if (vocation) UIUtility::SetCommonIcon(vocation, UIUtility::GetIconByRoleVocation(entry->vocation));
  if (fightForce) fightForce->SetText(ToText(entry->fightForce));
  Show(redShow, entry->redShow);
  // A cell that is bound again starts without the selection mark of its previous entry.
  ShowNode(bgsel, false);
  if (intimacyIcon) {
    const int value = entry->Intimacy();
    const auto band = SocialMgr::GetFriendshipConfigByIntimacy(value);
    // When no band fits the value the old icon stays, but the number is still updated.
    if (band) UIUtility::SetCommonIcon(intimacyIcon, band->icon);
    if (intimacy) intimacy->SetText(ToText(value));
  }
  // Only layouts with a kill count show the trace state, so killNum is what makes this an enemy's
  // cell.
  if (killNum) ShowTracking(*entry);
  if (ismarry) {
    ShowSpouseCall(*entry);
  } else if (trackSprite && trackSprite->GetNode()->IsActiveSelf()) {
    UIUtility::SetCommonIcon(trackSprite, Social().trackEnemyID == actorID ? kTrackedSprite : kTrackSprite);
    DrawCooldown();
  }
}

void SocialItemData::ShowTracking(const SocialItem& entry) {
  Show(track, entry.online);
  const auto& social = Social();
  // Widened before adding so that the sum is not cut to 32 bits. With a start of 1000 and a length
  // of 300 the count-down shows up to 1299, and the label is back at 1300.
  const int64_t end = static_cast<int64_t>(social.startTrack) + social.trackDistance;
  if (social.trackEnemyID == entry.actorID && Now() < end) {
    // The label is emptied because the count-down takes its place.
    if (trackName) trackName->SetText("");
    SetTimer(end);
  } else {
    Show(trackTimer, false);
    if (trackName) trackName->SetText(ChatUIText(kTextTrack));
  }
  killNum->SetText(ToText(entry.killNum));
}

void SocialItemData::ShowSpouseCall(const SocialItem& entry) {
  // In these scenes the whole button is hidden, and the cooldown is not drawn here either.
  if (IsShutInScene()) {
    Show(trackSprite, false);
    return;
  }
  Show(trackSprite, true);
  Show(track, entry.online);
  if (trackName) trackName->SetText("");
  const int64_t end =
      static_cast<int64_t>(MarryMgr::Inst().lastSendTime) + ConfigMgrEx::GetConstant(kConstSpouseCallCooldown);
  if (Now() < end) {
    SetTimer(end);
  } else {
    Show(trackTimer, false);
    if (trackName) trackName->SetText(MarriageText(kTextCallSpouse));
  }
  DrawCooldown();
}

void SocialItemData::SetTimer(int64_t end) {
  if (!trackTimer) return;
  Show(trackTimer, true);
  // No callback is given, so the end of the count-down does not restore the label by itself; for a
  // spouse DrawCooldown does that.
  trackTimer->Init(static_cast<uint32_t>(end), nullptr);
}

void SocialItemData::Update() {
  BaseItem::Update();
  DrawCooldown();
}

// Sets the overlay from the time passed since the spouse call or the trace. It runs on every
// Update, so it recomputes the share and keeps no state of its own.
void SocialItemData::DrawCooldown() {
  if (!cd) return;
  std::optional<float> left;
  if (ismarry) {
    left = CooldownLeft(Now() - MarryMgr::Inst().lastSendTime, ConfigMgrEx::GetConstant(kConstSpouseCallCooldown));
    // Restores the label just once: the overlay is still active on the first pass after the
    // cooldown ends, and the last line of this method then hides it. Hiding it earlier would leave
    // the label empty.
    if (!left && trackName && cd->GetNode()->IsActiveSelf()) trackName->SetText(MarriageText(kTextCallSpouse));
  } else {
    const auto& social = Social();
    // Only the tracked enemy's cell draws the overlay, although the cooldown itself holds back
    // requests for all enemies.
    if (social.startTrackByCustom != 0 && social.trackEnemyID == actorID) {
      left = CooldownLeft(Now() - social.startTrackByCustom, ConfigMgrEx::GetConstant(kConstTrackCooldown));
    }
  }
  if (left) cd->SetFillAmount(*left);
  Show(cd, left.has_value());
}

void SocialItemData::SetSelected() {
  BaseItem::SetSelected();
  ShowNode(bgsel, true);
  ClearRed();
  RaiseSelected(static_cast<int>(SocialSelectedType::FriendList));
}

void SocialItemData::SetUnSelected() {
  BaseItem::SetUnSelected();
  ShowNode(bgsel, false);
}

void SocialItemData::OnSelected() {
  ClearRed();
  RaiseSelected(static_cast<int>(SocialSelectedType::FriendList));
}

// Clears the mark in the entry as well as on screen, or the next binding would bring it back. A
// cell showing no mark returns at once, so repeated selections send no further notice.
void SocialItemData::ClearRed() {
  if (!redShow || !redShow->GetNode()->IsActiveSelf()) return;
  if (const auto entry = Entry()) entry->redShow = false;
  Show(redShow, false);
  const auto notice = New<SocialMgr::SocialRetnObj>();
  notice->type = SocialMgr::SocialRetnType::Count;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_SocialDataRefresh_Event, notice);
}

void SocialItemData::RaiseSelected(int selectedType) {
  List<Any> selection;
  // Receivers get a plain list, so the order matters: first the type, then the cell.
  selection.Add(static_cast<SocialSelectedType>(selectedType));
  selection.Add(Ref<SocialItemData>(this));
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_SocialSelected_Event, selection);
}

void SocialItemData::OnExtend() {
  const auto entry = Entry();
  if (!entry) return;
  const auto param = New<WinInteractUIParam>();
  // The window shares the entry with the cell, which is why derived cells can change its online
  // state just before calling this.
  param->item = entry;
  param->interactType = static_cast<int>(entry->socialType);
  param->anchor = kInteractAnchor;
  UIMgr::Inst().Open(WinID::SocialInteract, param);
}

void SocialItemData::RemoveBlackList() { Social().DelelteRelationRequest(actorID, SocialGroupType::BlackList); }

// Goes through the refusals first, each with its own message, and only then looks at the item.
// Nothing is sent until the player confirms, except when this enemy's trace is still running.
void SocialItemData::TrackEnemy() {
  if (ismarry) return CallSpouse();
  auto& social = Social();
  if (IsClosedMap()) return AlertMgr::Inst().ShowMsg(kMsgNoTrackHere);
  const auto entry = Entry();
  if (!entry || !entry->canTrack) return AlertMgr::Inst().ShowMsg(kMsgCannotTrack);
  // Does not look at which enemy was tracked: a cooldown started by one blocks the others too.
  if (social.startTrackByCustom != 0 &&
      Now() - social.startTrackByCustom < ConfigMgrEx::GetConstant(kConstTrackCooldown)) {
    return AlertMgr::Inst().ShowMsg(kMsgTrackSoon);
  }
  const int64_t end = static_cast<int64_t>(social.startTrack) + social.trackDistance;
  // A running trace is requested again without the item check or the question.
  if (social.trackEnemyID == actorID && Now() < end) return social.RequestTrackEnemy(actorID);
  if (!BagOperateDataMgr::Inst().BagItemGOTOStore(kTrackingItem)) return;
  AlertMgr::Inst().Show(AlertType::OKANDCANCEL, kMsgTrackConfirm, {this, &SocialItemData::OnTrackAnswered});
}

void SocialItemData::OnTrackAnswered(AlertReturnType answer) {
  if (answer == AlertReturnType::OK) Social().RequestTrackEnemy(actorID);
}

void SocialItemData::CallSpouse() {
  auto& marriage = MarryMgr::Inst();
  const int cooldown = ConfigMgrEx::GetConstant(kConstSpouseCallCooldown);
  // Equality is still refused: with a cooldown of 60 and a call at 1000, the next one passes at
  // 1061. A refusal here or below leaves lastSendTime unchanged.
  if (Now() - marriage.lastSendTime <= cooldown) return AlertMgr::Inst().ShowMsg(kMsgCallSoon);
  if (IsClosedMap()) return AlertMgr::Inst().ShowMsg(kMsgNoCallHere);
  // Stamped before the request goes out, so a second press is refused without waiting for an
  // answer.
  marriage.lastSendTime = static_cast<uint32_t>(Now());
  const int64_t end = static_cast<int64_t>(marriage.lastSendTime) + cooldown;
  if (Now() < end) {
    // The count-down takes the label's place, as it does when the cell is bound during a cooldown.
    if (trackName) trackName->SetText("");
    SetTimer(end);
  }
  marriage.RequestCallSpouse();
}

// Shows exactly one of the two buttons, depending on whether this entry has already had its gift.
// An unused button also reflects whether any gifts are left to give.
void SocialItemData::ShowPresentButtons(const Ref<Button>& present, const Ref<Button>& presentDone,
                                        const SocialItem& entry) {
  Show(present, !entry.present);
  Show(presentDone, entry.present);
  if (entry.present && presentDone) {
    UIUtility::SetUIItemState(presentDone, true);
  }
  if (!entry.present && present) {
    const bool none = Social().PresentCount() == 0;
    UIUtility::SetUIItemState(present, none, !none);
  }
}

void SocialItemData::GiveFrom(const Ref<Button>& present, const Ref<Button>& presentDone) {
  auto& social = Social();
  if (social.PresentCount() < 1) return;
  // The buttons are switched right after sending, without waiting for the server's answer.
  social.GivePhysicalRequest(actorID);
  Show(present, false);
  Show(presentDone, true);
  if (presentDone) UIUtility::SetUIItemState(presentDone, true);
  AlertMgr::Inst().Show(
      AlertType::MSG,
      Utility::changeEnterString(Utility::getMsgContentFromId(kMsgGiftsLeft, social.PresentCount() - 1)), nullptr);
}

}  // namespace kelm
