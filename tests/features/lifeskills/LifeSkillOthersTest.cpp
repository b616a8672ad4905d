// Another player's gathering as the server tells of it, and the heads-up badge of each gathering.
#include <gtest/gtest.h>

#include "features/lifeskills/LifeSkillMgr.h"
#include "protocol/World.h"
#include "tests/world/actors/StatesTest.h"
#include "ui/framework/effects/UIAutoEffectMgr.h"

namespace kelm {
namespace {

using enum enumActorState;

// One test hands notices straight to the manager's handler and reads the actor's state back; the
// other checks the conversion from gathering type to badge, which involves no actor.
class LifeSkillsOfOthers : public StatesTest {};

struct Gathering {
  int kind;
  enumActorState state;  // what the other player then does
};

TEST_F(LifeSkillsOfOthers, AnotherPlayerGathersAsTheServerSays) {
  const Ref<Actor> other = AddPlayer(RoleVocation::Warrior);
  // The order of the rows matters, since one actor goes through them all: kind 5 changes nothing,
  // so it expects the COLLECT that kind 4 has just set. Placed after kind 3, it would find FISH.
  for (const Gathering& gathering : {Gathering{1, COLLECT}, Gathering{0, IDLE}, Gathering{2, DIG}, Gathering{3, FISH},
                                     Gathering{4, COLLECT}, Gathering{5, COLLECT}}) {
    CollectData notice;
    notice.set_cid(other->GetActorId());
    notice.set_collect_type(static_cast<CollectData::Type>(gathering.kind));
    LifeSkillMgr::Inst().ActionNotify(notice);
    EXPECT_EQ(other->GetCurrentState(), gathering.state) << "a kind beyond the four leaves the last " << gathering.kind;
  }
  // One the scene does not hold is passed over.
  CollectData stranger;
  stranger.set_cid(other->GetActorId() + 1);
  // A kind other than the one that left COLLECT, so a notice applied to the wrong actor would show
  // as a changed state.
  stranger.set_collect_type(CollectData::Type::Mine);
  LifeSkillMgr::Inst().ActionNotify(stranger);
  EXPECT_EQ(other->GetCurrentState(), COLLECT);
}

TEST_F(LifeSkillsOfOthers, EachGatheringHasItsBadge) {
  using AutoType = UIAutoEffectMgr::AutoType;
  // 0 and 5 lie just outside the range 1 to 4, and both give None.
  const std::pair<int, AutoType> badges[] = {{1, AutoType::HerbGathering}, {2, AutoType::Mining},
                                             {3, AutoType::Fishing},       {4, AutoType::Flaying},
                                             {0, AutoType::None},          {5, AutoType::None}};
  for (const auto& [type, badge] : badges) {
    EXPECT_EQ(LifeSkillMgr::SkillTypeConvertAutoType(type), static_cast<int>(badge)) << type;
  }
}

}  // namespace
}  // namespace kelm
