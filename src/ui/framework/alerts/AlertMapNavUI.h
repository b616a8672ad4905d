// A panel that offers to walk to another map, or to fly there for a price. Its template is "Common/MapNavPanel".
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class AlertMapNavParam;
class RichText;
class sp2dUILabel;

class AlertMapNavUI : public Component {
 public:
  void Show(const Ptr<AlertMapNavParam>& navData);
  // Not during a flight.
  void Close();

 private:
  void OnShown() override;
  void ShowTexts();

  void BtnSureEvent();
  void BtnCancelEvent();
  void AutoFindWay();
  void HandlerFlight();
  Routine DoFlight(float seconds);

  Ref<Node> m_FlyHideObj;
  Ref<Node> m_FlightTxtObj;
  Ref<sp2dUILabel> m_NameTxt;
  Ref<RichText> m_CoastTxt;
  float waitTime = 3;

  Ptr<AlertMapNavParam> m_NavData;
};

}  // namespace kelm
