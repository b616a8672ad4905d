/*
 * Fills the slots and loads the figure for the player given to InitData, then follows tab choices
 * and game events. A tab choice runs from ShowTabs through InitTabs to EquipmentTypeBtnsEvent,
 * which stores the selected index in the static CurrentWorkEquipmentType and rearranges the slots,
 * the bag list and the look boxes to match. RefreshWorn keeps the worn pieces in m_EquipItems,
 * where ClickItem finds the piece to show tips for. The figure lives from LoadActor to ClearActor,
 * and modelIndex is -1 while there is none. OnShown hooks up the listeners and OnHidden gives the
 * figure back.
 */
#include "features/bag/windows/PlayerDetailsInfoUI.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/tables/Role.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Toggle.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/bag/sheet/SheetModel.h"
#include "features/bag/windows/PlayerBagUI.h"
#include "features/bag/windows/SCheckBox.h"
#include "features/equipment/EquipItem.h"
#include "protocol/Attributes.h"
#include "protocol/Enums.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/framework/models/RotateActor.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RemotePlayer.h"

namespace kelm {
namespace {

using ProtoBuf::EEquipPos;
using Kind = FashionData::EquipmentType;

constexpr std::array kTabTexts = {19, 20, 21};  // of the UI common texts
// Splits a box index into part and look: index 4 is not below 3, so it is the clothes, and 4 % 3
// gives look 1, the god equipment.
constexpr int kLooks = 3;
constexpr float kModelScale = 1.7f;
constexpr float kTipsOffset = 56;

// Every position, in ascending order.
constexpr std::array kPositions = {
    EEquipPos::EEquipPos_none,      EEquipPos::EEquipPos_weapon, EEquipPos::EEquipPos_clothes,
    EEquipPos::EEquipPos_cloak,     EEquipPos::EEquipPos_boot,   EEquipPos::EEquipPos_necklace,
    EEquipPos::EEquipPos_ring,      EEquipPos::EEquipPos_bracer, EEquipPos::EEquipPos_talisman,
    EEquipPos::EEquipPos_fashion,   EEquipPos::EEquipPos_wing,   EEquipPos::EEquipPos_ring_ex,
    EEquipPos::EEquipPos_bracer_ex, EEquipPos::EEquipPos_limit};

}  // namespace

// The bag panel, PFashion, the two masks and m_dressAttributeInfo may be absent, so the code tests
// them before use. The label, nodes and toggle group under FIELDS are used without a test.
COMPONENT(PlayerDetailsInfoUI, Component,
          FIELDS(attackInfo, equipment, m_WeaponIcon, m_ApparelIcon, m_CloakIcon, m_ShoeIcon, m_NecklaceIcon,
                 m_Ring1Icon, m_Ring2Icon, m_Bracelet1Icon, m_Bracelet2Icon, m_TalismanIcon, m_nWeaponAnchor,
                 m_gWeaponAnchor, m_nApparelAnchor, m_gApparelAnchor, m_CheckIcon, equipObj, EquipmentTypeBtns,
                 m_ActorParent, rotateActor),
          OPTIONAL(m_BagUI, m_FashionableDressIcon, m_WingIcon, DipCheckBox, PFashion, topMaskObj, bottomMaskObj,
                   m_dressAttributeInfo, tipsShowAlign),
          HANDLERS(WeaponClickEvent, ApparelClickEvent, CloakClickEvent, ShoeClickEvent, NeckLaceClickEvent,
                   Ring1ClickEvent, Bracelet1ClickEvent, TalismanClickEvent, FashionDressClickEvent, WingClickEvent,
                   Ring2ClickEvent, Bracelet2ClickEvent, EquipmentTypeBtnsEvent));

// The property must not be null, because ShowFightValue reads it without a test. The slots are
// filled for whatever tab is current, and a ShowTabs call afterwards fills them again for its own
// tab.
void PlayerDetailsInfoUI::InitData(const Ptr<PlayerProperty>& property, bool mainPlayer, bool showEquip) {
  // Must come before LoadActor, which shows no figure while the node is hidden in its hierarchy.
  SetEnabled(true);
  m_PlayerProperty = property;
  isMainPlayer = mainPlayer;
  equipObj->SetActive(showEquip);
  ShowFightValue();
  LoadActor();
  RefreshWorn();
}

void PlayerDetailsInfoUI::SetEnabled(bool shown) { GetNode()->SetActive(shown); }

// Does not touch a figure that is standing; HideShowOther frees that. Without a player,
// OnInfoUpdate and the normal tab's OnEquipUpdate do nothing either.
void PlayerDetailsInfoUI::Close() { m_PlayerProperty = nullptr; }

// ShowAllOther needs the index, so it has to run before ClearActor sets modelIndex back to -1.
void PlayerDetailsInfoUI::HideShowOther() {
  if (modelIndex != -1) UIModelToTextureMgr::Inst().ShowAllOther(modelIndex);
  ClearActor();
}

// The type is stored first because InitTabs selects the toggle from it.
void PlayerDetailsInfoUI::ShowTabs(Kind type) {
  CurrentWorkEquipmentType = type;
  InitTabs();
}

void PlayerDetailsInfoUI::JumpEquipmentType(Kind type) { ShowTabs(type); }

void PlayerDetailsInfoUI::SetEquipmentShow(bool shown) { equipment->SetActive(shown); }

std::string PlayerDetailsInfoUI::GetDefultModel(int profession, int gender) {
  for (const auto& born : ConfigMgr::Inst().RoleBorn.configs()) {
    if (born->gender == gender && born->professionID == profession) return born->roleAvata;
  }
  return {};
}

// Turns the colliders off whatever the name suggests, including those on inactive nodes; nothing
// here turns them on again.
void PlayerDetailsInfoUI::EnabledBoxCollider(const Ref<Node>& node) {
  for (const auto& box : node->GetComponentsInChildren<BoxCollider>(Inactive::Include)) box->SetEnabled(false);
}

void PlayerDetailsInfoUI::ShowFightValue() {
  attackInfo->SetText(ToText(m_PlayerProperty->GetAttr(ProtoBuf::PlayerAttr::P_FIGHT_POWER)));
}

// Collects the worn pieces first and then sets every position, so a slot whose piece was taken off
// gets null and falls back to its empty look. The wear tests go by the current tab, so
// CurrentWorkEquipmentType must be set before this runs.
void PlayerDetailsInfoUI::RefreshWorn() {
  m_EquipItems.Clear();
  // Without a player the cells keep their last look, but the dictionary is already empty, so a tap
  // finds no piece.
  if (!m_PlayerProperty) return;
  for (const EEquipPos position : kPositions) {
    Ptr<EquipItem> worn;
    if (BagOperateDataMgr::Inst().IsWearInCurPos(position, worn, *m_PlayerProperty)) m_EquipItems.Set(position, worn);
  }
  for (const EEquipPos position : kPositions) SetEquipIcon(position, m_EquipItems.GetOr(position));
  // The mark may stand on a slot whose piece has just changed.
  m_CheckIcon->SetActive(false);
}

// The none, fashion, wing and limit positions have no cell and give null, so callers must test the
// result. RefreshWorn relies on this when it walks through all of kPositions.
Ref<BaseItemUi> PlayerDetailsInfoUI::GetObjectByPos(EEquipPos position) const {
  switch (position) {
    case EEquipPos::EEquipPos_weapon:
      return m_WeaponIcon;
    case EEquipPos::EEquipPos_clothes:
      return m_ApparelIcon;
    case EEquipPos::EEquipPos_cloak:
      return m_CloakIcon;
    case EEquipPos::EEquipPos_boot:
      return m_ShoeIcon;
    case EEquipPos::EEquipPos_necklace:
      return m_NecklaceIcon;
    case EEquipPos::EEquipPos_ring:
      return m_Ring1Icon;
    case EEquipPos::EEquipPos_bracer:
      return m_Bracelet1Icon;
    case EEquipPos::EEquipPos_talisman:
      return m_TalismanIcon;
    case EEquipPos::EEquipPos_ring_ex:
      return m_Ring2Icon;
    case EEquipPos::EEquipPos_bracer_ex:
      return m_Bracelet2Icon;
    default:
      return nullptr;
  }
}

// A slot's empty look is a sibling named after the cell's prefix, "Weapon_slot" showing "Weapon_icon".
void PlayerDetailsInfoUI::SetEquipIcon(EEquipPos position, const Ptr<EquipItem>& item) {
  const Ref<BaseItemUi> cell = GetObjectByPos(position);
  if (!cell) return;
  // A piece without an icon counts as an empty slot, so the placeholder shows instead of a blank
  // cell.
  const bool filled = item && !item->icon().empty();
  cell->GetNode()->SetActive(filled);
  if (filled) cell->BindData(item);
  const std::string& name = cell->GetNode()->Name();
  // A name without an underscore is used whole, since find then returns npos: "Weapon" also gives
  // "Weapon_icon".
  const std::string placeholder = name.substr(0, name.find('_')) + "_icon";
  if (const Ref<Node> parent = cell->GetNode()->Parent()) {
    if (const Ref<Node> empty = parent->FindChild(placeholder)) empty->SetActive(!filled);
  }
}

void PlayerDetailsInfoUI::InitTabs() {
  const auto toggles = EquipmentTypeBtns->Toggles();
  // Stops at the shorter of the toggles and the texts. A tab without a "Text" child or a config
  // row keeps the label it has.
  for (int tab = 0; tab < toggles.Count() && tab < static_cast<int>(kTabTexts.size()); ++tab) {
    if (const auto text = toggles[tab]->GetNode()->FindChild("Text")) {
      if (const auto row = ConfigMgr::GetUiCommonCfg(kTabTexts[tab])) {
        text->GetComponent<sp2dUILabel>()->SetText(row->notesContent);
      }
    }
  }
  // Selecting the tab runs its handler at once, also when it was selected already.
  EquipmentTypeBtns->SetSelectedIndex(static_cast<int>(CurrentWorkEquipmentType));
  EquipmentTypeBtnsEvent();
  if (m_dressAttributeInfo) m_dressAttributeInfo->SetActive(CurrentWorkEquipmentType == Kind::NEquip);
}

// The tabs' data values are their indexes.
void PlayerDetailsInfoUI::EquipmentTypeBtnsEvent() {
  const int value = EquipmentTypeBtns->SelectedIndex();
  // Stored before the switch, because RefreshWorn and InitCheckBox below both depend on it.
  CurrentWorkEquipmentType = static_cast<Kind>(value);
  // The bag list sits on the bag panel's own node.
  const Ref<Node> bag = m_BagUI ? m_BagUI->GetNode() : nullptr;
  // Normal and god equipment share the slots and the bag list and differ in layout. Fashion hides
  // both and shows PFashion in their stead, so its slots need no refresh.
  switch (CurrentWorkEquipmentType) {
    case Kind::NEquip:
    case Kind::GEquip:
      equipObj->SetActive(true);
      ShowEquipment(CurrentWorkEquipmentType == Kind::NEquip);
      if (bag) bag->SetActive(true);
      RefreshWorn();
      if (PFashion) PFashion->SetActive(false);
      break;
    case Kind::FEquip:
      equipObj->SetActive(false);
      if (bag) bag->SetActive(false);
      if (PFashion) PFashion->SetActive(true);
      break;
  }
  if (m_dressAttributeInfo) m_dressAttributeInfo->SetActive(CurrentWorkEquipmentType == Kind::NEquip);
  InitCheckBox();
}

// The normal layout shows the six listed slots and puts weapon and clothes on their m_n anchors;
// the other layout hides the six and uses the m_g anchors. It works on the cells' parents, since
// the placeholder is a sibling of the cell and has to move or hide with it.
void PlayerDetailsInfoUI::ShowEquipment(bool normal) {
  for (const auto& cell : {m_Ring1Icon, m_CloakIcon, m_ShoeIcon, m_NecklaceIcon, m_Bracelet1Icon, m_TalismanIcon}) {
    cell->GetNode()->Parent()->SetActive(normal);
  }
  const Ref<Node> weapon = m_WeaponIcon->GetNode()->Parent();
  weapon->SetParent(normal ? m_nWeaponAnchor : m_gWeaponAnchor);
  // Puts the slot exactly on its new anchor, whatever offset it had under the former one.
  weapon->SetLocalPosition(Vec3(0));
  const Ref<Node> clothes = m_ApparelIcon->GetNode()->Parent();
  clothes->SetParent(normal ? m_nApparelAnchor : m_gApparelAnchor);
  clothes->SetLocalPosition(Vec3(0));
}

// The boxes always concern the main player's own look, whoever the panel shows.
void PlayerDetailsInfoUI::InitCheckBox() {
  const auto self = GameData::playerProperty();
  Ptr<EquipItem> worn;
  const bool godWeapon = BagOperateDataMgr::Inst().IsPartEquip(EEquipPos::EEquipPos_weapon, worn, *self, Kind::GEquip);
  const bool godClothes =
      BagOperateDataMgr::Inst().IsPartEquip(EEquipPos::EEquipPos_clothes, worn, *self, Kind::GEquip);
  const int tab = static_cast<int>(CurrentWorkEquipmentType);
  for (int index = 0; index < DipCheckBox.Count(); ++index) {
    const Ref<SCheckBox> box = DipCheckBox[index];
    // A missing box still uses up its index, so the boxes after it keep their part and look.
    if (!box) continue;
    // Runs for the hidden boxes too, so their ticks are also up to date.
    box->Init(index, {this, &PlayerDetailsInfoUI::CheckBoxEvent});
    if (index % kLooks != tab) {
      box->Hide();
      continue;
    }
    const bool weapon = index < kLooks;
    bool open = true;
    // The normal look is open at all times. The god look needs a god piece worn in that part, and
    // the fashion look needs a dress id other than 0. On the god tab, boxes 1 and 4 are shown: box
    // 1 opens with godWeapon, box 4 with godClothes.
    if (tab == static_cast<int>(Kind::GEquip)) open = weapon ? godWeapon : godClothes;
    if (tab == static_cast<int>(Kind::FEquip)) open = (weapon ? FashionData::CurDressW : FashionData::CurDressC) != 0;
    if (open) {
      box->Normal();
    } else {
      box->Disable();
    }
    box->Show();
  }
}

// Sends the request and leaves the ticks alone; they move when SufRefresh runs InitCheckBox. Box 5
// asks for the clothes with look 2.
void PlayerDetailsInfoUI::CheckBoxEvent(int index) {
  const int part = index < kLooks ? FashionData::WeaponPosition : FashionData::ClothesPosition;
  FashionData::Instance().SurfaceSelectReq(part, index % kLooks);
}

void PlayerDetailsInfoUI::ClickItem(EEquipPos position) {
  const Ref<BaseItemUi> cell = GetObjectByPos(position);
  // Replaced before ShowTips, so that TipsRetn for the piece tapped earlier no longer matches and
  // leaves the new mark alone.
  targetEquip = m_EquipItems.GetOr(position);
  if (!cell) return;
  m_CheckIcon->SetActive(targetEquip != nullptr);
  m_CheckIcon->SetParent(cell->GetNode());
  m_CheckIcon->SetLocalPosition({0, 0, -3});
  if (!targetEquip) return;
  const Vec3 scale = cell->GetNode()->LocalScale();
  // Follows the cell's own scale: a cell scaled to 0.5 moves the tips by 28 on both axes.
  const Vec3 offset(scale.x * kTipsOffset, scale.y * kTipsOffset, 0);
  Any operations;
  // Comparison is asked for when the piece belongs to someone else; for the main player the
  // operations stay empty.
  if (!isMainPlayer) {
    const auto compare = New<ItemOpParam>();
    compare->openCompare = true;
    operations = compare;
  }
  TipsMgr::Inst().ShowTips(UIUtility::GetTipsTypeByItemType(ProtoBuf::EPackageLabel::EPackageLabel_equip),
                           cell->GetNode()->Position(), offset, tipsShowAlign, targetEquip, operations);
}

// Compares the pieces by pointer, so closing the tips of some other item does not clear the mark.
void PlayerDetailsInfoUI::TipsRetn(const Any& item) {
  if (!targetEquip || As<EquipItem>(item) != targetEquip) return;
  m_CheckIcon->SetActive(false);
  targetEquip = nullptr;
}

void PlayerDetailsInfoUI::WeaponClickEvent() { ClickItem(EEquipPos::EEquipPos_weapon); }
void PlayerDetailsInfoUI::ApparelClickEvent() { ClickItem(EEquipPos::EEquipPos_clothes); }
void PlayerDetailsInfoUI::CloakClickEvent() { ClickItem(EEquipPos::EEquipPos_cloak); }
void PlayerDetailsInfoUI::ShoeClickEvent() { ClickItem(EEquipPos::EEquipPos_boot); }
void PlayerDetailsInfoUI::NeckLaceClickEvent() { ClickItem(EEquipPos::EEquipPos_necklace); }
void PlayerDetailsInfoUI::Ring1ClickEvent() { ClickItem(EEquipPos::EEquipPos_ring); }
void PlayerDetailsInfoUI::Bracelet1ClickEvent() { ClickItem(EEquipPos::EEquipPos_bracer); }
void PlayerDetailsInfoUI::TalismanClickEvent() { ClickItem(EEquipPos::EEquipPos_talisman); }
void PlayerDetailsInfoUI::FashionDressClickEvent() { ClickItem(EEquipPos::EEquipPos_fashion); }
void PlayerDetailsInfoUI::WingClickEvent() { ClickItem(EEquipPos::EEquipPos_wing); }
void PlayerDetailsInfoUI::Ring2ClickEvent() { ClickItem(EEquipPos::EEquipPos_ring_ex); }
void PlayerDetailsInfoUI::Bracelet2ClickEvent() { ClickItem(EEquipPos::EEquipPos_bracer_ex); }

// The game events are registered through WhileShown and are not removed in OnHidden, whereas
// CloseItemRetn and SufRefresh are undone there by hand.
void PlayerDetailsInfoUI::OnShown() {
  WhileShown& events = WhileShown::Of(this);
  events.Listen(enumGameEvent::PlayerDressState, {this, &PlayerDetailsInfoUI::OnDressState});
  events.Listen(enumGameEvent::Player_Info_Update, {this, &PlayerDetailsInfoUI::OnInfoUpdate});
  events.Listen(enumGameEvent::Player_Equip_Update, {this, &PlayerDetailsInfoUI::OnEquipUpdate});
  TipsMgr::Inst().CloseItemRetn += {this, &PlayerDetailsInfoUI::TipsRetn};
  // OnHidden freed the figure, so a panel that still knows its player loads it again here. The -1
  // test keeps a standing figure from being loaded twice.
  if (m_PlayerProperty && modelIndex == -1) LoadActor();
  FashionData::Instance().SufRefresh = {this, &PlayerDetailsInfoUI::InitCheckBox};
}

void PlayerDetailsInfoUI::OnHidden() {
  HideShowOther();
  TipsMgr::Inst().CloseItemRetn -= {this, &PlayerDetailsInfoUI::TipsRetn};
  FashionData::Instance().SufRefresh = {};
}

// Refreshes the standing figure in place through its index instead of loading a new one.
void PlayerDetailsInfoUI::JumpTo(Kind type) {
  ShowTabs(type);
  if (modelIndex != -1 && m_PlayerProperty)
    UIModelToTextureMgr::Inst().UpdatePlayerProperty(modelIndex, m_PlayerProperty);
}

void PlayerDetailsInfoUI::OnDressState(const Any& type) {
  if (const auto kind = As<int>(type)) JumpTo(static_cast<Kind>(*kind));
}

// The worn pieces change after the answer to a dress, and "Wear best" has no answer at all, so the normal tab
// follows the changes themselves, or it would show what was worn before.
void PlayerDetailsInfoUI::OnEquipUpdate(const Any&) {
  // The god tab also updates the figure, while the normal tab refreshes the slots alone. The
  // fashion tab ignores the event.
  if (CurrentWorkEquipmentType == Kind::GEquip) return JumpTo(Kind::GEquip);
  if (CurrentWorkEquipmentType == Kind::NEquip && m_PlayerProperty) RefreshWorn();
}

void PlayerDetailsInfoUI::OnInfoUpdate(const Any&) {
  // The fight value is refreshed for the main player alone; a panel showing someone else keeps its
  // number.
  if (m_PlayerProperty && m_PlayerProperty == GameData::playerProperty()) ShowFightValue();
}

// Gives the old figure back before anything else, even when the panel is hidden or has no player,
// so a failed load leaves no figure and modelIndex at -1.
void PlayerDetailsInfoUI::LoadActor() {
  if (!GetNode()->IsActiveInHierarchy()) Log::Error("a figure is added to the hidden worn-equipment panel");
  HideShowOther();
  if (!GetNode()->IsActiveInHierarchy()) {
    Log::Error("the worn-equipment panel is hidden, so it shows no figure");
    return;
  }
  if (!m_PlayerProperty) return;
  ModelPlacement placement{
      .parent = m_ActorParent, .modelScale = kModelScale, .rotationy = 180, .isShowPlatform = true};
  // The corners need both masks; with one missing, the placement keeps its defaults.
  if (topMaskObj && bottomMaskObj) {
    placement.topRightVector = topMaskObj->Position();
    placement.bottomLeftVector = bottomMaskObj->Position();
  }
  // The main player's figure is created here, attached to the property and kept in player, so
  // ClearActor must detach and remove it. For another player ShowPlayer builds the figure and
  // player stays null, so freeing the slot is enough. That branch also hides the other slots,
  // which HideShowOther shows again.
  if (m_PlayerProperty == GameData::playerProperty()) {
    player = SheetModel::CreateFigure(m_PlayerProperty);
    m_PlayerProperty->AddActor(player);
    modelIndex = SheetModel::Show(player, placement);
    SheetModel::OnPlatformLoaded(modelIndex, {this, &PlayerDetailsInfoUI::FindPlatform});
    rotateActor->set_actor(player);
  } else {
    modelIndex = UIModelToTextureMgr::Inst().ShowPlayer(Ref<Property>(m_PlayerProperty), placement);
    rotateActor->set_actor(UIModelToTextureMgr::Inst().GetActorByIndex(modelIndex));
    SheetModel::OnPlatformLoaded(modelIndex, {this, &PlayerDetailsInfoUI::FindPlatform});
    UIModelToTextureMgr::Inst().HideAllOther(modelIndex);
  }
  // Called directly as well as from the load callback, so the platform is handled whether it is
  // there already or comes later.
  FindPlatform();
}

void PlayerDetailsInfoUI::FindPlatform() { SheetModel::TurnPlatform(modelIndex, rotateActor); }

void PlayerDetailsInfoUI::ClearActor() {
  // The exchange resets modelIndex before Free runs. Without a figure, Free is handed -1.
  SheetModel::Free(std::exchange(modelIndex, -1));
  if (player) {
    // Detached from the property before the figure itself is removed, so the property does not
    // keep a removed actor.
    if (m_PlayerProperty) m_PlayerProperty->removeActor(player);
    SheetModel::RemoveFigure(std::exchange(player, nullptr));
  }
}

}  // namespace kelm
