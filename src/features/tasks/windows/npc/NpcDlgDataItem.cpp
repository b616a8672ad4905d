/*
 * Shows one speaker with name, line and rendered picture. The SetData variants choose the mode and
 * a speaker id and all end in setShow, which finds the speaker, dresses _actor as it and has it
 * drawn. The actor is created on first use and reused from line to line until clearData releases
 * it, when the strip is hidden or destroyed. setShow also leaves the window a callback that
 * repeats the current line.
 */
#include "features/tasks/windows/npc/NpcDlgDataItem.h"

#include "config/ConfigMgr.h"
#include "config/quests/NpcDlgMsg.h"
#include "config/quests/TaskMsg.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "core/Log.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/windows/NPCdlgUI.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Player.h"
#include "world/actors/Property.h"
#include "world/actors/enumSceneSpriteType.h"
#include "world/presentation/AnimatorScript.h"

namespace kelm {

COMPONENT(NpcDlgDataItem, NpcLoaderbase,
          FIELDS(m_name, m_msg, m_model, m_modelPicture, m_rootNoUse, modelPictureInitPos));

void NpcDlgDataItem::OnCreated() {
  NpcLoaderbase::OnCreated();
  // The resting position is kept because setShow adds each speaker's offset to it; adding to the
  // current position would let offsets pile up from line to line.
  modelPictureInitPos = m_modelPicture->LocalPosition();
}

void NpcDlgDataItem::OnHidden() {
  NpcLoaderbase::OnHidden();
  clearData();
}

void NpcDlgDataItem::OnDestroyed() {
  onSkip = {};
  clearData();
  NpcLoaderbase::OnDestroyed();
}

float NpcDlgDataItem::PictureScale(int dlgModelScale) {
  // Table scales are in thousandths, enlarged by half: 1000 gives 1.5 and 2500 gives 3.75, which
  // is also the fallback for 0, a scale that would otherwise make the picture vanish.
  return dlgModelScale == 0 ? kFallbackPictureScale : static_cast<float>(dlgModelScale) * 1.5f / 1000;
}

void NpcDlgDataItem::SetData(const Row<NpcNpcConfig>& npc, const std::string& txt) {
  SetMode(false);
  if (npc) {
    // A single space stands in for empty text because setShow replaces an empty message with one
    // from bubbleOne.
    setShow(txt.empty() ? " " : txt, {}, npc->npcID, false, nullptr);
  } else {
    setShow(txt, {}, 0, false, nullptr);
    Log::Error("An NPC dialogue with no NPC");
  }
  GetNode()->SetActive(true);
}

void NpcDlgDataItem::SetData2(const Row<NpcNpcConfig>& npc) { SetData(npc, NpcLogic::Inst().bubbleOne(npc)); }

void NpcDlgDataItem::SetData(const TaskMsg& t) {
  SetMode(true);
  // Passing true lets setShow fall back to the main player when the id matches neither the current
  // speaker nor an NPC or monster row.
  setShow(t.msg, {}, t.id, true, nullptr);
}

void NpcDlgDataItem::SetDataStatic() {
  SetMode(false);
  const NpcDlgMsg& board = NpcDlgMsg::inst;
  setShow(board.msg, board.name, board.configId, false, nullptr);
  GetNode()->SetActive(true);
}

void NpcDlgDataItem::SetMode(bool showdlg) {
  m_rootNoUse->SetActive(showdlg);
  if (npcRoot && npcRoot->m_skipButton) npcRoot->m_skipButton->SetActive(showdlg);
}

void NpcDlgDataItem::firstShow() { _canpower = true; }

void NpcDlgDataItem::clearData() {
  if (_actor) {
    // The cull mode is reset while the model can still be reached through the actor; after
    // RemoveActorUI the reference is dropped.
    if (const Ref<Node> model = _actor->loadGameObject()) AnimatorScript::ResetAnimatorCullMode(model);
    ActorMgr::Inst().RemoveActorUI(_actor);
    _actor = nullptr;
  }
  removeTexture();
}

void NpcDlgDataItem::removeTexture() {
  if (_modelIndex == -1) return;
  // An index of -1 means no picture is held. The exchange marks it released before the service is
  // called, so a repeated call returns early and no index is removed twice.
  UIModelToTextureMgr::Inst().RemoveSingleByIndex(std::exchange(_modelIndex, -1));
}

void NpcDlgDataItem::setShow(std::string msg, std::string name, int cid, bool cansetplayer,
                             const Ref<Actor>& actorset) {
  if (npcRoot) npcRoot->cid = cid;
  if (!_actor) {
    _actor = ActorMgr::Inst().CreatActorUI(enumSceneSpriteType::REMOTEPLAYER, ActorMgr::kInterfaceLayer,
                                           enumActorShowType::UI);
  }
  NpcLogic& talk = NpcLogic::Inst();
  Ref<Actor> source;
  // Id 0 asks for the main player. It becomes 1 here, which the test below accepts whatever the
  // player's own configId is; npcRoot->cid has already stored the original 0.
  if (cid == 0) {
    source = ActorMgr::Inst().GetPlayerMain();
    cid = 1;
  } else {
    source = actorset ? actorset : talk._actor;
  }

  float facing = kOtherFacing;
  Vec2 offset{0};
  int scale = 0;
  bool power = false;
  const Ref<Property> property = source ? Ref<Property>(source->GetProperty()) : nullptr;
  // A live actor is used only if it matches the id, the id is 1, or the caller supplied it.
  // Otherwise the id is looked up as an NPC, then as a monster, and last the main player may stand
  // in. The order matters for an id found in both tables: the NPC wins.
  if (source && property && (cid == property->configId || cid == 1 || source == actorset)) {
    name = property->name;
    _actor->prevView(Ref<FacadeProp>(property), false);
    offset = {static_cast<float>(property->dlgModelOffsetX()), static_cast<float>(property->dlgModelOffsetY())};
    scale = property->dlgModelScale();
    const bool isPlayer = source == Ref<Actor>(ActorMgr::Inst().GetPlayerMain());
    facing = isPlayer ? kPlayerFacing : kOtherFacing;
    if (!isPlayer && msg.empty()) {
      if (const Row<NpcNpcConfig> row = ConfigMgr::GetNpcNpcCfg(property->configId)) msg = talk.bubbleOne(row);
    }
    // The ToPower pose plays at most once per firstShow, and only for the actor being talked to
    // when its resWeapon is empty. Clearing the flag here makes later lines use ToIdle.
    if (_canpower && talk._actor && cid == talk.configId() && property->resWeapon.empty()) {
      power = true;
      _canpower = false;
    }
  } else if (const Row<NpcNpcConfig> npc = ConfigMgr::GetNpcNpcCfg(cid)) {
    name = npc->npcName;
    _actor->prevView(npc->npcRes, {}, {}, {}, {}, {}, {}, {}, {}, static_cast<uint32_t>(npc->npcID));
    offset = {static_cast<float>(npc->modelOffsetX), static_cast<float>(npc->modelOffsetY)};
    scale = npc->modelScale;
    if (msg.empty()) msg = talk.bubbleOne(npc);
  } else if (const Row<MonsterMonsterConfig> monster = ConfigMgr::GetMonsterMonsterCfg(cid)) {
    name = monster->monsterName;
    _actor->prevView(monster->monsterResource, {}, {}, {}, {}, {}, {}, {}, {});
    offset = {static_cast<float>(monster->modelOffsetsX), static_cast<float>(monster->modelOffsetsY)};
    scale = monster->modelScale;
  } else if (const auto player = ActorMgr::Inst().GetPlayerMain(); cansetplayer && player) {
    const Ref<Property> own = Ref<Property>(player->GetProperty());
    name = own->name;
    _actor->prevView(Ref<FacadeProp>(own), false);
    facing = kPlayerFacing;
    offset = {static_cast<float>(own->dlgModelOffsetX()), static_cast<float>(own->dlgModelOffsetY())};
    scale = own->dlgModelScale();
  } else {
    Log::Error("No data for {0}", cid);
  }

  // Shown again, as it is now, whenever the window comes back.
  if (npcRoot) {
    // The message and name are captured after they were resolved above, so a repeat shows the same
    // bubble text instead of asking for another. The id is read from the window when the callback
    // runs, which keeps a 0 meaning the main player.
    npcRoot->showLastDlgCallBack = {this, [this, msg, name, cansetplayer, actorset] {
                                      setShow(msg, name, npcRoot ? npcRoot->cid : 0, cansetplayer, actorset);
                                    }};
  }

  ActorMgr::Inst().SetUI(_actor, m_model, kActorScale, facing, -1, enumActorShowType::UI);
  power ? _actor->ToPower() : _actor->ToIdle();
  m_msg->SetText(Utility::changeEnterString(TaskStatic::Dlg(msg)));
  m_name->SetText(name);

  // The old picture must go before _modelIndex is overwritten, since that index is the only handle
  // for removing it.
  removeTexture();
  _modelIndex = UIModelToTextureMgr::Inst().ShowSingle(
      _actor, {.parent = m_modelPicture, .modelScale = PictureScale(scale), .rotationy = facing});
  m_modelPicture->SetLocalPosition(modelPictureInitPos + Vec3(offset.x, offset.y, 0));
}

void NpcDlgDataItem::_onSkip() {
  if (onSkip) onSkip();
}

}  // namespace kelm
