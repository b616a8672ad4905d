// The godship from the player's side: the character window from the main screen, both root gods raised (the first
// for gold alone, bringing essence for the rest), the god above them awakening, a god that is still held back, and
// the levels found again after logging in anew.
#include <gmock/gmock.h>

#include "features/bag/BagMgr.h"
#include "features/bag/sheet/BagUI.h"
#include "features/emblems/UIGodshipMgr.h"
#include "features/emblems/windows/UIGodship.h"
#include "protocol/Character.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/Pictures.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int kEssence = 180130001;

class GodshipTrip : public LoggingIn {
 protected:
  GodshipTrip() : LoggingIn(LoginScene::Skipped) {
    EnterWorld();
    server.ForgetRequests();
  }

  Ref<UIGodship> OpenFromTheMainScreen() {
    if (!player.Find("CharacterMenu")) player.Tap("Portrait");
    player.Tap("Attributes");
    player.Tap("Godship");
    RunFrames(2);
    return player.Window<BagUI>(WinID::Bag)->GetNode()->GetComponentInChildren<UIGodship>();
  }

  Ref<UIGodshipItem> Cell(const Ref<UIGodship>& panel, int id) {
    for (const auto& cell : panel->datas) {
      if (cell->id == id) return cell;
    }
    return nullptr;
  }

  void Raise(const Ref<UIGodship>& panel, int id) {
    player.Tap(Cell(panel, id)->GetNode()->FindChild("Press"));
    player.Tap("Raise");
    EXPECT_EQ(server.Expect<PlayerGodLevelReq>().godID(), static_cast<uint32_t>(id));
    server.Settle();
  }
};

JOURNEY(GodshipTrip, GodshipRootsRaisedAwakenTheGodAboveAndTheLevelsStay) {
  const OffScreen screen;
  auto panel = OpenFromTheMainScreen();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(Cell(panel, 201)->isLocked());

  Raise(panel, 101);
  LetTimePass(2);
  EXPECT_EQ(Cell(panel, 101)->level->GetText(), "1");
  Raise(panel, 102);
  LetTimePass(2.3f);
  EXPECT_THAT(player.Alert(), HasSubstr("A new god has awoken"));
  LetTimePass(1);
  EXPECT_FALSE(Cell(panel, 201)->isLocked());
  EXPECT_EQ(BagMgr::Inst().GetBagItemCount(kEssence), 11);

  // The god of the top rank still waits on the Storm Lord.
  player.Tap(Cell(panel, 301)->GetNode()->FindChild("Press"));
  player.Tap("Raise");
  EXPECT_THAT(player.Alert(), HasSubstr("Storm Lord must be raised first"));
  Raise(panel, 201);
  LetTimePass(3);
  EXPECT_FALSE(Cell(panel, 301)->isLocked());
  Photograph("journey-godship");

  EnterAgainAs(Role());
  panel = OpenFromTheMainScreen();
  EXPECT_EQ(Cell(panel, 101)->level->GetText(), "1");
  EXPECT_EQ(Cell(panel, 201)->level->GetText(), "1");
  EXPECT_FALSE(Cell(panel, 301)->isLocked());
}

}  // namespace
}  // namespace kelm
