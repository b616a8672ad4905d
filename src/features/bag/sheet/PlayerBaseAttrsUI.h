// A player's base attributes: name, level, profession, title, camp, health, mana and experience, and the six primary
// attributes. For the main player it leads to the attribute points; for another player it offers chat and relations.
#pragma once

#include <string>

#include "base/Any.h"
#include "engine/scene/Component.h"
#include "features/social/SocialEnums.h"

namespace kelm {

class PlayerProperty;
class ProgressBar;
class sp2dUILabel;

class PlayerBaseAttrsUI : public Component {
 public:
  void InitData(const Ptr<PlayerProperty>& property, bool isMainPlayer);
  void SetEnable(bool shown);
  // Opens the attribute points.
  void GoToPoint();
  void ClosePoint();

  void OnclickChat();
  void OnclickAddFriend();
  void OnclickDeleteFriend();
  void OnclickShielding();
  void OnclickCancelShielding();
  void OnClickChangeNameBtn();

 private:
  void OnShown() override;
  void OnHidden() override;
  void OnInfoUpdate(const Any& unused);
  void OnRelationChange(const Any& change);
  void OnPointUpdate(const Any& unused);
  void ShowPoints();
  void ShowPrimary();
  void ShowInfo();
  void ShowBtnsGo();
  void OnPointsLoaded(const std::string& path, const Any& resource);

  Ref<sp2dUILabel> m_NameTxt, m_LvTxt, m_ProfTxt, m_TitleTxt, m_RankTxt, m_PeerageTxt, m_MilitaryTxt, m_PrestigeTxt,
      m_CampTxt, m_UnionTxt, lover, m_HpValue, m_MpValue, m_ExpValue, m_PowerTxt, m_AgilityTxt, m_IntelligenceTxt,
      m_PhysiqueTxt, m_StaminaTxt, m_PrecisionTxt, m_RemainderPointNum;
  Ref<ProgressBar> m_HpBar, m_MpBar, m_ExpBar;
  Ref<Node> pointObj, btnsObj, shieldingObj, friendObj, addObj, deleteObj;
  Ref<Node> attHandleUI;
  Ptr<PlayerProperty> m_PlayerProperty;
  bool isMainPlayer = false;
  SocialInteractType currentType = SocialInteractType::Normal;
};

}  // namespace kelm
