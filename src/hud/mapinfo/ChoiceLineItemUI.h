// A line of the line list: its name, its load and whether the player is on it. A press changes to it.
#pragma once

#include <string>

#include "base/DateTime.h"
#include "hud/mapinfo/LineChoiceItemParam.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class ChoiceLineUI;
class Sprite;
class sp2dUILabel;

class ChoiceLineItemUI : public BaseItem {
 public:
  // The seconds of the line's clock start here, in local time.
  static DateTime Epoch();
  // Whole seconds from the epoch to now.
  static int SecondsNow();

  void BindData(const Any& data) override;
  void ShowStateByPer(float p);
  void ClickEvent();

 private:
  Ref<ChoiceLineUI> m_LineUI;
  Ref<Node> m_PlayerIcon;
  Ref<sp2dUILabel> m_LineName;
  Ref<sp2dUILabel> m_StateName;
  Ref<Sprite> m_StateIcon;
  LineChoiceItemParam itemParam;
  int curLine = -1;
  int changeLineTime = 0;
  DateTime dateTime = Epoch();
  std::string normalIcon = "ditu_zhiyd";
  std::string busyIcon = "ditu_npcd";
  std::string hotIcon = "ditu_guaiwd";
  std::string limitIcon = "ditu_guaiwd";
};

}  // namespace kelm
