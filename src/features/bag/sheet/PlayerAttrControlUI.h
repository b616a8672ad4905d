// The attribute page of a player: the model, the fight value and the id beside two sub-panels, the base attributes
// and the detailed ones, between which a pair of tabs switches.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class PlayerBaseAttrsUI;
class PlayerDetailAttrUI;
class PlayerProperty;
class RemotePlayer;
class RotateActor;
class ToggleGroup;
class sp2dUILabel;

class PlayerAttrControlUI : public Component {
 public:
  enum class ModuleType { None = -1, Base, Detail };

  // A module other than Base and Detail keeps the one shown.
  void InitData(const Ptr<PlayerProperty>& property, int module, bool isMainPlayer);
  void SetEnabled(bool shown);
  void SetModuleType(ModuleType module);
  // Fills the current module anew.
  void HandlerByModuleType();
  void OnclickBaseAttrs();
  void OnclickDetailsAttrs();

  Ref<PlayerBaseAttrsUI> m_PlayerBaseInfo;

 private:
  void OnShown() override;
  void OnHidden() override;
  void ShowFightValue();
  void OnInfoUpdate(const Any& record);
  void LoadActor();
  void ClearActor();
  void FindPlatform();

  Ref<ToggleGroup> m_ButtonGroup;
  Ref<PlayerDetailAttrUI> m_PlayerDetialsInfo;
  Ref<Node> m_actorAnchor;
  Ref<Node> topMaskObj;  // the corners of the figure's frame, beyond which it is cut off
  Ref<Node> bottomMaskObj;
  Ref<RotateActor> rotateActor;
  Ref<sp2dUILabel> fightValue;
  Ref<sp2dUILabel> playerID;
  Ptr<PlayerProperty> m_Property;
  bool isMainPlayer = false;
  int modelIndex = -1;
  Ref<RemotePlayer> playerOnUI;
  int m_TempIndex = 0;
  ModuleType m_CurModuleType = ModuleType::None;
};

}  // namespace kelm
