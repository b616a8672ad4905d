/*
 * These tests drive the rename window from the player's side and the server's side. The fixture
 * stocks the bag with the item for each kind of rename, opens the window for type 0 (player) or
 * type 1 (guild), and presses its button. The earlier tests check what is refused locally, what
 * request goes out and how the window looks. The reply test then pushes a chain of server messages
 * through one session, where each stage builds on the names, guild ids and open window left by the
 * stage before.
 */
#include <gmock/gmock.h>

#include "core/events/GameEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/mail/rename/UIChangeName.h"
#include "features/trade/windows/WinMallParam.h"
#include "protocol/Combat.h"
#include "sandbox/server/SandboxBag.h"
#include "tests/support/InWorld.h"
#include "tests/support/WindowSweep.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/Property.h"
#include "world/presentation/plates/PlayerTopInfo.h"
#include "world/presentation/plates/sp2dTopInfo.h"

namespace kelm {
namespace {

using ProtoBuf::ChangeNameReq;
using ProtoBuf::ChangeNameRsp;
using testing::HasSubstr;
using NameType = ChangeNameReq::ChangeNameType;

constexpr uint32_t kRenameScroll = 8400001;
constexpr uint32_t kGuildCharter = 8400002;

class Rename : public InWorld {
 protected:
  // Both items are given, one of each, so either kind of rename can be paid for in whichever test
  // runs. Settling afterwards lets the gains reach the player before a window is opened.
  Rename() {
    for (const uint32_t id : {kRenameScroll, kGuildCharter}) {
      ProtoBuf::ItemProtoInfo item;
      item.set_item_id(id);
      item.set_item_num(1);
      SandboxBag::Of(server).Gain(server, item);
    }
    server.Settle();
  }
  // The type has to be in the parameter before the window opens, since that is how the window
  // learns which kind of rename it serves: 0 for the player, 1 for the guild.
  Ref<UIChangeName> OpenFor(int type) {
    const auto param = New<WinMallParam>();
    param->m_Type = type;
    player.Open(WinID::ChangeName, param);
    return player.Window<UIChangeName>(WinID::ChangeName);
  }
  // The message the rename gives, or "" when it sent the request.
  std::string Try(const Ref<UIChangeName>& window, const std::string& name) {
    window->Input->SetText(name);
    player.Tap("Rename");
    return player.Alert();
  }
};

TEST_F(Rename, NamesAreMeasuredAndCheckedBeforeTheyAreSent) {
  server.Mute<ChangeNameReq>();
  struct Case {
    int type;
    const char* name;
    const char* refusal;  // empty: sent
  };
  for (const Case& c : {
           Case{0, "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", ""},  // width 14
           Case{0, "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", "too long"},
           Case{0, "名字名字", "4 to 14"},  // an ideograph is masked in a name
           Case{0, "Ada Brook", "no spaces"},
           Case{0, "Ada.Brook", "no spaces"},
           Case{0, "abcd", ""},
           Case{0, "  ", "Write something"},
           Case{0, "badword", "not allowed"},
           Case{0, "bad", "4 to 14"},
           Case{0, "badwordbad", "not allowed"},
           Case{1, "\u00e9", "4 to 14"},  // two bytes
           Case{1, "\u00e9\u00e9", ""},
           Case{1, "abc", "4 to 14"},
           Case{1, "Oak hearts", "no spaces"},
           Case{1, "abcd", ""},
           Case{1, "xbadword", "not allowed"},
       }) {
    const Ref<UIChangeName> window = OpenFor(c.type);
    const std::string said = Try(window, c.name);
    if (*c.refusal == 0) {
      const auto sent = server.Expect<ChangeNameReq>();
      EXPECT_EQ(sent.name(), c.name);
      EXPECT_EQ(sent.type(), c.type == 0 ? NameType::ChangeNameType_Player : NameType::ChangeNameType_Clan);
      // The request carries the player's own id for both kinds, even when a guild is renamed.
      // Replies differ: for a guild they carry the guild's id.
      EXPECT_EQ(sent.cid(), GameData::playerProperty()->id);
    } else {
      EXPECT_THAT(said, HasSubstr(c.refusal)) << c.name;
    }
    // Closing here makes the next case open a new window with its own type rather than meet one
    // still showing.
    player.Close(WinID::ChangeName);
  }
}

// The window names what is renamed and shows the item that the rename takes.
TEST_F(Rename, EachKindShowsItsTitleAndTheItemItTakes) {
  struct Case {
    int type;
    const char* icon;
    bool guild;
  };
  for (const Case& c : {Case{0, "scroll_rename", false}, Case{1, "scroll_charter", true}}) {
    SCOPED_TRACE(c.icon);
    const Ref<UIChangeName> window = OpenFor(c.type);
    EXPECT_EQ(window->ItemIcon->SpriteName(), c.icon);
    EXPECT_FALSE(window->ItemIcon->IsGrey());
    EXPECT_EQ(window->LTitleGuild->GetNode()->IsActiveInHierarchy(), c.guild);
    EXPECT_EQ(window->LTitlePlayer->GetNode()->IsActiveInHierarchy(), !c.guild);
    player.Close(WinID::ChangeName);
  }
}

TEST_F(Rename, TheButtonsSitWithinTheWindow) {
  const Ref<UIChangeName> window = OpenFor(0);
  // Only the vertical extent is compared, in world space, so the check holds wherever the window
  // is placed.
  const Bounds frame = window->GetNode()->GetComponent<BoxCollider>()->WorldBounds();
  for (const Ref<Button>& button : {window->BCancel, window->BModify}) {
    const Bounds place = button->GetComponent<BoxCollider>()->WorldBounds();
    EXPECT_GE(place.Min().y, frame.Min().y) << button->GetNode()->Path();
    EXPECT_LE(place.Max().y, frame.Max().y) << button->GetNode()->Path();
  }
}

// The field keeps what was typed; the rename says what a name may hold.
TEST_F(Rename, TypingKeepsTheTextAndTheRenameStatesTheRule) {
  server.Mute<ChangeNameReq>();
  OpenFor(0);
  player.Type("NewName", "a.b cd");
  EXPECT_EQ(player.Window<UIChangeName>(WinID::ChangeName)->Input->GetText(), "a.b cd");
  player.Tap("Rename");
  // The text is six wide, within 4 to 14, so the dot and the space are what cause this refusal.
  EXPECT_EQ(player.Alert(), "A name has 4 to 14 letters or digits, and no spaces or marks such as . / [ ].");
  EXPECT_EQ(server.Unexpected<ChangeNameReq>(), 0);
}

// Cancel closes the window and sends nothing; the field is empty when it opens again.
TEST_F(Rename, CancelSendsNothingAndTheFieldStartsEmpty) {
  server.Mute<ChangeNameReq>();
  OpenFor(0);
  player.Type("NewName", "Newname");
  player.Tap("Cancel");
  EXPECT_FALSE(player.Shows(WinID::ChangeName));
  EXPECT_EQ(server.Unexpected<ChangeNameReq>(), 0);
  EXPECT_EQ(OpenFor(0)->Input->GetText(), "");
}

TEST_F(Rename, WithoutTheItemNothingIsSent) {
  // The window opens while the scroll is still held and loses it afterwards, so the item has to be
  // checked when the button is pressed, not just on opening.
  const Ref<UIChangeName> window = OpenFor(0);
  SandboxBag& bag = SandboxBag::Of(server);
  for (const auto& [place, stack] : bag.items) {
    if (stack.item_id() == kRenameScroll) {
      bag.Empty(server, place);
      // Leave the loop at once: emptying a place may change the container being walked, and place
      // and stack refer into it.
      break;
    }
  }
  server.Settle();
  Try(window, "Newname");
  // Expect throws when no such request has arrived, which is how the absence is shown here.
  EXPECT_ANY_THROW(server.Expect<ChangeNameReq>());
  EXPECT_TRUE(player.Shows(WinID::ChangeName));
}

TEST_F(Rename, TheReplyRenamesThePlayerAndClosesTheWindow) {
  OpenFor(0);
  int updates = 0;
  GameEvent::Inst().AddEventListener(enumGameEvent::Player_Info_Update, [&](const Any&) { ++updates; });
  ChangeNameRsp refused;
  refused.set_resutl(104);
  refused.set_type(NameType::ChangeNameType_Player);
  refused.set_name("Newname");
  refused.set_cid(GameData::playerProperty()->id);
  server.Push(refused);
  server.Settle();
  EXPECT_TRUE(player.Shows(WinID::ChangeName)) << "a refusal keeps the window";
  EXPECT_EQ(GameData::playerProperty()->name, kRoleName);

  // Only the result differs from the refused reply, so the changes below come from that field
  // alone.
  ChangeNameRsp done = refused;
  done.set_resutl(0);
  server.Push(done);
  server.Settle();
  EXPECT_EQ(GameData::playerProperty()->name, "Newname");
  EXPECT_THAT(GameData::player()->GetTopInfo()->view()->nameObj->GetText(), HasSubstr("Newname"))
      << "the name over the player's head";
  // The count spans both replies: the refusal raised no update and the success raised exactly one.
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(player.Shows(WinID::ChangeName));
  EXPECT_THAT(player.Alert(), HasSubstr("Done"));

  // Another guild's new name changes nothing of the player's.
  OpenFor(1);
  ChangeNameRsp guild;
  guild.set_type(NameType::ChangeNameType_Clan);
  guild.set_name("Other Guild");
  // This id matches neither the player nor his guild, so the window must stay open.
  guild.set_cid(987654);
  server.Push(guild);
  server.Settle();
  EXPECT_TRUE(player.Shows(WinID::ChangeName));

  // A guild's new name reaches the members in sight, and nobody else.
  const auto inSight = [](const char* name) -> Ref<Actor> {
    for (const Ref<Actor>& other : ActorMgr::Inst().GetActorList(enumSceneSpriteType::REMOTEPLAYER)) {
      if (other->GetProperty()->name == name) return other;
    }
    return nullptr;
  };
  // The other players may take a while to appear. The assertion also protects the lookups below,
  // which dereference the result without a null check.
  ASSERT_TRUE(RunUntil([&] { return inSight("Ada Brook") && inSight("Tomas Reed"); }));
  // Both properties are held by pointer because the stranger is renamed later, after which a
  // lookup by his old name would find nobody.
  const Ptr<Property> member = inSight("Ada Brook")->GetProperty();
  const Ptr<Property> stranger = inSight("Tomas Reed")->GetProperty();
  // The sandbox's people carry no guild ids; this one wears the id of the guild renamed.
  member->set_unionID(777);
  const std::string strangersGuild = stranger->unionName;
  // The same message is reused, so its type stays that of a guild and only the id and name change.
  guild.set_cid(member->unionID());
  guild.set_name("Riverguard");
  server.Push(guild);
  server.Settle();
  EXPECT_EQ(member->unionName, "Riverguard");
  EXPECT_EQ(stranger->unionName, strangersGuild);
  EXPECT_TRUE(player.Shows(WinID::ChangeName));

  // The player's own guild renamed: the window's work is done.
  GameData::playerProperty()->set_unionID(555);
  guild.set_cid(555);
  server.Push(guild);
  server.Settle();
  EXPECT_FALSE(player.Shows(WinID::ChangeName));

  // Another player renamed is renamed where he stands, and the player keeps his name.
  ChangeNameRsp other = done;
  other.set_cid(stranger->id);
  other.set_name("Tomas Newname");
  server.Push(other);
  server.Settle();
  EXPECT_EQ(stranger->name, "Tomas Newname");
  const Ref<Actor> renamed = inSight("Tomas Newname");
  ASSERT_TRUE(renamed);
  // The name plate is made visible first, and its view may still be null for a while, so the wait
  // checks for it before reading the text.
  renamed->GetTopInfo()->set_visible(true);
  EXPECT_TRUE(RunUntil([&] {
    const auto plate = renamed->GetTopInfo()->view();
    return plate && plate->nameObj->GetText().find("Tomas Newname") != std::string::npos;
  })) << "the name over his head";
  EXPECT_EQ(GameData::playerProperty()->name, "Newname");
}

// Supplies the parameter with which the window sweep opens this window, here as a player rename.
SWEEP_WINDOW(ChangeName) {
  const auto param = New<WinMallParam>();
  param->m_Type = 0;
  return param;
}

}  // namespace
}  // namespace kelm
