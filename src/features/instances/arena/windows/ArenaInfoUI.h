// The numbers of an arena card: rank, level, fight power, the free challenges left and the profession.
#pragma once

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace kelm {

class ArenaItem;
class Sprite;
class sp2dUILabel;

class ArenaInfoUI : public Component {
 public:
  static constexpr int kArenaNum = 130100053;  // constant: free challenges a day

  void BindData(const Ptr<ArenaItem>& card);
  static int DailyChallenges();

 private:
  Ref<sp2dUILabel> ranking;  // these three may be absent
  Ref<sp2dUILabel> remainNum;
  Ref<Sprite> vocation;
  Ref<sp2dUILabel> level;
  Ref<sp2dUILabel> fightforce;
};

}  // namespace kelm
