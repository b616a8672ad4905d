/*
 * Builds the damage ranking from two sources in InstanceMgr: the figures received so far and the
 * list of members. Members without figures get a zero row from cacheLib, and tmpLib joins both
 * kinds for sorting and display. The whole list is rebuilt on opening and on each FightData
 * change, and InstanceSceneHurtItemUI draws the single rows.
 */
#include "features/instances/scene/InstanceSceneHurtUI.h"

#include "base/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/InstanceSceneDataLibrary.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

COMPONENT(InstanceSceneHurtUI, IWin, FIELDS(itemContainer));
COMPONENT(InstanceSceneHurtItemUI, BaseItem, FIELDS(spriteSelObj, nameObj, hurtObj, hurtedObj));

void InstanceSceneHurtUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  // Its place is in the result's damage panel; opened on its own it shows the same ranking where it stands.
  const Ptr<InstanceSceneHurtParam> param = As<InstanceSceneHurtParam>(winParam);
  if (param && param->parent) {
    GetNode()->SetParent(param->parent);
    // The position is relative to the parent, so it is reset after the move to sit at the new
    // parent's origin.
    GetNode()->SetLocalPosition(Vec3(0));
  }
  Show();
}

void InstanceSceneHurtUI::Register() { Listen(enumGameEvent::Instance, {this, &InstanceSceneHurtUI::InstanceRetn}); }

// tmpLib also points to rows of cacheLib, so it lets go of them before they return to the cache.
void InstanceSceneHurtUI::UnRegister() {
  tmpLib.Clear();
  cacheLib.ClearAllToCache();
}

void InstanceSceneHurtUI::InstanceRetn(const Any& change) {
  const auto retn = As<InstanceMgr::InstanceRetnObj>(change);
  if (retn && retn->type == InstanceMgr::InstanceRetnType::FightData) Show();
}

void InstanceSceneHurtUI::Show() {
  tmpLib.Clear();
  cacheLib.ClearAllToCache();
  const InstanceMgr& instances = InstanceMgr::Inst();
  const Ptr<InstanceSceneDataLibrary> figures = instances.SceneDataLib();
  // Only the pointers are copied, so the sort below leaves the order of the manager's own list
  // alone.
  if (figures) tmpLib.AddAll(figures->mList);
  if (const Ptr<InstanceCharInfoLibrary> members = instances.CharInfoLib()) {
    for (const Ptr<InstanceCharInfoItem>& member : *members) {
      // A member who already has figures is in tmpLib and must not be listed twice. With members
      // A, B and C and figures of 500 for A and 900 for C, only B gets a zero row, and the ranking
      // is C, A, B.
      if (!member || (figures && figures->GetItemByID(member->cid))) continue;
      const Ptr<InstanceSceneHurtItem> zero = cacheLib.NewItemToEnd();
      zero->cid = member->cid;
      zero->Clear();
      tmpLib.Add(zero);
    }
  }
  tmpLib.Sort(SceneDataCmp());
  itemContainer->ShowNewItems(tmpLib);
}

void InstanceSceneHurtItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto row = As<InstanceSceneHurtItem>(data);
  if (!row) return;
  spriteSelObj->SetSprite(UIUtility::GetVocationIconByType(row->vocation()));
  nameObj->SetText(row->name());
  hurtedObj->SetText(ToText(row->hurted));
  hurtObj->SetText(ToText(row->hurt));
}

}  // namespace kelm
