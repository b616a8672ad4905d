// The graphic page of the settings: a row of quality presets, a row per detail level, and switches that hide combat
// effects. A preset sets six of the rows to its own index.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Button;
class Toggle;
class ToggleGroup;

class GraphicSettingUI : public Component {
 public:
  void OnGraphicQuality();
  void GraphicQualityClickEvent(const Ref<Button>& clicked);
  void BranchSet(int index);
  void OnSightDistance();
  void OnEffectDetail();
  void OnActorDetail();
  void OnSceneQuality();
  void OnPixelQuality();
  void OnWaterWaveDetail();
  void OnSetSightAngel();
  void OnHideOtherBuffEffect();
  void OnHideOtherSkillEffect();
  void OnHideSelfBuffState();
  void OnHideSelfSkillState();
  void OnAntiAliasing();

 private:
  void OnCreated() override;
  void OnShown() override;
  void OnDestroyed() override;

  Ref<Node> m_content;
  Ref<ToggleGroup> m_graphicQuality;
  List<Ref<Button>> m_graphicQualityUIItems;
  Ref<ToggleGroup> m_sightDistance;
  Ref<ToggleGroup> m_effectDetail;
  Ref<ToggleGroup> m_actorDetail;
  Ref<ToggleGroup> m_sceneQuality;
  Ref<ToggleGroup> m_pixelQuality;
  Ref<ToggleGroup> m_waterWaveDetail;
  Ref<ToggleGroup> m_sightAngel;
  Ref<Toggle> m_hideOtherBuffEffect;
  Ref<Toggle> m_hideOtherSkillEffect;
  Ref<Toggle> m_hideSelfBuffEffect;
  Ref<Toggle> m_hideSelfSkillEffect;
  Ref<Toggle> m_antiAliasing;
  Ref<Node> m_otherSet;  // Options for the desktop alone.
};

}  // namespace kelm
