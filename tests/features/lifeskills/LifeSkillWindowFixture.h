// What the tests of the life-skill windows share: the window and its tabs, the texts of their parts, taps on cells,
// and goods from the sandbox's bag.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/windows/LifeSkillUI.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

class LifeSkillWindowTest : public InWorld {
 protected:
  static constexpr int kHerbalism = 1;
  static constexpr int kMining = 2;
  static constexpr int kCooking = 4;

  Ref<LifeSkillUI> Window() { return player.Window<LifeSkillUI>(WinID::LifeSkill); }
  void Give(uint32_t item, int count, bool bound = false) {
    BagRows::Stock(server, item, count, bound);
    player.Settle();
  }
  void Settle() {
    server.Settle();
    player.Settle();
  }
  // The text of a part, found from a node by its path.
  static std::string Text(const Ref<Node>& from, std::string_view path) {
    const Ref<Node> node = from->FindChild(path);
    if (!node) return "no " + std::string(path);
    const auto label = node->GetComponent<sp2dUILabel>();
    return label ? label->GetText() : "no label at " + std::string(path);
  }
  template <class T>
  static std::string Text(const Ref<T>& panel, std::string_view path) {
    return Text(panel->GetNode(), path);
  }
  void TapCell(const Ref<ItemContainer>& list, int index) {
    const Ref<BaseItem> cell = list->getBaseItem(index);
    ASSERT_TRUE(cell) << "no cell " << index;
    player.Tap(cell->GetNode());
    Settle();
  }
  void Tap(const Ref<Node>& from, std::string_view path) {
    const Ref<Node> node = from->FindChild(path);
    ASSERT_TRUE(node) << "no " << path;
    player.Tap(node);
    Settle();
  }

  LifeSkillMgr& skills = LifeSkillMgr::Inst();
};

}  // namespace kelm
