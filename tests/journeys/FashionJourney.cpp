// Fashion from the player's side: a fashion gained from its item, previewed and dressed on the appearance window's
// figure, its look chosen and seen on the player in the world, undressed again from the character window's fashion
// panel, and god clothes composed from chips and worn, which opens their look.
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/mounts/fashion/FashionData.h"
#include "features/mounts/fashion/windows/BagFashionPanel.h"
#include "features/mounts/fashion/windows/UIFashion.h"
#include "features/mounts/fashion/windows/UIModelPanel.h"
#include "features/mounts/surface/GodEquipPanel.h"
#include "features/mounts/surface/SurfacePanel.h"
#include "features/mounts/surface/UISurface.h"
#include "protocol/Bag.h"
#include "protocol/Enums.h"
#include "protocol/Forge.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/BagRows.h"
#include "tests/support/InWorld.h"
#include "tests/support/Journey.h"
#include "tests/support/Pictures.h"
#include "ui/framework/IWin.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/SToggleButton.h"
#include "ui/widgets/SToggleButtonGroup.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RemotePlayer.h"

namespace kelm {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

constexpr int kHuntersGarb = 7600204, kHuntersCoat = 7600115;
constexpr int kSilkScrap = 7610002, kDawnPlate = 7610201, kIronShard = 7610001, kDawnbringer = 7610101;
constexpr int kMilitiaSword = 190101001;
constexpr int kFashionLook = 2, kGodLook = 1;

Ptr<BagItem> Held(int itemId) { return BagMgr::Inst().GetBagItemFromID(itemId, ItemBindType::All); }

JOURNEY(InWorld, FashionGainedPreviewedDressedShownInTheWorldAndTakenOff) {
  const std::string ownBody = GameData::player()->GetProperty()->resBody;
  BagRows::Stock(server, kHuntersCoat, 1);
  BagMgr::Inst().RequestUse(Held(kHuntersCoat)->gid, 1);
  server.Settle();
  ASSERT_TRUE(FashionData::Instance().GetFashionInfo(kHuntersGarb));

  player.Tap("Portrait").Tap("Looks");
  server.Settle();
  // Nothing dressed: the fashion look of the clothes cannot be chosen yet.
  const auto window = player.Window<UISurface>(WinID::Surface);
  EXPECT_FALSE(window->PSurface->CTabs->Buttons[kFashionLook]->GetComponent<Button>()->IsClickable());
  player.Tap("Fashion");
  server.Settle();
  const auto page = window->FashionView;
  ASSERT_EQ(page->CurrentFashionId, static_cast<uint32_t>(kHuntersGarb));
  // The preview dresses the figure of the page, and the player too until the page closes.
  const auto figure = page->GetNode()->GetComponent<UIModelPanel>()->mPlayerOnUI;
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->GetProperty()->resBody, "Model/player/archer");
  EXPECT_TRUE(page->LTime->GetNode()->IsActiveSelf()) << "a timed fashion shows its time";
  EXPECT_THAT(page->LTime->GetText(), AnyOf(HasSubstr("7 d"), HasSubstr("6 d"))) << "the week that the item gives";
  RunSeconds(1);
  player.Shot("journey-fashion-preview");

  player.Tap("Dress");
  server.Settle();
  EXPECT_EQ(FashionData::CurDressC, static_cast<uint32_t>(kHuntersGarb));
  EXPECT_TRUE(player.Sees("Undress"));

  // The look page now lets the clothes show the fashion, which everybody sees.
  player.Tap("Looks");
  const auto looks = window->PSurface;
  ASSERT_TRUE(looks->CTabs->Buttons[kFashionLook]->GetComponent<Button>()->IsClickable());
  player.Tap(looks->CTabs->Buttons[kFashionLook]->GetNode());
  EXPECT_EQ(server.Expect<FacadeSelectReq>().equip_type(), kFashionLook);
  server.Settle();
  EXPECT_EQ(FashionData::CurDipC, static_cast<uint32_t>(kFashionLook));
  player.Close(WinID::Surface);
  player.Settle();
  if (player.Find("CharacterMenu")) player.Tap("CharacterMenu/Close");
  EXPECT_EQ(GameData::player()->GetProperty()->resBody, "Model/player/archer");
  RunSeconds(1);
  player.Shot("journey-fashion-in-the-world");

  // The character window's fashion tab lists it with its undress button; undressing brings the own clothes back.
  player.Open(WinID::Package);
  server.Settle();
  player.Tap("Fashion");
  player.Settle();
  Ref<BagFashionPanel> panel;
  for (const auto& found :
       UIMgr::Inst().GetWin(WinID::Package)->GetNode()->GetComponentsInChildren<BagFashionPanel>()) {
    panel = found;
  }
  ASSERT_TRUE(panel && panel->GetNode()->IsActiveInHierarchy());
  EXPECT_EQ(panel->CurrentFashionId, static_cast<uint32_t>(kHuntersGarb));
  RunSeconds(1);
  player.Shot("journey-fashion-character-window");
  player.Tap("Undress");
  server.Settle();
  player.Settle();
  EXPECT_EQ(FashionData::CurDressC, 0u);
  EXPECT_EQ(FashionData::CurDipC, 0u) << "the fashion look went with the fashion";
  EXPECT_EQ(GameData::player()->GetProperty()->resBody, ownBody);
}

JOURNEY(InWorld, FashionGodClothesComposedAndWornOpenTheirLook) {
  // A plain sword is worn; the clothes' look does not take it away.
  BagRows::Stock(server, kMilitiaSword, 1);
  BagMgr::Inst().RequestPlayerDress(Held(kMilitiaSword)->gid, ProtoBuf::EEquipPos::EEquipPos_weapon, 1);
  server.Settle();
  struct Piece {
    bool weapon;
    int chip, piece;
    ProtoBuf::EEquipPos position;
  };
  for (const Piece& p : {Piece{false, kSilkScrap, kDawnPlate, ProtoBuf::EEquipPos::EEquipPos_clothes},
                         Piece{true, kIronShard, kDawnbringer, ProtoBuf::EEquipPos::EEquipPos_weapon}}) {
    BagRows::Stock(server, p.chip, 3);
    FashionData::JumpGodEquipCompose(p.weapon);
    player.Settle();
    server.Settle();
    const auto window = player.Window<UISurface>(WinID::Surface);
    ASSERT_EQ(window->curIndex, 3);
    ASSERT_EQ(window->GodEquipView->curIndex, p.weapon ? 0 : 1);
    player.Tap("Compose");
    server.Settle();
    ASSERT_TRUE(Held(p.piece)) << p.piece;
    EXPECT_FALSE(window->GodEquipView->BCompose->IsClickable());

    BagMgr::Inst().RequestPlayerDress(Held(p.piece)->gid, p.position, 2);
    server.Settle();
    player.Tap("Looks");
    const auto tabs = p.weapon ? window->PSurface->WTabs : window->PSurface->CTabs;
    ASSERT_TRUE(tabs->Buttons[kGodLook]->GetComponent<Button>()->IsClickable());
    player.Tap(tabs->Buttons[kGodLook]->GetNode());
    server.Settle();
    EXPECT_EQ(p.weapon ? FashionData::CurDipW : FashionData::CurDipC, static_cast<uint32_t>(kGodLook));
    // Everybody sees the god piece on the player.
    const auto property = GameData::player()->GetProperty();
    EXPECT_EQ(p.weapon ? property->f_weapon.id : property->f_cloth.id, static_cast<uint32_t>(p.piece));
    if (!p.weapon) EXPECT_EQ(property->f_weapon.id, static_cast<uint32_t>(kMilitiaSword)) << "the sword stays";
    RunSeconds(1);
    player.Shot(p.weapon ? "journey-god-weapon-look" : "journey-god-look");
    player.Close(WinID::Surface);
    player.Settle();
  }
  // Taking the god weapon off puts its look back to the equipment.
  BagMgr::Inst().RequestEquipUndress(ProtoBuf::EEquipPos::EEquipPos_weapon, 2);
  server.Settle();
  player.Settle();
  EXPECT_EQ(FashionData::CurDipW, 0u);
  EXPECT_EQ(FashionData::CurDipC, static_cast<uint32_t>(kGodLook)) << "the clothes keep theirs";
  EXPECT_NE(GameData::player()->GetProperty()->f_weapon.id, static_cast<uint32_t>(kDawnbringer));
}

}  // namespace
}  // namespace kelm
