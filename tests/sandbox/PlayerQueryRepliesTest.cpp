// How the sandbox answers a player's question for someone's sheet.
#include "features/camp/CampMgr.h"
#include "features/social/query/QueryDataLibrary.h"
#include "features/social/query/QueryMgr.h"
#include "protocol/Attributes.h"
#include "protocol/Social.h"
#include "sandbox/server/SandboxCampState.h"
#include "sandbox/server/SandboxPeople.h"
#include "tests/support/InWorld.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr uint32_t kRoleSheet = QueryMgr::CQTE_ROLE_TYPE << 1;

class PlayerQueryReplies : public InWorld {
 protected:
  // The name on the sheet that the sandbox sends for the question, or nothing for a refusal.
  std::optional<std::string> Asked(uint64_t id, const std::string& name) {
    QueryMgr::Inst().RequestCharacterInfo(id, QueryMgr::CQTE_ROLE_TYPE, name);
    server.Expect<CWCharacterDetailReq>();
    server.Settle();
    player.Settle();
    const Ptr<QueryInfoItem> sheet = QueryMgr::Inst().QueryInfoLib()->GetItemByType(kRoleSheet);
    if (!sheet) return std::nullopt;
    return sheet->property->name;
  }
};

// A sheet is found by its id, and by the name alone only where no id is known; an id that the sandbox does not
// know is refused whatever name comes with it.
TEST_F(PlayerQueryReplies, ASheetIsFoundByItsIdOrByTheNameAloneWhereNoIdIsKnown) {
  constexpr uint64_t kNobody = 4242;
  const uint64_t lina = SandboxPeople::Of(server).Get("Lina Holt").id;
  const uint64_t self = Role().info.playerId();
  const struct {
    uint64_t id;
    std::string name;
    std::optional<std::string> shown;
  } cases[] = {
      {lina, "", "Lina Holt"},   {0, "Lina Holt", "Lina Holt"},        {self, "", kRoleName},
      {0, kRoleName, kRoleName}, {kNobody, "Lina Holt", std::nullopt}, {0, "Nobody Known", std::nullopt},
  };
  for (const auto& asked : cases) {
    EXPECT_EQ(Asked(asked.id, asked.name), asked.shown) << asked.id << " " << asked.name;
  }
}

// A member of a camp, its leader as well as one of the sandbox's people, shows on her sheet the office and peerage
// that the camp's lists give her; the role's own sheet shows hers.
TEST_F(PlayerQueryReplies, ACampMembersSheetShowsHerOfficeAndPeerage) {
  const SandboxCampState& camps = SandboxCampState::Of(server);
  const auto leader = camps.Member(0, "Morrigan Vex");
  ASSERT_TRUE(leader);
  const Ptr<SandboxPerson> inACamp = SandboxPeople::Of(server).All().Find([](const auto& p) { return p->camp != 0; });
  ASSERT_TRUE(inACamp);
  const auto person = camps.Member(inACamp->id, "");
  ASSERT_TRUE(person);
  Role().SetAttribute(PlayerAttr::P_OFFICIAL, static_cast<uint32_t>(leader->second.official));
  Role().SetAttribute(PlayerAttr::P_KNIGHT, static_cast<uint32_t>(leader->second.knight));
  const struct {
    uint64_t id;
    int office;
    int peerage;
  } cases[] = {
      {leader->second.id, leader->second.official, leader->second.knight},
      {inACamp->id, person->second.official, person->second.knight},
      {Role().info.playerId(), leader->second.official, leader->second.knight},
  };
  for (const auto& asked : cases) {
    SCOPED_TRACE(asked.id);
    ASSERT_TRUE(Asked(asked.id, ""));
    const Ptr<PlayerProperty> sheet = QueryMgr::Inst().QueryInfoLib()->GetItemByType(kRoleSheet)->property;
    EXPECT_EQ(sheet->GetAttr(PlayerAttr::P_OFFICIAL), static_cast<uint32_t>(asked.office));
    EXPECT_EQ(sheet->GetAttr(PlayerAttr::P_KNIGHT), static_cast<uint32_t>(asked.peerage));
  }
  EXPECT_EQ(CampMgr::Inst().GetOfficerName(leader->second.official), "Witch King");
  EXPECT_EQ(CampMgr::Inst().GetPeerageName(leader->second.knight), "Grand Duke");
}

}  // namespace
}  // namespace kelm
