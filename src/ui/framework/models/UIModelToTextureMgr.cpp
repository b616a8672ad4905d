/*
 * Lends out a fixed set of model slots and puts a model into each one taken. A Show call takes a
 * slot through TakeSlot, fills it from the placement, attaches an actor or sprite under the slot's
 * modelParent and returns the index, by which later calls find the slot. An index moves between
 * freelist and usedlist, and the top camera is active while usedlist has entries. InitData has to
 * run before a slot can be taken.
 */
#include "ui/framework/models/UIModelToTextureMgr.h"

#include "core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layer.h"
#include "ui/framework/models/UIModelItemUI.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/presentation/AnimatorScript.h"
#include "world/presentation/GameSprite.h"
#include "world/presentation/Stage.h"

namespace kelm {

void UIModelToTextureMgr::InitData(const Ref<UIModelToTextureObj>& cameras) {
  camereObj = cameras->topUICamera->GetNode();
  camereObj->SetActive(false);
  // The template must hold at least kSlotCount items. A slot's index equals its place in m_slots,
  // so the numbers in both lists can be used to look it up directly.
  for (int index = 0; index < kSlotCount; ++index) {
    const auto slot = m_slots.Add(New<ModelPosInfo>());
    slot->index = index;
    slot->go = cameras->modelItems[index];
    slot->go->SetActive(false);
    freelist.Add(index);
  }
}

bool UIModelToTextureMgr::UnInit() {
  m_slots.Clear();
  usedlist.Clear();
  freelist.Clear();
  if (camereObj) camereObj->SetActive(false);
  return true;
}

Ptr<ModelPosInfo> UIModelToTextureMgr::getFreeIndex() {
  if (freelist.IsEmpty()) {
    Log::Error("getfreelist ===0");
    return nullptr;
  }
  // Slot 0 is the one whose models glow.
  const int index = freelist.Contains(0) ? 0 : freelist.First();
  freelist.Remove(index);
  usedlist.Add(index);
  // Switched on with each slot taken; RemoveByIndex switches it off when the last one comes back.
  camereObj->SetActive(true);
  return m_slots[index];
}

Ptr<ModelPosInfo> UIModelToTextureMgr::TakeSlot(const ModelPlacement& placement, bool isOutActor) {
  const Ptr<ModelPosInfo> slot = getFreeIndex();
  if (!slot) return nullptr;
  slot->isOutActor = isOutActor;
  slot->modelUIPos = placement.parent;
  slot->scale = placement.modelScale;
  slot->isShowPlatform = placement.isShowPlatform;
  slot->vTopRight = placement.topRightVector;
  slot->vBottomLeft = placement.bottomLeftVector;
  slot->topRightMark = placement.topRightMark;
  slot->bottomLeftMark = placement.bottomLeftMark;
  // What the slot's last window wanted to know of its platform is not this one's business.
  slot->go->calllback = nullptr;
  // While one slot is shown alone, a newly taken one stays inactive and gets no SetData.
  // ShowAllOther makes up for both once the slot has an actor.
  slot->go->SetActive(!isHideAll);
  if (!isHideAll) slot->go->SetData(slot);
  return slot;
}

int UIModelToTextureMgr::ShowSingle(const Ref<Actor>& actor, const ModelPlacement& placement) {
  if (!actor) {
    Log::Error("ShowSingle actor Error == null");
    return kNoSlot;
  }
  // The slot's actor field is left empty here, so RemoveByIndex does not remove the caller's
  // actor, and HideAllOther and ShowAllOther pass over the slot.
  const Ptr<ModelPosInfo> slot = TakeSlot(placement, true);
  if (!slot) return kNoSlot;
  PlaceActor(actor, *slot, placement.rotationy);
  return slot->index;
}

int UIModelToTextureMgr::ShowPlayer(const ProtoBuf::CharFacadeProto* facade, uint32_t sex, uint32_t prof,
                                    const ModelPlacement& placement) {
  const Ptr<ModelPosInfo> slot = TakeSlot(placement, false);
  if (!slot) return kNoSlot;
  const Ref<Actor> actor = CreatePlayer(*slot);
  if (facade) {
    actor->GetProperty()->SetCharFacadeProto(*facade, prof, sex, false);
    actor->GetProperty()->Update();
  } else {
    actor->prevView(GameData::Inst().m_playerProperty, false);
  }
  PlaceActor(actor, *slot, placement.rotationy);
  return slot->index;
}

int UIModelToTextureMgr::ShowPlayer(const Ref<Property>& playerProperty, const ModelPlacement& placement) {
  const Ptr<ModelPosInfo> slot = TakeSlot(placement, false);
  if (!slot) return kNoSlot;
  const Ref<Actor> actor = CreatePlayer(*slot);
  actor->prevView(playerProperty, false);
  playerProperty->Update();
  PlaceActor(actor, *slot, placement.rotationy);
  return slot->index;
}

int UIModelToTextureMgr::ShowByPath(const std::string& path, const ModelPlacement& placement, float modelHeight) {
  const Ptr<ModelPosInfo> slot = TakeSlot(placement, false);
  if (!slot) return kNoSlot;
  const auto model = New<GameSprite>();
  slot->actor = model;
  Stage::inst()->AddChild(model, slot->go->modelParent);
  // The handler and the layer are set before the path, so both are in place by the time loading
  // can begin.
  model->loadComplete = {this, &UIModelToTextureMgr::LoadCompleteRes};
  model->SetLayer(Layer::kUIActor);
  model->SetPath(path);
  model->set_pos({0, modelHeight, 0});
  model->set_scale(kOne);
  model->set_rotation(FromEuler(0, placement.rotationy, 0));
  return slot->index;
}

Ref<Actor> UIModelToTextureMgr::CreatePlayer(ModelPosInfo& slot) {
  const Ref<Actor> actor = ActorMgr::Inst().CreatActorUI(enumSceneSpriteType::REMOTEPLAYER);
  slot.actor = actor;
  actor->EnforceChangeState(enumActorState::IDLE, 0, true);
  actor->loadComplete = {this, &UIModelToTextureMgr::LoadCompleteRes};
  return actor;
}

void UIModelToTextureMgr::PlaceActor(const Ref<Actor>& actor, const ModelPosInfo& slot, float rotationy) {
  // CreatePlayer has already set this handler for its own actors; for an actor from ShowSingle it
  // is first set here.
  actor->loadComplete = {this, &UIModelToTextureMgr::LoadCompleteRes};
  ActorMgr::Inst().SetUI(actor, slot.go->modelParent, 1, rotationy, Layer::kUIActor, enumActorShowType::UI);
}

bool UIModelToTextureMgr::LoadCompleteRes(const Ref<GOloader>&, const Ref<Node>& model) {
  if (model) AnimatorScript::RenderNow(model);
  return true;
}

void UIModelToTextureMgr::UpdatePlayerProperty(int id, const Ref<PlayerProperty>& property) {
  // Gives nothing for an index out of range, an empty slot, a slot of ShowSingle, or a plain
  // sprite from ShowByPath, and the update is then dropped silently.
  const Ref<Actor> actor = As<Actor>(GetActorByIndex(id));
  if (!actor) return;
  actor->GetProperty()->SetProperty(*property);
  actor->GetProperty()->Update();
}

void UIModelToTextureMgr::RemoveByIndex(int index) {
  // kNoSlot is -1 and ends here without a log, so a window can give back its index without
  // checking it.
  if (!m_slots.HasIndex(index)) return;
  // Removing the index also tests that it was in use. A slot given back twice stops here, or it
  // would stand in freelist twice and be lent to two windows.
  if (!usedlist.Remove(index)) {
    Log::Error("quib>>>>>removeindex error ={0}", index);
    return;
  }
  // Goes to the front, so it is the next one taken unless slot 0 is free. With 3, 4, 5 free,
  // giving back 1 makes 1, 3, 4, 5, and the next call gets 1.
  freelist.Insert(0, index);
  if (usedlist.IsEmpty()) camereObj->SetActive(false);
  ModelPosInfo& slot = *m_slots[index];
  if (slot.actor) RemoveActor(slot);
  slot.go->SetActive(false);
}

void UIModelToTextureMgr::RemoveSingleByIndex(int index) { RemoveByIndex(index); }

void UIModelToTextureMgr::RemoveActor(ModelPosInfo& slot) {
  // The slot lets go of the model first, and the handler is cleared before removal so that a late
  // load no longer calls back here. Actors go back through ActorMgr, while a plain sprite is
  // destroyed directly.
  const Ref<GameSprite> model = std::exchange(slot.actor, nullptr);
  slot.go->GetNode()->SetLocalScale(kOne);
  model->loadComplete = nullptr;
  if (const Ref<Actor> actor = As<Actor>(model)) {
    ActorMgr::Inst().RemoveActorUI(actor);
  } else {
    model->Destroy();
  }
}

Ref<GameSprite> UIModelToTextureMgr::GetActorByIndex(int index) const {
  return m_slots.HasIndex(index) ? m_slots[index]->actor : nullptr;
}

Ref<UIModelItemUI> UIModelToTextureMgr::GetModelItemUIByIndex(int index) const {
  return m_slots.HasIndex(index) ? m_slots[index]->go : nullptr;
}

List<Ptr<ModelPosInfo>> UIModelToTextureMgr::OwnedSlotsBut(int index) const {
  // Having an actor marks a slot as both in use and filled by this class.
  return m_slots.Where([index](const Ptr<ModelPosInfo>& slot) { return slot->index != index && slot->actor; });
}

void UIModelToTextureMgr::HideAllOther(int index) {
  isHideAll = true;
  if (const auto view = GetModelItemUIByIndex(index)) view->SetActive(true);
  for (const auto& slot : OwnedSlotsBut(index)) slot->go->SetActive(false);
  OtherModelRetn(false);
}

void UIModelToTextureMgr::ShowAllOther(int index) {
  isHideAll = false;
  for (const auto& slot : OwnedSlotsBut(index)) {
    slot->go->SetActive(true);
    // Slots taken while the others were hidden have not had their data yet, so it is handed to
    // every slot shown again.
    slot->go->SetData(slot);
  }
  OtherModelRetn(true);
}

}  // namespace kelm
