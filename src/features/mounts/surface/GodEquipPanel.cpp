/*
 * Binds a list of composable pieces and lets its selection drive the page. ListEvent stores the
 * picked entry in curInfo, then builds the part that rests on the config tables and the part that
 * rests on the bag count. Building the first part also puts the piece on the player as a preview,
 * which PreviewOffEvent takes back when the page hides. While shown, the page lends its Refresh to
 * FashionData, which rebuilds the list with the same entry chosen.
 */
#include "features/mounts/surface/GodEquipPanel.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/tables/Attribute.h"
#include "config/tables/Equip.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/equipment/EquipItem.h"
#include "protocol/Enums.h"
#include "protocol/Records.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/materials/MaterialItem.h"
#include "ui/widgets/materials/MaterialItemUI.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kNameQuality = 6;
constexpr int kAttributeRows = 3;

}  // namespace

COMPONENT(GodEquipPanel, SBasePanel, FIELDS(LI, LPropertyName, LPropertyValue, LGet, LGetPath, BCompose, BItem),
          HANDLERS(ComposeEvent));
COMPONENT(GodEquipPanelItem, BaseItem, FIELDS(IMGSelected, IMGIcon, IMGQuality, LName));

void GodEquipPanel::Initialize() {
  LGet->GetNode()->SetActive(false);
  LGetPath->GetNode()->SetActive(false);
}

void GodEquipPanel::InitComponent() {
  LI->m_selIndexRes += {this, &GodEquipPanel::ListEvent};
  // The index is set before the data is bound, so the list opens on the wanted entry; DefaultIndex
  // is cleared last, once the list has taken it.
  LI->selIndex = DefaultIndex;
  LI->clickSelIndex = DefaultIndex;
  LI->BindData(FashionData::Instance().GetGodEquipComposeList());
  LI->Show();
  DefaultIndex = 0;
}

void GodEquipPanel::OnShown() {
  FashionData::Instance().RefreshGodEquipPanel = {this, &GodEquipPanel::Refresh};
  // Covered by another screen, the page lost its cells: the list comes back with it.
  LI->Show();
}

void GodEquipPanel::OnHidden() {
  // An emptied callback keeps FashionData from rebuilding a hidden page, and without curInfo the
  // builders and ComposeEvent do nothing.
  FashionData::Instance().RefreshGodEquipPanel = {};
  curInfo = nullptr;
  curIndex = 0;
  PreviewOffEvent();
}

void GodEquipPanel::ListEvent(int index, const Any& obj) {
  curIndex = index;
  curInfo = As<FashionData::GodEquipComposeData>(obj);
  BuildStaticContent();
  BuildDynamicContent();
}

void GodEquipPanel::BuildStaticContent() {
  if (!curInfo) return;
  const auto conf = ConfigMgr::GetEquipEquipCfg(curInfo->equipItemId);
  if (!conf) return;
  // The loop stops at the shorter of the label lists, so a layout with fewer than three rows is
  // not overrun.
  for (int i = 0; i < kAttributeRows && i < LPropertyName.Count() && i < LPropertyValue.Count(); ++i) {
    // A slot that is absent, has a type below 1 or has no attribute row yields null. Its labels
    // are then blanked, or the text of the entry selected before would stay.
    const auto attribute = conf->attribute.HasIndex(i) && conf->attribute[i].type >= 1
                               ? ConfigMgr::GetAttributeAttributeCfg(conf->attribute[i].type)
                               : nullptr;
    if (!attribute) {
      LPropertyName[i]->SetText("");
      LPropertyValue[i]->SetText("");
      continue;
    }
    LPropertyName[i]->SetText(attribute->name);
    // A valueMin of 5 reads "+5%" when the attribute's percent is 1, otherwise "+5".
    LPropertyValue[i]->SetText(Format(attribute->percent == 1 ? "+{0}%" : "+{0}", conf->attribute[i].valueMin));
    // The value follows its name at 20 units per UTF-16 unit: a name of four units at x = 10 puts
    // the value at x = 90.
    const Vec3 at = LPropertyName[i]->GetNode()->LocalPosition();
    LPropertyValue[i]->GetNode()->SetLocalPosition(
        {at.x + 20.0f * static_cast<float>(Utf16Length(attribute->name)), at.y, at.z});
  }
  if (const auto property = GameData::playerProperty()) property->prevGodEquip(conf, nullptr, 0, 0);
}

void GodEquipPanel::BuildDynamicContent() {
  if (!curInfo) return;
  // Bound and unbound chips count together. Holding exactly the needed number is enough: with 30
  // needed, 30 enables composing and 29 does not.
  const int held = BagMgr::Inst().GetBagItemCount(curInfo->needItemId, ItemBindType::All);
  ProtoBuf::ItemProtoInfo info;
  info.set_item_id(static_cast<uint32_t>(curInfo->needItemId));
  info.set_item_num(held);
  auto chips = BagMgr::Inst().NewBagItemFromId(curInfo->needItemId, held, ItemBindType::OutBind);
  chips->InitNetData(info);
  auto material = New<MaterialItem>();
  material->bagItem = chips;
  material->needCount = curInfo->needItemNum;
  BItem->BindData(material);
  const bool enough = held >= curInfo->needItemNum;
  UIUtility::SetUIItemState(BCompose, !enough, enough);
}

void GodEquipPanel::ComposeEvent() {
  if (curInfo) FashionData::Instance().ComposeGodEquipReq(curInfo->equipItemId, curInfo->needItemId);
}

void GodEquipPanel::Refresh() {
  // The current index must be saved first, since InitComponent selects DefaultIndex and then
  // clears it.
  DefaultIndex = curIndex;
  InitComponent();
}

void GodEquipPanel::PreviewOffEvent() {
  const auto property = GameData::playerProperty();
  if (!property) return;
  property->ExecFacadeWithId();
  property->ExecFacadeUpdate();
}

void GodEquipPanelItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto entry = As<FashionData::GodEquipComposeData>(data);
  if (!entry) return;
  const auto conf = ConfigMgr::GetEquipEquipCfg(entry->equipItemId);
  UIUtility::SetItemIcon(IMGIcon, conf ? conf->icon : std::string());
  LName->SetText(UIUtility::HandlerQuilityTxt(kNameQuality, conf ? conf->name : std::string()));
  // A piece counts as owned when it lies in the bag or is worn. The worn one must have the same
  // id, as another god piece may fill that position.
  bool owned = BagMgr::Inst().GetBagItemCount(entry->equipItemId, ItemBindType::All) > 0;
  if (!owned) {
    const auto worn = FashionData::WornGodPiece(static_cast<int>(entry->equipItemType));
    owned = worn && worn->id() == entry->equipItemId;
  }
  UIUtility::SetSpriteGray(IMGIcon, !owned);
  UIUtility::SetSpriteGray(IMGQuality, !owned);
}

void GodEquipPanelItem::SetSelected() {
  BaseItem::SetSelected();
  IMGSelected->SetActive(true);
}

void GodEquipPanelItem::SetUnSelected() {
  BaseItem::SetUnSelected();
  IMGSelected->SetActive(false);
}

}  // namespace kelm
