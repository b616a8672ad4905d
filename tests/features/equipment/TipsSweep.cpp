// What the item, equipment, voucher and emblem tips are opened with in the window sweep, and each of them touched at
// every corner of screens of three shapes.
#include <gmock/gmock.h>

#include "base/Format.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/EquipSlotLibrary.h"
#include "protocol/Common.h"
#include "protocol/Records.h"
#include "tests/support/InWorld.h"
#include "tests/support/SampleTips.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/tips/BaseTipsUi.h"
#include "ui/framework/tips/TipsMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kStarSoul = 181501001;
constexpr int kSilk = 181501004;
constexpr int kEmblemLevel = 281500002;
constexpr int kEmberWardLevel2 = 283010112;  // a suit of three emblems, with a skill
constexpr int kExtraAttribute = 43;

Ptr<ItemOpParam> FromTheBag() {
  const auto operations = DefaultOperations();
  operations->bagOpen = true;
  return operations;
}

Ptr<BagCommonItem> StarSoul() {
  const auto star = MakeBagItem<BagCommonItem>(kStarSoul, 1, 91);
  ProtoBuf::ItemMarkPos place;
  place.set_map_id(100001);
  place.mutable_pos().set_x(12);
  place.mutable_pos().set_z(-3);
  star->mark_list = List<ProtoBuf::ItemMarkPos>{place};
  return star;
}

// The blade with an extra attribute, which the tip lists in a panel of its own.
Ptr<EquipItem> BladeWithAnExtra() {
  ProtoBuf::ItemProtoInfo record = BladeRecord(93);
  ProtoBuf::Attr extra;
  extra.set_AttrNum(kExtraAttribute);
  extra.set_Attrvalue(8);
  record.refineex().Add(extra);
  const auto piece = New<EquipItem>();
  piece->InitNetData(record);
  return piece;
}

}  // namespace

// The item and equipment tips are opened with their list of further actions dropped down.
SWEEP_WINDOW(ItemTips) {
  player.Open(WinID::ItemTips, TipOf(StarSoul(), DefaultOperations()));
  player.Tap("More");
  return nullptr;
}
SWEEP_WINDOW(EquiptTips) {
  player.Open(WinID::EquiptTips, TipOf(BladeWithAnExtra(), DefaultOperations()));
  player.Tap("More");
  return nullptr;
}
SWEEP_WINDOW(VoucherTips) { return TipOf(MakeBagItem<BagCommonItem>(kSilk, 1, 93), New<ItemOpParam>()); }
SWEEP_WINDOW(EmblemTips) { return TipOf(kEmberWardLevel2, Any()); }

namespace {

TEST_F(InWorld, EveryKindOfTipStaysOnTheScreenWhereverItIsTouched) {
  struct Kind {
    enumTipsType type;
    WinID window;
    Any item;
    Any operations;
  };
  const Kind kinds[] = {
      {enumTipsType::ItemTips, WinID::ItemTips, StarSoul(), DefaultOperations()},
      {enumTipsType::EquipTips, WinID::EquiptTips, SampleBlade(92), DefaultOperations()},
      // From the bag, beside the piece that the player wears.
      {enumTipsType::EquipTips, WinID::EquiptTips, SampleBlade(92), FromTheBag()},
      {enumTipsType::VoucherTips, WinID::VoucherTips, MakeBagItem<BagCommonItem>(kSilk, 1, 93), Any()},
      {enumTipsType::EmblemTips, WinID::EmblemTips, kEmblemLevel, Any()},
  };
  // A blade in the weapon's slot, for the tip of one in the bag to show beside it.
  const PlayerProperty& me = *GameData::playerProperty();
  me.equipLib->NewItemToEnd<EquipItem>()->InitNetData(BladeRecord(1), true, me.equipSlotLib);
  // As on a phone, whose screen keeps its shape; a desktop window would be brought back to 16:9.
  Application::SetPlatform(PlatformKind::Android);
  for (const glm::ivec2& size : {glm::ivec2(1280, 720), {1024, 768}, {1680, 720}, {854, 480}}) {
    Screen::Resize(size.x, size.y);
    RunFrames();
    const Rect screen = InterfaceCamera::ScreenExtents();
    const Vec2 corner = screen.Max() - 30.0f;
    for (const Kind& kind : kinds) {
      for (const Vec2& side : {Vec2(-1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(1, -1)}) {
        SCOPED_TRACE(Format("{0}x{1}, window {2}, side {3} {4}", size.x, size.y, kind.window, side.x, side.y));
        TipsMgr::Inst().ShowTips(kind.type, {corner * side, 0}, {40, 40, 0}, ETipsShowAlign::Auto, kind.item,
                                 kind.operations);
        player.Settle();
        RunFrames(2);
        // The whole window, with whatever it shows beside itself.
        const Ref<Node> window = UIMgr::Inst().GetWin<BaseTipsUi>(kind.window)->GetNode();
        const Bounds box = SubtreeBounds(*window).Transformed(window->WorldMatrix());
        EXPECT_TRUE(screen.Contains(box.Min()) && screen.Contains(box.Max()));
        if (side == Vec2(1, -1)) player.Shot(Format("tips/corner_{0}_{1}x{2}", kind.window, size.x, size.y));
        TipsMgr::Inst().Close();
        player.Settle();
      }
    }
  }
  Application::SetPlatform(PlatformKind::Desktop);
}

}  // namespace
}  // namespace kelm
