// The list of the scene's lines beside the minimap. The lines and their loads are made up here: no server is asked,
// and a change of line only remembers the choice, with a pause of 30 seconds before the next.
#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"
#include "hud/mapinfo/LineChoiceItemParam.h"

namespace kelm {

class ItemContainer;

class ChoiceLineUI : public Component {
 public:
  static constexpr char kLineKey[] = "CurPlayerLine";
  static constexpr char kTimeKey[] = "ChangeLineTime";
  static constexpr int kLineCount = 3;

  void TestLineData();
  const List<LineChoiceItemParam>& Lines() const { return LineDatas; }

 private:
  void OnShown() override;

  Ref<ItemContainer> m_Container;
  List<LineChoiceItemParam> LineDatas;
};

}  // namespace kelm
