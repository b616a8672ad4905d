/*
 * Fills and drives the mount page. The static UpdateUI and RideCompoundSuccess reach the live page
 * through script and do nothing unless it is showing. ShowRideUI picks a mount, binds the list and
 * hands over to ShowSelectRideInfo, which redraws the details of selectedRideInfo and can run any
 * number of times. The figure and the collect bonuses are rebuilt there only when the mount
 * changes, no figure exists or an unlock effect is waiting. The riding, unlock and compose buttons
 * only pass requests on and do not redraw the page themselves.
 */
#include "features/mounts/windows/RideUIMgr.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "config/tables/Attribute.h"
#include "config/tables/Item.h"
#include "config/tables/Mount.h"
#include "core/time/GameTimer.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/bag/sheet/SheetModel.h"
#include "features/guides/Unlocks.h"
#include "features/mounts/RideMgr.h"
#include "features/mounts/windows/RideFeedPanel.h"
#include "features/mounts/windows/RideListUIItem.h"
#include "features/mounts/windows/RideUnlockCardUIMgr.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Character.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/models/RotateActor.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/materials/MaterialItem.h"
#include "ui/widgets/materials/MaterialItemUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RemotePlayer.h"
#include "world/actors/enumSceneSpriteType.h"

namespace kelm {
namespace {

// The places of the buttons under the details, all within the details' column and clear of the preview's frame:
// beside another (the compose button, then the get button) or alone in the middle.
constexpr float kButtonX[] = {-209, -129, -49};
// An index into kButtonX, not a coordinate: slot 1 puts a lone button at x = -129.
constexpr int kAlone = 1;
constexpr int kMallRoute = 540100033;
constexpr int kMsgUnlockAsk = 100741;  // "Use xxx to unlock it?"
constexpr int kMsgBagFull = 100229;
constexpr int kMsgFewPieces = 100138;  // "Not enough xxx"
constexpr int kMsgCollectWindow = 100972;
constexpr int kMsgCollectAttr = 100975;
constexpr int kMsgCollectCount = 100974;
// Qualities borrowed for their text colour: the held count of pieces takes the first while it is
// below the number needed, the second from then on.
constexpr int kShortQuality = 6, kEnoughQuality = 2;
constexpr const char* kUnlockEffect = "efx670001";
constexpr float kUnlockEffectSeconds = 2.5f;
constexpr float kFigureScale = 500;
constexpr float kFigureFacing = 120;
constexpr float kViewFacing = 150;
constexpr float kLineHeight = 25;
constexpr float kInfoBgBase = 120;
constexpr auto kMountFunction = ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_OPEN_HORSE_LEVEL;

// The break goes in front of a line once there is text before it, so the result never ends in an
// added break, and an empty list gives an empty string.
std::string JoinLines(const List<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

// Both edges are measured in the coordinates of space, so nodes under different parents can be
// compared. Y grows upwards, so the bottom is the minimum.
float Bottom(const Ref<Node>& node, const Node& space) { return SubtreeBounds(*node, space).Min().y; }
float Top(const Ref<Node>& node, const Node& space) { return SubtreeBounds(*node, space).Max().y; }

}  // namespace

COMPONENT(RideUIMgr, SBasePanel,
          FIELDS(m_listItemContainer, m_modelPictureNode, m_activeEffectNode, m_rotateActor, m_rideAttr, m_lockDesc,
                 m_unlockCond, m_getPath, m_unlockDesc, m_permanent, m_leftTime, m_rideInfoBg, m_unlockCardUIMgr,
                 m_getButton, m_unlockButton, m_ridingButton, m_unRidingButton, m_compoundButton, m_compoundUIitem,
                 m_itemPiece, m_collectWindowTitle, m_collectAttrTitle, m_collectAttr, m_countTitle, m_count,
                 m_collectPrivewTable, m_previeBtn, m_collectListContainer, m_getSizeItem, m_rideCollectBg,
                 m_lookBtnEffect, m_feedObj, m_curLevel, m_nextLevel, m_curAttrList, m_nextAttrList, go_attr_left,
                 go_attr_right, rideFeedPanel),
          HANDLERS(OnGetButton, OnUnlockButton, OnRidingButton, OnUnRidingButton, OnCompoundButton, OnClickLookBtn,
                   CollectBgTouch));

void RideUIMgr::OnCreated() {
  // The static entries find the page through this pointer, so they draw the page created last.
  script = Ref<RideUIMgr>(this);
  m_collectWindowTitle->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgCollectWindow)));
  m_collectAttrTitle->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgCollectAttr)));
  m_countTitle->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgCollectCount)));
  m_listItemContainer->m_selIndexRes += {this, &RideUIMgr::SelRide};
}

void RideUIMgr::OnDestroyed() {
  // If a newer page has registered itself in the meantime, its registration must survive the end
  // of this one.
  if (script.Get() == this) script = nullptr;
  StopCountDown();
}

void RideUIMgr::Initialize() {}

// Only asks for the list; the rows are drawn when ShowRideUI runs.
void RideUIMgr::InitComponent() { RideMgr::Inst().RequestRideList(); }

void RideUIMgr::Hide() { SBasePanel::Hide(); }

void RideUIMgr::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_Ride, {this, &RideUIMgr::Refresh});
  // Covered by another screen, the page lost its cells: the list comes back with it.
  m_listItemContainer->Show();
  // OnHidden took the figure away, so a page that comes back with a mount chosen is redrawn here,
  // which also restarts the countdown of a mount with limited time. Without a chosen mount there
  // is nothing to draw before ShowRideUI.
  if (_modelIndex == -1 && selectedRideInfo) ShowSelectRideInfo();
}

// RemoveModel leaves _modelIndex at -1, which OnShown and ShowSelectRideInfo read as a figure that
// has to be built again.
void RideUIMgr::OnHidden() {
  RemoveModel();
  StopCountDown();
}

// The window alone is not enough, as it can be open while this page's node is inactive.
bool RideUIMgr::PageShowing() const {
  return UIMgr::Inst().GetWinShow(WinID::Surface) && GetNode()->IsActiveInHierarchy();
}

void RideUIMgr::UpdateUI() {
  if (script && script->PageShowing()) script->ShowRideUI();
}

// Unlike UpdateUI, this keeps the list and the choice as they are and redraws only the details.
void RideUIMgr::RideCompoundSuccess() {
  if (script && script->PageShowing() && script->selectedRideInfo) script->ShowSelectRideInfo();
}

// A slot outside 0 to 2 leaves the node where it is. Only x changes, so the height set in the
// layout stays.
void RideUIMgr::SetButtonPosition(int pos, const Ref<Node>& node) {
  if (pos < 0 || pos >= static_cast<int>(std::size(kButtonX))) return;
  node->SetLocalX(kButtonX[pos]);
}

// Any other kind of change, or an argument of another type, is ignored.
void RideUIMgr::Refresh(const Any& argument) {
  const auto change = As<RideMgr::RideRetnObj>(argument);
  if (change && change->type == RideMgr::RideRetnType::InfoUpdate) ShowSelectRideInfo();
}

void RideUIMgr::ShowRideUI() {
  List<Ptr<RideItemData>>& rides = RideMgr::Inst().GetRideList();
  // The choice comes first, because the row is looked up from it. Both indexes are then set before
  // the binding, so the list is filled with its chosen row already known.
  SetSelectRideInList();
  const int row = selectedRideInfo ? rides.IndexOf(selectedRideInfo) : ItemContainer::kNone;
  m_listItemContainer->selIndex = row;
  m_listItemContainer->clickSelIndex = row;
  m_listItemContainer->BindData(rides);
  m_listItemContainer->Show();
  ShowSelectRideInfo();
}

// The order of preference is the mount just unlocked, then idLast, then the first of the list. An
// activeRideId that is not found yet stays set and is tried again at the next fill. With an empty
// list nothing is chosen, and selectedRideId keeps its old value.
void RideUIMgr::SetSelectRideInList() {
  RideMgr& mounts = RideMgr::Inst();
  selectedRideInfo = nullptr;
  if (const auto unlocked = activeRideId != 0 ? mounts.GetRieInfo(activeRideId) : nullptr) {
    selectedRideInfo = unlocked;
    // Forces ShowSelectRideInfo to rebuild the figure even when this mount is already on show;
    // ShowModel plays the effect and clears the flag.
    needActiveEffect = true;
    activeRideId = 0;
  } else if (const auto last = mounts.GetRieInfo(mounts.idLast)) {
    selectedRideInfo = last;
  } else if (!mounts.GetRideList().IsEmpty()) {
    selectedRideInfo = mounts.GetRideList().First();
  }
  if (selectedRideInfo) selectedRideId = selectedRideInfo->id;
}

void RideUIMgr::SelRide(int, const Any& data) {
  const auto ride = As<RideItemData>(data);
  // A click on the mount already chosen must not rebuild its figure.
  if (!ride || ride == selectedRideInfo) return;
  selectedRideInfo = ride;
  selectedRideId = ride->id;
  ShowSelectRideInfo();
}

// Despite its name it changes nothing and only returns the text. Attributes without a config row
// are left out. The caller makes sure that a mount is chosen.
std::string RideUIMgr::SetRideAttribute() const {
  List<std::string> lines;
  for (const auto& entry : selectedRideInfo->cfg->attribute) {
    if (!ConfigMgr::GetAttributeAttributeCfg(entry.type)) continue;
    lines.Add(RideMgr::BonusText(entry.type, entry.value));
  }
  return JoinLines(lines);
}

void RideUIMgr::ShowSelectRideInfo() {
  if (!selectedRideInfo) return;
  const RideItemData& ride = *selectedRideInfo;
  const MountMountConfig& mount = *ride.cfg;
  m_rideAttr->SetText(SetRideAttribute());

  // The mount drawn before may have been in the other lock state, so everything that depends on
  // the state is hidden first and the branches below only turn things on.
  m_unlockCardUIMgr->GetNode()->SetActive(false);
  for (const auto& button : {m_getButton, m_unlockButton, m_ridingButton, m_unRidingButton}) {
    button->GetNode()->SetActive(false);
  }
  m_compoundButton->SetActive(false);
  m_lockDesc->SetActive(false);
  m_unlockDesc->SetActive(false);
  m_feedObj->SetActive(false);
  StopCountDown();
  // Only ShowFeedPanel raises this, so a locked mount keeps 0 lines.
  count_attr_info = 0;

  // With a compose item, its button takes slot 0 on the left and the get or unlock control moves
  // to slot 2. Without one, that control stands alone in slot 1.
  int slot = 1;
  if (mount.composeId != 0 && ConfigMgr::GetItemItemCfg(mount.composeId)) {
    ShowCompoundBtn();
    slot = 2;
  }
  if (ride.unlockState == 1) {
    m_unlockDesc->SetActive(true);
    m_feedObj->SetActive(true);
    m_leftTime->GetNode()->SetActive(false);
    m_permanent->SetActive(false);
    if (ride.isPermanent == 1) {
      m_permanent->SetActive(true);
    } else {
      m_leftTime->GetNode()->SetActive(true);
      StartCountDown();
    }
    // The mount in use gets the button to dismount, any other unlocked mount the one to ride. They
    // exclude each other, so both use the middle place.
    const Ref<Button>& button = ride.id == RideMgr::Inst().idUse() ? m_unRidingButton : m_ridingButton;
    button->GetNode()->SetActive(true);
    SetButtonPosition(kAlone, button->GetNode());
    ShowFeedPanel();
  } else {
    ShowlockState(slot);
  }
  m_lookBtnEffect->SetActive(RideMgr::Inst().getNewCollectAttribute);
  // Runs after the branches, since it needs to know which description block is active and measures
  // the bonus text set above.
  LayoutBlocks();
  // A refresh of the same mount skips this and leaves the figure standing. While the collect table
  // is open _modelIndex stays -1, so each redraw enters here and refreshes the collect bonuses,
  // though no figure is built.
  if (_modelIndex == -1 || lastShowId != selectedRideId || needActiveEffect) {
    // The figure is drawn above the whole page, so it waits while the collect table is open.
    if (!m_collectPrivewTable->IsActiveSelf()) ShowModel();
    lastShowId = selectedRideId;
    FillCollect();
    // Four attribute lines give 4 * 25 + 120 = 220; a locked mount gets the bare 120.
    m_rideInfoBg->SetDimensions({m_rideInfoBg->Dimensions().x, count_attr_info * kLineHeight + kInfoBgBase});
  }
}

// Below the top level two columns compare this level with the next. At the top level the right
// column and the feeding go away, and the left column moves from x 0 to 70.
void RideUIMgr::ShowFeedPanel() {
  RideMgr& mounts = RideMgr::Inst();
  const int id = selectedRideInfo->id;
  const int level = selectedRideInfo->level;
  const List<std::string> current = mounts.GetItemRideAttrInfo(id, level);
  m_curAttrList->SetText(JoinLines(current));
  if (level < mounts.RideMaxLevelById(id)) {
    const List<std::string> next = mounts.GetItemRideAttrInfo(id, level + 1);
    m_curLevel->SetText(Format("Lv {0}", level));
    m_nextLevel->SetText(Format("Lv {0}", level + 1));
    m_nextAttrList->SetText(JoinLines(next));
    rideFeedPanel->InitView(selectedRideInfo);
    go_attr_left->SetLocalX(0);
    go_attr_right->SetActive(true);
    // The background has to hold the longer column: 3 lines now and 4 at the next level count as
    // 4.
    count_attr_info = std::max(current.Count(), next.Count());
  } else {
    rideFeedPanel->Hide();
    m_curLevel->SetText("Max Lv");
    go_attr_left->SetLocalX(70);
    go_attr_right->SetActive(false);
    count_attr_info = current.Count();
  }
}

// The number of cards in the bag decides which control takes the slot: none shows the get button,
// one the unlock button, and more the card panel, where the player chooses.
void RideUIMgr::ShowlockState(int slot) {
  const MountMountConfig& mount = *selectedRideInfo->cfg;
  m_lockDesc->SetActive(true);
  const List<Ptr<BagItem>> cards = RideMgr::Inst().GetRideUnlockCardsInBag(selectedRideInfo->id);
  // One card is enough, so three cards still read (1/1).
  m_unlockCond->SetText(mount.itemNote + (cards.IsEmpty() ? " (0/1)" : " (1/1)"));
  m_getPath->SetText(Utility::changeEnterString(mount.source));
  if (cards.IsEmpty()) {
    SetButtonPosition(slot, m_getButton->GetNode());
    m_getButton->GetNode()->SetActive(true);
  } else if (cards.Count() == 1) {
    SetButtonPosition(slot, m_unlockButton->GetNode());
    m_unlockButton->GetNode()->SetActive(true);
  } else {
    SetButtonPosition(slot, m_unlockCardUIMgr->GetNode());
    m_unlockCardUIMgr->ShowRideUnloclCards(cards);
  }
}

void RideUIMgr::OnUnlockButton() {
  if (!Utility::IsOpenSystem(kMountFunction, true) || !selectedRideInfo) return;
  // The bag is read again at the click, since the card may have gone after the button was drawn.
  const List<Ptr<BagItem>> cards = RideMgr::Inst().GetRideUnlockCardsInBag(selectedRideInfo->id);
  if (cards.IsEmpty()) return;
  const Ptr<BagItem> card = cards.First();
  const auto item = ConfigMgr::GetItemItemCfg(card->id());
  const std::string name = item ? UIUtility::HandlerQuilityTxt(item->itemQuality, item->name) : std::string();
  // The answer arrives later, so the callback carries plain copies and needs neither the page nor
  // the card to be alive by then.
  const uint32_t gid = card->gid;
  const int itemId = card->id();
  AlertMgr::Inst().Show(
      AlertType::CANCELANDOK, kMsgUnlockAsk,
      [gid, itemId](AlertReturnType answer) {
        if (answer == AlertReturnType::OK) RideMgr::Inst().RequestUnlockRide(gid, itemId);
      },
      name);
}

void RideUIMgr::OnGetButton() {
  if (!Utility::IsOpenSystem(kMountFunction, true) || !selectedRideInfo) return;
  const MountMountConfig& mount = *selectedRideInfo->cfg;
  // The mall link also carries the needed item, or 0 when the mount names none; other links are
  // opened by their number alone.
  if (mount.sourceLink == kMallRoute) {
    NpcMultiFunction::OpenLink(kMallRoute, {}, mount.needItem.GetOr(0));
  } else {
    NpcMultiFunction::OpenLink(mount.sourceLink);
  }
}

void RideUIMgr::OnRidingButton() {
  if (selectedRideInfo) RideMgr::Inst().rideUp(selectedRideInfo->id, true);
}

void RideUIMgr::OnUnRidingButton() {
  if (selectedRideInfo) RideMgr::Inst().rideDown(selectedRideInfo->id);
}

// Only a locked mount gets the button, but the piece cell is filled either way. The caller has
// already checked that the compose item exists.
void RideUIMgr::ShowCompoundBtn() {
  const MountMountConfig& mount = *selectedRideInfo->cfg;
  if (selectedRideInfo->unlockState != 1) {
    m_compoundButton->SetActive(true);
    SetButtonPosition(0, m_compoundButton);
  }
  const auto pieces = BagMgr::Inst().GetAllBagItemByID(mount.composeId, ItemBindType::All);
  // Pieces can lie in several stacks: 20, 20 and 5 make 45 held.
  int held = 0;
  if (pieces) {
    for (const auto& piece : *pieces) held += piece->num;
  }
  auto material = New<MaterialItem>();
  // The cell needs an item to draw even when the bag has none, so one is made from the config id.
  material->bagItem = pieces && !pieces->IsEmpty()
                          ? pieces->First()
                          : BagMgr::Inst().NewBagItemFromId(mount.composeId, held, ItemBindType::OutBind);
  material->needCount = 0;
  m_itemPiece->BindData(material);
  // Written after BindData so that the binding cannot replace it. With 12 held of 30 needed, the
  // 12 takes the colour of quality 6 and "/30" follows uncoloured.
  if (m_itemPiece->numObj) {
    const int quality = held < mount.composeNum ? kShortQuality : kEnoughQuality;
    m_itemPiece->numObj->SetText(UIUtility::HandlerQuilityTxt(quality, ToText(held)) + "/" + ToText(mount.composeNum));
  }
}

void RideUIMgr::OnCompoundButton() {
  if (!selectedRideInfo) return;
  const MountMountConfig& mount = *selectedRideInfo->cfg;
  const auto piece = ConfigMgr::GetItemItemCfg(mount.composeId);
  if (!piece) return;
  // The pieces are checked before the bag space, so a player short of both is told about the
  // pieces. Composing needs at least one free bag cell.
  if (BagMgr::Inst().GetBagItemCount(mount.composeId, ItemBindType::All) < mount.composeNum) {
    AlertMgr::Inst().ShowMsg(kMsgFewPieces, piece->name);
    return;
  }
  if (BagMgr::Inst().LeftGridInBag() < 1) {
    AlertMgr::Inst().ShowMsg(kMsgBagFull);
    return;
  }
  ProtoBuf::PlayerComposeHorseReq request;
  request.set_horse_id(static_cast<uint32_t>(selectedRideInfo->id));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void RideUIMgr::StartCountDown() {
  // Drawn at once, so the label does not show the previous mount's time until the first tick. A
  // timer that already runs is kept, so repeated calls do not pile up.
  ShowLeftTime();
  if (!m_countDown) m_countDown = GameTimer::Inst().CreateTimer({this, &RideUIMgr::ShowLeftTime}, 1.0f, 1.0f);
}

void RideUIMgr::StopCountDown() { GameTimer::Inst().FreeTimer(m_countDown); }

void RideUIMgr::ShowLeftTime() {
  if (!selectedRideInfo) return;
  // Worked out afresh from the unlock time and the lifetime at each tick, so a late tick adds no
  // error.
  m_leftTime->SetText(RideMgr::GetLeftTimeHM(selectedRideInfo->unlockedTime, selectedRideInfo->lifeTime));
}

void RideUIMgr::ShowModel() {
  // The old actor and its model index are given up first, as both members are overwritten below.
  RemoveModel();
  _actor = ActorMgr::Inst().CreatActorUI<RemotePlayer>(enumSceneSpriteType::REMOTEPLAYER, ActorMgr::kInterfaceLayer,
                                                       enumActorShowType::UI);
  ActorMgr::Inst().SetUI(_actor, m_modelPictureNode, kFigureScale, kFigureFacing, ActorMgr::kInterfaceLayer,
                         enumActorShowType::UI);
  _actor->isRide = true;
  _actor->SetRide(true);
  ModelPlacement placement;
  placement.parent = m_modelPictureNode;
  // The config scale is in thousandths: 800 gives 0.8 * 1.5 = 1.2. Without a mount the figure
  // stands at 1.5.
  placement.modelScale = selectedRideInfo ? static_cast<float>(selectedRideInfo->cfg->scalle) / 1000 * 1.5f : 1.5f;
  placement.rotationy = kViewFacing;
  placement.isShowPlatform = true;
  _modelIndex = SheetModel::Show(_actor, placement);
  SheetModel::OnPlatformLoaded(_modelIndex, {this, &RideUIMgr::LoadPlatform});
  m_rotateActor->set_actor(_actor);
  // Also called directly, besides the callback above, so that a platform already there is turned
  // too.
  LoadPlatform();
  const std::string ride = selectedRideInfo ? selectedRideInfo->cfg->resource : std::string();
  _actor->prevRide(ride, Ref<Property>(GameData::playerProperty()));
  if (needActiveEffect) {
    UIEffectMgr::Inst().CreateEffect(kUnlockEffect, m_activeEffectNode, kUnlockEffectSeconds);
    // Cleared so that the effect plays once for an unlock and not again for the next mount chosen.
    needActiveEffect = false;
  }
}

// May run with nothing on show, as ShowModel calls it each time; the index is then -1.
void RideUIMgr::RemoveModel() {
  if (_actor) ActorMgr::Inst().RemoveActorUI(_actor);
  _actor = nullptr;
  SheetModel::Free(_modelIndex);
  _modelIndex = -1;
}

void RideUIMgr::LoadPlatform() { SheetModel::TurnPlatform(_modelIndex, m_rotateActor); }

// Every threshold reached counts, not just the highest: with 5 mounts unlocked, rows for 3 and 5
// add up and a row for 10 is skipped. An attribute found in both gets one line with the sum.
std::string RideUIMgr::GetCollectAttrs() {
  const int unlocked = RideMgr::Inst().GetActiveNumber();
  // The dictionary is a member that outlives the call, so without this the sums would grow at each
  // redraw.
  _collectAttrDictionary.Clear();
  for (const auto& row : RideMgr::Inst().collect) {
    if (row->collectNum > unlocked) continue;
    for (const auto& entry : row->collect) _collectAttrDictionary.GetOrAdd(entry.Att) += entry.Count;
  }
  List<std::string> lines;
  for (const auto& [attribute, sum] : _collectAttrDictionary) {
    const auto row = ConfigMgr::GetAttributeAttributeCfg(attribute);
    lines.Add((row ? row->name : std::string()) + "[48e127]+" + ToText(sum) + "[-]");
  }
  return JoinLines(lines);
}

void RideUIMgr::FillCollect() {
  m_collectAttr->SetText(GetCollectAttrs());
  m_count->SetText(RideMgr::Inst().GetCollectInfo());
  m_collectListContainer->BindData(RideMgr::Inst().collect);
  // The table may be closed, so the list is bound now and shown by a callback that first checks
  // whether the table is visible.
  WhileShown::Of(this).After(0, {this, &RideUIMgr::ShowCollectList});
  LayoutCollect();
}

void RideUIMgr::ShowCollectList() {
  if (m_collectPrivewTable->IsActiveInHierarchy()) m_collectListContainer->Show();
}

void RideUIMgr::OnClickLookBtn() {
  // Cleared in RideMgr as well as on the button, or the next ShowSelectRideInfo would light the
  // mark again.
  RideMgr::Inst().getNewCollectAttribute = false;
  m_lookBtnEffect->SetActive(false);
  m_collectListContainer->clickSelIndex = 0;
  m_collectPrivewTable->SetActive(true);
  RemoveModel();
  m_collectAttr->SetText(GetCollectAttrs());
  m_count->SetText(RideMgr::Inst().GetCollectInfo());
  m_collectListContainer->BindData(RideMgr::Inst().collect);
  m_collectListContainer->Show();
  // Comes last because it measures the texts set above, with the table already active.
  LayoutCollect();
}

void RideUIMgr::CollectBgTouch() {
  m_collectPrivewTable->SetActive(false);
  // OnClickLookBtn removed the figure, so it is built again for the mount chosen now.
  if (selectedRideInfo) ShowModel();
}

// The description block sits 13 below the bonuses.
void RideUIMgr::LayoutBlocks() {
  const Ref<Node> block = m_lockDesc->IsActiveSelf() ? m_lockDesc : m_unlockDesc;
  const Ref<Node> bonuses = m_rideAttr->GetNode()->Parent();
  const Ref<Node> space = block->Parent();
  if (!space || !bonuses) return;
  // With the bonuses' bottom at -100 and the block's top at -90, the gap is -90 - (-113) = 23 and
  // the block moves down by 23. A second run finds a gap of 0.
  const float gap = Top(block, *space) - (Bottom(bonuses, *space) - 13);
  block->SetLocalY(block->LocalPosition().y - gap);
}

// The count sits 25 below the collect bonuses, and the background holds both.
void RideUIMgr::LayoutCollect() {
  const Ref<Node> attributes = m_collectAttr->GetNode()->Parent();
  const Ref<Node> counter = m_count->GetNode()->Parent()->Parent();
  const Ref<Node> space = counter ? counter->Parent() : nullptr;
  if (!attributes || !counter || !space) return;
  counter->SetLocalPosition(
      {0, counter->LocalPosition().y - (Top(counter, *space) - (Bottom(attributes, *space) - 25)), 0});
  const Ref<Node> holder = attributes->Parent();
  // Measured after the counter has moved, since its new place changes the height of the holder.
  if (holder) m_rideCollectBg->SetDimensions({m_rideCollectBg->Dimensions().x, SubtreeBounds(*holder).size.y + 13});
}

}  // namespace kelm
