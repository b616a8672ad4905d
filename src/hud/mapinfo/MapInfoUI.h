// The panel round the minimap: it loads the minimap, names the map, gives the player's ground coordinates ten times a
// second, marks the instance's automatic fight and holds the button that leaves an instance or the camp war.
#pragma once

#include <optional>

#include "base/Any.h"
#include "base/Math.h"
#include "core/utility/StaticString.h"
#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;
enum class AlertReturnType;

class MapInfoUI : public Component {
 public:
  static constexpr char kMiniMapPath[] = "UI/Prefab/MiniMap";
  static constexpr char kFightPanelPath[] = "UI/Prefab/Fight/UIFight";

  bool m_DuplicateScene() const;
  void HandlerObjEnabled(bool enabled);
  void ShowAutoBattle();
  void ShowMapInfo();
  void InstanceResultEnd();

  void ExitFuBenClickEvent();
  void EmailClickEvent();
  void MapSwitchClickEvent();
  void SettingClickEvent();
  void GuaJiEvent();
  void AutoAttackClickEvent();
  void OpenChoiceLineUI();

 private:
  void OnStarted() override;
  void OnShown() override;
  void OnHidden() override;
  void LoadCallBack(const std::string& path, const Any& resource);
  void FightPanelLoaded(const std::string& path, const Any& resource);
  void InstanceRetn(const Any& change);
  void InstnaceResultEventCallBack(const Any& change);
  void OnExitAnswered(AlertReturnType answer);
  void OnCampWarExitAnswered(AlertReturnType answer);
  void ShowExitButton();

  Ref<sp2dUILabel> m_MapNameTxt;
  Ref<sp2dUILabel> m_MapPointTxt;
  Ref<Node> m_NormalObj;
  Ref<Node> m_FightObj;
  Ref<Node> exitBtnObj;
  Ref<Node> exitEffectObj;
  List<Ref<Node>> autoBattleObjs;

  bool isResultBegin = false;  // a won result came less than 3 s ago
  std::optional<Vec3> vLast;
  StaticString sString{32};
  Ref<Node> m_FightUI;
};

}  // namespace kelm
