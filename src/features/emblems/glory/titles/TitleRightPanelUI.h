// The details of the chosen title: owned or not, its name, how it is earned, how long it lasts, what it gives, and
// the two switches that show it over the head and wear it for its attributes.
#pragma once

#include <array>
#include <string>

#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class SlicedSprite;
class TitleItemData;
class TitleUIMgr;
class Toggle;
class sp2dUILabel;
enum class AlertReturnType;

class TitleRightPanelUI : public Component {
 public:
  static inline Ref<TitleRightPanelUI> script;
  // Shows its title again, if it is there and shown.
  static void UpdateInfoS();

  void Show(const Ptr<TitleItemData>& title);
  void OpenTimer();
  void CloseTimer();
  void CountLeftTime();
  bool ClickJudge();
  void OnToggleShowTitle();
  void OnToggleUseTitle();
  // "name +value" of each attribute the title gives, joined by ",".
  static std::string AttributesText(const TitleItemData& title);

  Ref<TitleUIMgr> m_titleUIMgr;
  Ref<Node> m_hasGet;
  Ref<Node> m_noGet;
  Ref<sp2dUILabel> m_name;
  Ref<SlicedSprite> m_nameBg;
  Ref<sp2dUILabel> m_getCondition;
  Ref<sp2dUILabel> m_lifeTime;
  Ref<sp2dUILabel> m_lifeUnlimited;
  Ref<sp2dUILabel> m_collectAttrsTitle;
  Ref<sp2dUILabel> m_useAttrsTitle;
  Ref<Toggle> m_toggleShowTitle;
  Ref<Toggle> m_toggleUseTitle;
  List<Ref<sp2dUILabel>> m_collectAttrs;
  List<Ref<sp2dUILabel>> m_useAttrs;
  Ref<Node> m_collectAttrsObj;
  Ref<Node> m_useAttrsObj;
  float m_offsetColAttr = 20;
  float m_offsetUseAttr = 20;
  Ptr<TitleItemData> showingTitle;
  std::string initUlimited;
  std::string noCollectAttrs;
  std::string noUseAttrs;
  std::array<std::string, 2> descCount;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnHidden() override;
  void Update() override;
  // Turns a switch without it counting as the player's.
  void SetQuietly(const Ref<Toggle>& toggle, bool on);
  void ShowAnswered(AlertReturnType answer);
  void UseAnswered(AlertReturnType answer);

  bool m_settingByCode = false;
};

}  // namespace kelm
