// One card of the camp card window: the task's picture and name on the background of its quality, its crowns, the
// highlight that fades in when it is drawn, and the effects of a refresh and a selection.
#pragma once

#include <array>
#include <string>

#include "base/List.h"
#include "engine/scene/Component.h"

namespace kelm {

class Sprite;
class TaskUI_103_UIMgr;
class TimeUnit;
struct TaskComplex;
class sp2dUILabel;

class CampTaskData : public Component {
 public:
  void SetContent(const std::string& iconPic1, const std::string& iconPic2, const std::string& name, int quality,
                  int taskDynamicId, const List<Ptr<TaskComplex>>& rewards);
  void SetSelect(bool v);
  void ShowPic();
  void RefreshEffect(bool v);
  void SelectedEffect(bool v);

  Ref<Sprite> m_icon;
  Ref<sp2dUILabel> m_name;
  Ref<Sprite> m_bg;
  List<Ref<Node>> m_qualitys;  // the crowns
  Ref<Sprite> m_selectedPic;
  Ref<TaskUI_103_UIMgr> m_camptaskUIMgr;
  Ref<Node> m_updateEffect;
  Ref<Node> m_selectedEffect;
  bool needFace = true;  // the highlight fades in

  int index = 0;  // in the order the cards were made
  int dynamicId = 0;
  int quality = 0;

  static constexpr std::array<const char*, 3> qualityBgs = {"zhenyrw_landk1", "zhenyrw_zidk1", "zhenyrw_jindk1"};

 private:
  void OnDestroyed() override;

  Ref<TimeUnit> _picShowTimer;
  float showTime = 0.05f;
  float curTime = 0;
};

}  // namespace kelm
