/*
 * Runs the page on which the player picks a travel mark, records or travels to it, and inlays the
 * item that pays for journeys. Taps become requests to CompassMgr, often after a question to the
 * player, and the page redraws from the manager's state when a Compass event comes in. The
 * selected mark is shared through the manager's curItemIndex: OnSelectItem writes it, and
 * travelling, recording and the unlock effect depend on it. Chooser cells find the page through
 * their parents and hand it the item picked.
 */
#include "features/mounts/compass/windows/UICompass.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/mounts/compass/CompassEventParam.h"
#include "features/mounts/compass/CompassMgr.h"
#include "features/trade/UIMallMgr.h"
#include "hud/maps/OneMapUI.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffect.h"
#include "ui/framework/effects/UIEffectDefine.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Controls.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kMsgRelocate = 100797;
constexpr int kMsgReplaceCompass = 100618;
constexpr int kMsgUnlockMark = 100619;
constexpr int kMsgMarkHere = 100617;  // "Mark where you stand on this empty mark?"
constexpr int kMsgCompassItem = 100799;
constexpr int kItemNameColor = 8;
constexpr float kEffectSeconds = 2;
constexpr float kTipOffset = 56;
constexpr float kInlayEffectTowardsViewer = 5;

}  // namespace

COMPONENT(UICompass, Component,
          FIELDS(container, item, btnTrans, btnRelocate, itemChooser, costItemList, mapContentObj, mapTopLeftObj,
                 mapBottomRightObj),
          HANDLERS(OnClickCostItem, OnCloseItemChooser, OnClickTransport, OnClickRelocate, CostItemByClicked));
COMPONENT(UICompassItem, BaseItem, FIELDS(Select, Locked, Unlocked, UnRecord, Record, MapName, Coordinate, Bkg));
COMPONENT(UICompassCostItem, BaseItemUi, FIELDS(desc), HANDLERS(ShowTip));

// Results of the inlay, mark and unlock requests come back as Compass events, not as return
// values, so without this the page would keep showing the old state.
void UICompass::OnShown() { WhileShown::Of(this).Listen(enumGameEvent::Compass, {this, &UICompass::OnCompassEvent}); }

void UICompass::Init(bool openCostDlg) {
  costOpened = openCostDlg;
  if (openCostDlg) {
    OnClickCostItem();
  } else {
    itemChooser->SetActive(false);
  }
  // The buttons are hidden before the list is shown, because showing it reports a selection, and
  // OnSelectItem turns them on for a mark with a record.
  btnTrans->GetNode()->SetActive(false);
  btnRelocate->GetNode()->SetActive(false);
  // A signal takes one method once, however often the page starts.
  container->m_selIndexRes += {this, &UICompass::OnSelectItem};
  // The chosen mark is remembered, so that showing the marks anew reports it again.
  container->clickSelIndex = ItemContainer::kNoneYet;
  container->BindData(CompassMgr::Inst().Data()->mList);
  container->Show();
  BindCostItem();
  // A tap on the inlaid item goes to CostItemByClicked, through the template's hit area over it.
  item->showTip = false;
  ShowMap(SceneMgr::Inst().m_sceneID);
}

// The selection stays, and is reported again.
void UICompass::ShowSlots() { container->ShowItems(CompassMgr::Inst().Data()->mList); }

void UICompass::BindCostItem() {
  const CompassMgr& compass = CompassMgr::Inst();
  if (compass.CostItemID() == 0) {
    // Empty data clears the cell, so no earlier item stays visible once nothing is inlaid.
    item->BindData(Any());
    return;
  }
  const int id = static_cast<int>(compass.CostItemID());
  item->BindData(BagMgr::Inst().NewBagItemFromId(id, static_cast<int>(compass.CostItemTimes()), ItemBindType::OutBind));
  if (!item->numObj) return;
  const auto row = ConfigMgr::GetItemItemCfg(id);
  item->numObj->GetNode()->SetActive(true);
  // This text replaces what BindData wrote, so it has to come after it. With 3 uses left and a
  // functionValue of "10" it reads 3/10; without a config row it reads 3/.
  item->numObj->SetText(Format("{0}/{1}", compass.CostItemTimes(), row ? row->functionValue : std::string()));
}

void UICompass::ShowMap(int mapID) {
  // One param object is kept and filled again at each call, so every field that could differ
  // between maps has to be set here.
  if (!param) param = New<OneMapParam>();
  const auto row = ConfigMgr::GetMapMapCfg(mapID);
  param->mapParam = nullptr;
  param->sceneId = mapID;
  param->parentObj = mapContentObj;
  param->topLeftObj = mapTopLeftObj;
  param->bottomRightObj = mapBottomRightObj;
  param->winID = WinID::StarSoul;
  param->useConfigScale = false;
  // A map without a config row still opens, at scale 1.
  param->initScale = row ? row->initScaleStart : 1;
  param->hideScaleButton = true;
  param->showOtherPlayer = false;
  UIMgr::Inst().Open(WinID::OneMap, param);
}

void UICompass::OnClickCostItem() {
  costOpened = true;
  List<Ptr<BagItem>> items;
  // The list holds every id in kCompassItems, whether or not the bag has one. OnSelectCostItem
  // deals with an item the player lacks.
  for (const int id : kCompassItems) items.Add(BagMgr::Inst().NewBagItemAndNumFromId(id, ItemBindType::OutBind));
  itemChooser->SetActive(true);
  costItemList->BindData(items);
  costItemList->Show();
}

void UICompass::OnCloseItemChooser() {
  itemChooser->SetActive(false);
  // Clearing the flag keeps Reshow from bringing back a chooser that was closed.
  costOpened = false;
}

void UICompass::Reshow() {
  // Goes through the full opening, which builds the items anew, instead of only switching the node
  // on.
  if (costOpened) OnClickCostItem();
}

void UICompass::CostItemByClicked() {
  const CompassMgr& compass = CompassMgr::Inst();
  // With nothing inlaid there is no item to describe, so the tap leads straight to the chooser.
  // Otherwise a tip opens, and its one operation leads there through OnItemTip.
  if (compass.CostItemID() == 0) {
    OnClickCostItem();
    return;
  }
  auto operations = New<ItemOpParam>();
  operations->opList = {ItemOpType::Op_Out_Reel};
  operations->opRetn = {this, &UICompass::OnItemTip};
  const Ref<Node> slot = item->GetNode();
  const Vec3 scale = slot->LocalScale();
  // The offset follows the slot's own scale: at a scale of 0.5 the 56 becomes 28 on both axes.
  TipsMgr::Inst().ShowTips(
      enumTipsType::ItemTips, slot->Position(), {kTipOffset * scale.x, kTipOffset * scale.y, 0}, ETipsShowAlign::Auto,
      BagMgr::Inst().NewBagItemFromId(static_cast<int>(compass.CostItemID()), 0, ItemBindType::OutBind), operations);
}

void UICompass::OnItemTip(ItemOpType op, const Any&) {
  if (op == ItemOpType::Op_Out_Reel) OnClickCostItem();
}

void UICompass::OnClickTransport() { CompassMgr::Inst().TryTransport(CompassMgr::Inst().curItemIndex); }

void UICompass::OnClickRelocate() {
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgRelocate, {this, [](AlertReturnType answer) {
                                                                 // RequestRelocate takes no index and works on the
                                                                 // selected mark, so curItemIndex must be set before
                                                                 // this is reached. Any answer but OK sends nothing.
                                                                 if (answer == AlertReturnType::OK)
                                                                   CompassMgr::Inst().RequestRelocate();
                                                               }});
}

void UICompass::OnSelectItem(int, const Any& data) {
  const auto slot = As<CompassItemData>(data);
  if (!slot) return;
  CompassMgr::Inst().curItemIndex = slot->index;
  // The fixed and the reborn mark are not recorded by the player, so the relocate button gets the
  // opposite of both flags an ordinary mark would give it.
  const bool fixedOrReborn = slot->IsFixed() || slot->IsReborn();
  UIUtility::SetUIItemState(btnRelocate, fixedOrReborn, !fixedOrReborn);
  if (slot->HasRecord()) {
    btnTrans->GetNode()->SetActive(true);
    btnRelocate->GetNode()->SetActive(true);
    ShowMap(slot->mapID);
  }
  // Sent after curItemIndex is written, so that listeners read the new selection. This page hears
  // it too and lets it pass through the default case.
  GameEvent::Inst().DispatchEvent(enumGameEvent::Compass, New<CompassEventParam>(CompassEventType::OnSelectItem));
}

void UICompass::OnSelectCostItem(int, const Ptr<BagItem>& chosen) {
  if (!chosen) return;
  // The chosen item was built from an id just for display. The request needs the gid of a real
  // one, so the bag is searched by id, and if it holds none the mall opens at that item.
  const auto held = BagMgr::Inst().GetBagItemFromID(chosen->id(), ItemBindType::All);
  if (!held) {
    UIMallMgr::Inst().ChangeToMallByItemID(chosen->id());
    return;
  }
  // An empty slot is filled without a question; only replacing an inlaid item asks first.
  if (CompassMgr::Inst().CostItemID() == 0) {
    CompassMgr::Inst().RequestInlay(held->gid);
    return;
  }
  const uint32_t gid = held->gid;
  // The callback captures the gid by value, as the answer comes after this method has returned.
  AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgReplaceCompass,
                        {this,
                         [gid](AlertReturnType answer) {
                           if (answer == AlertReturnType::OK) CompassMgr::Inst().RequestInlay(gid);
                         }},
                        chosen->name());
}

void UICompass::OnCompassEvent(const Any& change) {
  const auto notice = As<CompassEventParam>(change);
  if (!notice) return;
  switch (notice->type) {
    // The mark was recorded where the player stands, so the current scene's map is the one to
    // show.
    case CompassEventType::CompassItemRelocate:
      ShowSlots();
      ShowMap(SceneMgr::Inst().m_sceneID);
      break;
    case CompassEventType::CompassItemUnlock: {
      ShowSlots();
      const int index = CompassMgr::Inst().curItemIndex;
      // Zero is the manager's starting value and names no listed mark; the cell looked up below
      // would be -1. Mark 3, by contrast, is cell 2.
      if (index == 0) break;
      // The marks are listed in index order from 1.
      if (const Ref<BaseItem> cell = container->getBaseItem(index - 1); As<UICompassItem>(cell)) {
        UIEffectMgr::Inst().CreateEffect(UIEffectDefine::CompassUnlock, cell->GetNode(), kEffectSeconds);
      }
      break;
    }
    case CompassEventType::CostItemUpdate: {
      BindCostItem();
      // The chooser closes on this event, not when the request goes out, so it stays open until
      // the manager announces the inlaid item.
      OnCloseItemChooser();
      const Ref<UIEffect> effect =
          UIEffectMgr::Inst().CreateEffect(UIEffectDefine::CompassInlay, item->GetNode(), kEffectSeconds);
      if (effect && effect->effectBaseTran) {
        const Ref<Node>& node = effect->effectBaseTran;
        // Lowers the effect's local z by 5, from 0 to -5 for example, to bring it in front of the
        // icon.
        node->SetLocalPosition(node->LocalPosition() - Vec3(0, 0, kInlayEffectTowardsViewer));
      }
      break;
    }
    default:
      break;
  }
}

void UICompassItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  cdata = As<CompassItemData>(data);
  // A cell without data counts as locked, so cdata is read below only when open is true.
  const bool open = cdata && !cdata->isLocked;
  Locked->SetActive(!open);
  Unlocked->SetActive(open);
  if (open) {
    Record->SetActive(cdata->HasRecord());
    UnRecord->SetActive(!cdata->HasRecord());
    if (cdata->HasRecord()) {
      MapName->SetText(cdata->MapName());
      // The position on the flat map is x and z; y is left out.
      Coordinate->SetText(Format("{0:N0},{1:N0}", cdata->mapPosition.x, cdata->mapPosition.z));
    }
  }
  // The order decides: the fixed and the reborn mark keep their own pictures with or without a
  // record, and only the others are told apart by it. A cell without data looks like an empty
  // mark.
  const char* background = !cdata               ? "xingpan_wjh"
                           : cdata->IsFixed()   ? "xingpan_yj"
                           : cdata->IsReborn()  ? "xingpan_swbj"
                           : cdata->HasRecord() ? "xingpan_jhd"
                                                : "xingpan_wjh";
  Bkg->SetSprite(background);
}

void UICompassItem::SetSelected() {
  BaseItem::SetSelected();
  Select->SetActive(true);
}

void UICompassItem::SetUnSelected() {
  BaseItem::SetUnSelected();
  Select->SetActive(false);
}

void UICompassItem::ClickSelItem() {
  BaseItem::ClickSelItem();
  // A locked mark offers the unlock and nothing else; the return keeps it from also asking to
  // record a place.
  if (!cdata || cdata->isLocked) {
    const auto key = ConfigMgr::GetItemItemCfg(unlockItemID);
    AlertMgr::Inst().Show(AlertType::CANCELUNLOCK, kMsgUnlockMark, {this, &UICompassItem::UnlockCallback},
                          key ? key->name : std::string());
    return;
  }
  if (cdata->IsReborn()) {
    // The delegate may have nothing bound, so it is tested before the call.
    if (CompassMgr::Inst().ShowEfx) CompassMgr::Inst().ShowEfx(false);
  }
  // A tap on an empty mark offers to record where the player stands; a mark is spent on a place only when asked to.
  if (!cdata->HasRecord()) {
    AlertMgr::Inst().Show(AlertType::CANCELANDOK, kMsgMarkHere, {this, [](AlertReturnType answer) {
                                                                   if (answer == AlertReturnType::OK)
                                                                     CompassMgr::Inst().RequestRelocate();
                                                                 }});
  }
}

void UICompassItem::UnlockCallback(AlertReturnType answer) {
  if (answer != AlertReturnType::UNLOCK) return;
  // Without a key in the bag no request is sent; the player is taken to the mall at that item
  // instead.
  if (BagMgr::Inst().GetBagItemCount(unlockItemID, ItemBindType::All) <= 0) {
    UIMallMgr::Inst().ChangeToMallByItemID(unlockItemID);
    return;
  }
  // A cell without data asks the unlock question too, so cdata can be null here.
  if (cdata) CompassMgr::Inst().RequestUnlock(cdata->index);
}

void UICompassCostItem::BindData(const Any& data) {
  isOneNumShow = true;
  BaseItemUi::BindData(data);
  // The base class fills mItem from the data, so it can be tested only after the base BindData has
  // run.
  if (!mItem) return;
  if (numObj) numObj->SetText(ToText(mItem->num));
  const auto row = ConfigMgr::GetItemItemCfg(mItem->id());
  // The message text takes two values, the coloured item name and its functionValue, the same
  // field that stands after the slash in BindCostItem.
  desc->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(
      kMsgCompassItem, UIUtility::HandlerFontColor(kItemNameColor, mItem->name()), row ? row->functionValue : "")));
}

void UICompassCostItem::ShowTip() {
  if (!mItem || !iconObj) return;
  auto operations = New<ItemOpParam>();
  operations->opList = {ItemOpType::Op_In, ItemOpType::Op_Source};
  operations->opRetn = {this, &UICompassCostItem::OnTip};
  const Ref<Node> icon = iconObj->GetNode();
  const Vec3 scale = icon->LocalScale();
  TipsMgr::Inst().ShowTips(enumTipsType::ItemTips, icon->Position(), {kTipOffset * scale.x, kTipOffset * scale.y, 0},
                           tipsShowAlign, mItem, operations);
}

void UICompassCostItem::OnTip(ItemOpType op, const Any&) {
  // Op_In is the inlay choice. The other operation offered, Op_Source, asks nothing of the page.
  if (op != ItemOpType::Op_In) return;
  // The page is looked up among the parents, so a cell placed outside a UICompass does nothing.
  if (const Ref<UICompass> page = GetNode()->GetComponentInParent<UICompass>()) page->OnSelectCostItem(m_Index, mItem);
}

}  // namespace kelm
