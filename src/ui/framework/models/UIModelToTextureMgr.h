// Shows 3D models inside windows, in nine slots that each have a camera. A window gives its slot back when it hides.
//
//   m_slot = UIModelToTextureMgr::Inst().ShowByPath(path, {.parent = m_feet, .modelScale = 1.8f, .rotationy = 150});
//   UIModelToTextureMgr::Inst().RemoveByIndex(std::exchange(m_slot, UIModelToTextureMgr::kNoSlot));
#pragma once

#include "base/Signal.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "ui/framework/models/ModelPosInfo.h"
namespace ProtoBuf {
class CharFacadeProto;
}

namespace kelm {

class Actor;
class GOloader;
class PlayerProperty;
class Property;
class UIModelToTextureObj;

class UIModelToTextureMgr : public ISingleton<UIModelToTextureMgr>, public IModule {
 public:
  static constexpr std::string_view kTemplatePath = "UI/Prefab/UIModelToTexture/UIModelCamera";
  static constexpr int kSlotCount = 9;
  // What the Show calls give when they show nothing. It may be given back like any other.
  static constexpr int kNoSlot = -1;

  // For the preloader.
  void InitData(const Ref<UIModelToTextureObj>& cameras);

  // The actor stays the caller's.
  int ShowSingle(const Ref<Actor>& actor, const ModelPlacement& placement);
  // With no `facade` it looks like the main player.
  int ShowPlayer(const ProtoBuf::CharFacadeProto* facade, uint32_t sex, uint32_t prof, const ModelPlacement& placement);
  int ShowPlayer(const Ref<Property>& playerProperty, const ModelPlacement& placement);
  int ShowByPath(const std::string& path, const ModelPlacement& placement, float modelHeight = 0);
  void UpdatePlayerProperty(int id, const Ref<PlayerProperty>& property);

  void RemoveByIndex(int index);
  void RemoveSingleByIndex(int index);

  // Nothing for a slot of ShowSingle.
  Ref<GameSprite> GetActorByIndex(int index) const;
  Ref<UIModelItemUI> GetModelItemUIByIndex(int index) const;
  bool HasModelShow() const { return !usedlist.IsEmpty(); }

  // Shows that slot alone, and undoes it. Slots of ShowSingle are left as they are.
  void HideAllOther(int index);
  void ShowAllOther(int index);

  bool UnInit() override;

  // False from HideAllOther, and true from ShowAllOther.
  Signal<bool> OtherModelRetn;

 private:
  Ptr<ModelPosInfo> getFreeIndex();
  Ptr<ModelPosInfo> TakeSlot(const ModelPlacement& placement, bool isOutActor);
  Ref<Actor> CreatePlayer(ModelPosInfo& slot);
  void PlaceActor(const Ref<Actor>& actor, const ModelPosInfo& slot, float rotationy);
  bool LoadCompleteRes(const Ref<GOloader>& loader, const Ref<Node>& model);
  void RemoveActor(ModelPosInfo& slot);
  List<Ptr<ModelPosInfo>> OwnedSlotsBut(int index) const;

  List<Ptr<ModelPosInfo>> m_slots;
  List<int> usedlist;
  List<int> freelist;  // The front is taken first.
  Ref<Node> camereObj;
  bool isHideAll = false;
};

}  // namespace kelm
