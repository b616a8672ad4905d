// The glory window: the player's achievements, fame rewards and titles, as three pages behind one row of tabs.
#pragma once

#include <array>

#include "base/List.h"
#include "ui/framework/IWin.h"

namespace kelm {

class AchievementUI;
class Sprite;
class ToggleGroup;

class UIGlory : public IWin {
 public:
  void Open(const Ptr<IWinParam>& param) override;
  void Close() override;
  bool Init() override;
  bool UnInit() override { return true; }

  // Shows the page of that index and nothing else.
  void OnSelect(int idx);
  void OnSelectIndex();
  void CloseUI();

  Ref<AchievementUI> achievement;
  Ref<ToggleGroup> group;
  Ref<Sprite> pageName;
  Ref<Node> famePage;
  Ref<Node> titlePage;
  List<Ref<Node>> pageItems;
  // The title sprite of each page.
  static constexpr std::array<const char*, 3> pageNames = {"chengjiu_chengjz", "shengwang_mingw_biaot",
                                                           "beibao_chenghbt"};
  int curIndex = 0;
};

}  // namespace kelm
