/*
 * Works on a chain of items, topList, whose last entry is the one to compose. Show redraws
 * everything from that chain: SetMateraiList takes the last entry as composeItem and fills
 * materialLib from its recipe, and the containers are bound to the two lists. Tapping a material
 * with a recipe lengthens the chain, tapping an earlier link cuts it back, and both then call Show
 * again. A bag change refreshes the counts and redraws in the same way.
 */
#include "features/equipment/pages/EquipMaterialComposeUI.h"

#include "config/tables/Compose.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagMgr.h"
#include "features/bag/windows/materials/MaterialSourceParam.h"
#include "features/equipment/EquipMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/lists/ItemContainer.h"

namespace kelm {

COMPONENT(EquipMaterialComposeUI, IWin,
          FIELDS(composeBtn, closeBtn, topContainer, itemUi, materialContainer, lineObjs, sourceAnchor,
                 sourceContentPos, contentObj),
          HANDLERS(composeBtn_OnClick, closeBtn_OnClick));

namespace {

constexpr int kMsgMissing = 100200;

bool HasRecipe(int id) { return ConfigMgr::GetComposeComposeCfg(id) != nullptr; }

}  // namespace

bool EquipMaterialComposeUI::Init() { return true; }
bool EquipMaterialComposeUI::UnInit() { return true; }

void EquipMaterialComposeUI::OnCreated() {
  IWin::OnCreated();
  // The handlers are added with +=, so they belong here and not in Open, where each opening would
  // add them once more.
  topContainer->m_selIndexRes += {this, &EquipMaterialComposeUI::SelTopItemListRes};
  materialContainer->m_selIndexRes += {this, &EquipMaterialComposeUI::SelComposeListRes};
}

void EquipMaterialComposeUI::Open(const Ptr<IWinParam>& winParam) {
  const Ptr<EquipMaterialParam> param = As<EquipMaterialParam>(winParam);
  if (!param || !param->bagItem) return;
  if (param->parent) GetNode()->SetParent(param->parent);
  composeItem = param->bagItem;
  // An item without a recipe goes straight to its sources, and the window closes before any
  // listener is registered or the chain is touched.
  if (!HasRecipe(composeItem->id())) {
    ShowSources(composeItem, nullptr);
    UIMgr::Inst().Close(WinID::MaterialCompose);
    return;
  }
  IWin::Open(winParam);
  WhileShown& shown = WhileShown::Of(this);
  shown.Listen(enumGameEvent::Compose, {this, &EquipMaterialComposeUI::ComposeCallback});
  shown.Listen(enumGameEvent::BagDataChange, {this, &EquipMaterialComposeUI::BagUpdateCallback});
  // Undoes the shift of the content that an earlier ShowSources may have left behind.
  CloseSources();
  Show(composeItem);
}

void EquipMaterialComposeUI::Close() {
  ClearToCache();
  topList.ClearAllToCache();
  IWin::Close();
}

// The chain keeps copies of its own, because a material's bag item goes back to the cache as soon
// as the material list is rebuilt for the new last link.
void EquipMaterialComposeUI::Append(const BagItem& item) {
  const Ptr<BagCommonItem> link = topList.NewItemToEnd();
  link->CopyFrom(item);
}

void EquipMaterialComposeUI::Show(const Ptr<BagItem>& item) {
  topList.ClearAllToCache();
  Append(*item);
  Show();
}

void EquipMaterialComposeUI::Show() {
  topContainer->clickSelIndex = topList.GetItemCount() - 1;
  topContainer->BindData(topList.mList);
  topContainer->Show();
  // Must come before the product is bound below, since it also moves composeItem to the last link
  // of the chain.
  SetMateraiList();
  materialContainer->BindData(materialLib.mList);
  materialContainer->Show();
  CentreMaterials();
  if (composeItem) {
    itemUi->BindData(composeItem);
  } else {
    itemUi->BindData(Any());
  }
  const int count = materialLib.GetItemCount();
  // Each entry of lineObjs serves one number of materials: with three materials only lineObjs[2]
  // is active, and with none no line is.
  for (int i = 0; i < lineObjs.Count(); ++i) lineObjs[i]->SetActive(count == i + 1);
}

// The row of materials fills from its left; it is moved to stand centred under the product, where the lines lead. The
// plus buttons stick out of their cells, so they are left out of the measure.
void EquipMaterialComposeUI::CentreMaterials() {
  const Ref<Node> row = materialContainer->GetNode();
  const Bounds cells =
      SubtreeBounds(*row, *row->Parent(), Inactive::Skip, [](const Node& part) { return part.Name() == "Plus"; });
  // If the cells are centred at x = 40 in the parent's space, a row at -100 moves to -140 and the
  // centre lands on 0. A further call without new cells then shifts it by nothing.
  row->SetLocalPosition(row->LocalPosition() - Vec3(cells.center.x, 0, 0));
}

void EquipMaterialComposeUI::SetMateraiList() {
  if (topList.GetItemCount() == 0) return;
  composeItem = topList.mList.Last();
  ClearToCache();
  const auto recipe = ConfigMgr::GetComposeComposeCfg(composeItem->id());
  if (!recipe) return;
  for (const ComposeComposeItemConfig& entry : recipe->item) {
    // The first zero id ends the recipe; entries behind it are not read.
    if (entry.id == 0) break;
    const Ptr<MaterialItem> material = materialLib.NewItemToEnd();
    material->bagItem = BagMgr::Inst().NewBagItemAndNumFromId(entry.id, ItemBindType::OutBind);
    material->needCount = entry.num;
  }
}

void EquipMaterialComposeUI::ClearToCache() {
  for (const Ptr<MaterialItem>& material : materialLib.mList) {
    BagMgr::Inst().MoveToCache(material->bagItem);
    // The bag item now belongs to the cache, so the link is cut before the material is cached as
    // well. Otherwise a reused material could still point to an item handed out elsewhere.
    material->bagItem = nullptr;
  }
  materialLib.ClearAllToCache();
}

void EquipMaterialComposeUI::DropChain(int from) {
  // Runs from the end so that the indexes still to be visited stay valid: with four links and from
  // = 1, links 3 and 2 go.
  for (int i = topList.GetItemCount() - 1; i > from; --i) topList.RemoveToCache(topList.GetItemAtIndex(i));
}

void EquipMaterialComposeUI::SelTopItemListRes(int index, const Any&) {
  CloseSources();
  // The last link is already the one being composed, so a tap on it does no more than close the
  // sources.
  if (index >= topList.GetItemCount() - 1) return;
  DropChain(index);
  Show();
}

void EquipMaterialComposeUI::SelComposeListRes(int, const Any& data) {
  const auto material = As<MaterialItem>(data);
  if (!material || !material->bagItem) return;
  if (HasRecipe(material->bagItem->id())) {
    CloseSources();
    Append(*material->bagItem);
    Show();
  } else {
    ShowSources(material->bagItem, sourceAnchor);
  }
}

void EquipMaterialComposeUI::CloseSources() {
  sourceAnchor->SetActive(false);
  contentObj->SetLocalPosition(Vec3(0));
}

void EquipMaterialComposeUI::ShowSources(const Ptr<BagItem>& item, const Ref<Node>& parent) {
  contentObj->SetLocalPosition(sourceContentPos->LocalPosition());
  sourceAnchor->SetActive(true);
  const Ptr<MaterialSourceParam> param = New<MaterialSourceParam>();
  param->Parent = parent;
  param->Item = item;
  UIMgr::Inst().Open(WinID::MaterialSource, param);
}

// The compose event itself changes nothing here; counts and materials are redrawn by
// BagUpdateCallback when the bag reports its change.
void EquipMaterialComposeUI::ComposeCallback(const Any&) {}

void EquipMaterialComposeUI::BagUpdateCallback(const Any&) {
  for (const Ptr<BagCommonItem>& link : topList.mList) {
    // The links are copies and do not follow the bag, so their counts are read anew, bound and
    // unbound together.
    link->num = BagMgr::Inst().GetBagItemCount(link->id(), ItemBindType::All);
  }
  Show();
}

void EquipMaterialComposeUI::composeBtn_OnClick() {
  if (!composeItem) return;
  for (const Ptr<MaterialItem>& material : materialLib.mList) {
    // The first material that falls short stops the request, so at most one message appears.
    if (!material->isEnough()) {
      AlertMgr::Inst().Show(AlertType::MSG, kMsgMissing);
      return;
    }
  }
  EquipMgr::Inst().RequestCompose(composeItem->id(), 1);
}

void EquipMaterialComposeUI::closeBtn_OnClick() { UIMgr::Inst().Close(WinID::MaterialCompose); }

}  // namespace kelm
