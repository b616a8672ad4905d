/*
 * Shows one fighter in a list cell and turns a tap into a challenge through ArenaMgr. The cell
 * keeps the bound card, so the model can be released when the cell is hidden and built again from
 * that card when it is shown.
 */
#include "features/instances/arena/windows/ArenaItemUI.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/instances/arena/ArenaMgr.h"
#include "features/instances/arena/windows/ArenaInfoUI.h"
#include "features/team/UITeamMgr.h"
#include "features/trade/UIMallMgr.h"
#include "protocol/Records.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/models/ModelPosInfo.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kMsgInTeam = 100496;
constexpr int kMsgInPrison = 100579;
constexpr int kMsgNoTicket = 100748;

}  // namespace

COMPONENT(ArenaItemUI, BaseItem, FIELDS(m_NameObj, info, model), HANDLERS(OnClick));

void ArenaItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  // Data of another type leaves item null, and OnShown and OnClick then do nothing with the card.
  item = As<ArenaItem>(data);
  if (item) Show();
}

void ArenaItemUI::Show() {
  m_NameObj->SetText(item->name);
  // The old model goes before modelIndex is overwritten, since that index is the cell's only
  // handle to it.
  FreeModel();
  const ModelPlacement placement{.parent = model, .modelScale = item->modelScale, .rotationy = 180};
  modelIndex = UIModelToTextureMgr::Inst().ShowPlayer(item->facade.Get(), static_cast<uint32_t>(item->sex),
                                                      static_cast<uint32_t>(item->vocation), placement);
  info->BindData(item);
}

void ArenaItemUI::OnShown() {
  BaseItem::OnShown();
  if (item) Show();
}

void ArenaItemUI::OnHidden() {
  FreeModel();
  BaseItem::OnHidden();
}

// An index of -1 means that no model is held, while 0 is a valid one. The reset makes a second
// call do nothing.
void ArenaItemUI::FreeModel() {
  if (modelIndex >= 0) UIModelToTextureMgr::Inst().RemoveByIndex(modelIndex);
  modelIndex = -1;
}

void ArenaItemUI::OnClick() {
  if (!item) return;
  if (UITeamMgr::Inst().isHaveTeam) return AlertMgr::Inst().ShowMsg(kMsgInTeam);
  if (SceneMgr::Inst().IsPrison()) return AlertMgr::Inst().ShowMsg(kMsgInPrison);
  ArenaMgr& arena = ArenaMgr::Inst();
  // A ticket in the bag or an unused free challenge is enough, and neither is deducted here. With
  // 5 free a day, 5 used and no ticket, the tap leads to the mall instead, and the message appears
  // only if the mall call returns false.
  if (BagMgr::Inst().GetBagItemFromID(kChannelId, ItemBindType::All) ||
      arena.MyArenaInfo()->remainNum < ArenaInfoUI::DailyChallenges()) {
    arena.ArenaChallRequset(item);
    return;
  }
  if (UIMallMgr::Inst().ChangeToMallByItemID(kChannelId)) return;
  AlertMgr::Inst().ShowMsg(kMsgNoTicket);
}

}  // namespace kelm
