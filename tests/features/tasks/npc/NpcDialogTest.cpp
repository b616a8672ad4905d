// The NPC window from the player's side: lines paged by their speakers, the skip, the NPC's list, and the question
// panel; and the rules beneath it that need no window.
#include <gmock/gmock.h>

#include <set>
#include <tuple>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/quests/NpcDlgMsg.h"
#include "config/quests/TaskDataConfig.h"
#include "config/quests/TaskMsg.h"
#include "config/tables/Link.h"
#include "config/tables/Msg.h"
#include "config/tables/Npc.h"
#include "engine/model/Model.h"
#include "engine/platform/Screen.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/toolkit/InterfaceCamera.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/InputManager.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/activities/events/WorldBossNpcDlgUI.h"
#include "features/camp/CampMgr.h"
#include "features/camp/windows/CampChallengeDlgUI.h"
#include "features/camp/windows/CampChangeDlgUI.h"
#include "features/guides/NewGuideManager.h"
#include "features/guild/GuildActivity.h"
#include "features/guild/escort/windows/EscortDlgUI.h"
#include "features/instances/rooms/RoomMgr.h"
#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/social/marry/MarryDlgUI.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/TaskNet.h"
#include "features/tasks/categories/TaskDynamicByType.h"
#include "features/tasks/npc/NPCMultData.h"
#include "features/tasks/npc/NpcBubble.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/npc/NpcMultiFunction.h"
#include "features/tasks/tracker/ExileMgr.h"
#include "features/tasks/tracker/MainTrackerMgr.h"
#include "features/tasks/windows/NPCdlgUI.h"
#include "features/tasks/windows/UIunionTaskMgr.h"
#include "features/tasks/windows/npc/NpcDlgDataItem.h"
#include "features/tasks/windows/npc/NpcMultDlg.h"
#include "features/team/UITeamMgr.h"
#include "features/trade/TradeRoadMgr.h"
#include "features/trade/windows/NpcTradeRoadDlgUI.h"
#include "login/LogicProcessor.h"
#include "protocol/Activities.h"
#include "protocol/Arena.h"
#include "protocol/Attributes.h"
#include "protocol/Missions.h"
#include "resources/ResMgr.h"
#include "sandbox/server/SandboxTasks.h"
#include "sandbox/server/SandboxWorld.h"
#include "tests/support/Errors.h"
#include "tests/support/Gestures.h"
#include "tests/support/InWorld.h"
#include "tests/support/Layout.h"
#include "tests/support/Resources.h"
#include "tests/support/TalkLines.h"
#include "tests/support/TaskConditions.h"
#include "tests/support/WindowSweep.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIStack.h"
#include "ui/framework/models/UIModelItemUI.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/richtext/RichText.h"
#include "ui/widgets/views/sp2dUIGridView.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/Property.h"
#include "world/presentation/model/BodyColours.h"
#include "world/presentation/screen/ae_vdepthfield.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kEdda = 140100004;
constexpr int kFinn = 140100006;
constexpr int kMatchmaker = 240170038;
constexpr int kRoomKeeper = 240150136;
constexpr int kYsolde = 240189901;

// A scripted talk, which needs no task.
void Talk(List<Ptr<TaskMsg>> lines) {
  NpcLogic& talk = NpcLogic::Inst();
  talk.effectTalk = std::move(lines);
  talk.SetDlgTypeMaster(enumNPCdlgType::effectTalk, true);
}

class NpcDialog : public InWorld {
 protected:
  Ref<NPCdlgUI> Window() { return player.Window<NPCdlgUI>(WinID::NPC); }
  // The player in that guild and in a team with one mate, who stands by as another player.
  static Ref<Actor> JoinAGuildAndATeamWithAMate(uint32_t guild, uint64_t mateId) {
    const Ptr<PlayerProperty> self = GameData::playerProperty();
    self->set_unionID(guild);
    UITeamMgr& team = UITeamMgr::Inst();
    team.isHaveTeam = true;
    for (const uint64_t id : {self->id, mateId}) {
      const auto member = New<InstanceCharInfoItem>();
      member->cid = id;
      team.TeamInfoLib()->AddItem(member);
    }
    return ActorMgr::Inst().CreatActor(mateId, enumSceneSpriteType::REMOTEPLAYER);
  }
  // The first opening waits for the panels' templates.
  void Talk(List<Ptr<TaskMsg>> lines) {
    kelm::Talk(std::move(lines));
    Await("the panels of the NPC window", [&] {
      const Ref<NPCdlgUI> window = Window();
      return window && window->loadRoot->ChildCount() == static_cast<int>(NPCdlgUI::loader_list.size());
    });
  }
  bool SkipShown() { return Window()->m_skipButton->IsActiveInHierarchy(); }
  // Which way the figure of the one speaker shown turns, in degrees about the upright.
  static float FigureFacing() {
    for (int slot = 0; slot < UIModelToTextureMgr::kSlotCount; ++slot) {
      const Ref<UIModelItemUI> view = UIModelToTextureMgr::Inst().GetModelItemUIByIndex(slot);
      if (view && view->IsActiveSelf() && view->modelParent && view->modelParent->ChildCount() > 0) {
        const float y = view->modelParent->Children()[0]->LocalEuler().y;
        return y < 0 ? y + 360 : y;
      }
    }
    return -1;
  }
  // How strongly the blur of the picture's top and bottom shows: 0 when it is off.
  static float BlurShown() {
    const Ref<ae_vdepthfield> blur = CameraEffect::get<ae_vdepthfield>();
    return blur && blur->IsEnabled() ? blur->Strength() : 0;
  }
  Ref<Actor> Npc(int configId) {
    for (const Ref<Actor>& npc : ActorMgr::Inst().GetActorList(enumSceneSpriteType::NPC)) {
      if (npc->GetProperty()->configId == configId) return npc;
    }
    return nullptr;
  }
};

SWEEP_WINDOW(NPC) {
  Talk({Line(kEdda, "The vale road is safe by day."), Line(0, "Then I will go by day.")});
  return nullptr;
}

// The colours of a figure's body, as its mesh has them.
std::set<std::tuple<int, int, int>> ColoursOf(const Node& figure) {
  std::set<std::tuple<int, int, int>> colours;
  const Ref<SkinnedMeshRenderer> body = figure.GetComponentInChildren<SkinnedMeshRenderer>(Inactive::Include);
  if (!body || !body->GetMesh()) return colours;
  for (const Vertex& vertex : body->GetMesh()->Vertices())
    colours.emplace(vertex.color.r, vertex.color.g, vertex.color.b);
  return colours;
}

// Edda and Hale share a figure, and each wears clothes of their own: in the town, and as the talk window shows them,
// whether the one talked to is at hand or only named by a line, and one after the other. The skin, and the bones that
// move the body, stay the model's; a creature of that figure, named next, wears the model's own clothes.
TEST_F(NpcDialog, PeopleWhoShareAFigureWearClothesOfTheirOwnInTheTownAndInTheTalk) {
  constexpr int kHale = 240150101;
  constexpr int kGuildSoldier = 150110103;
  const Ref<Actor> edda = Npc(kEdda);
  const Ref<Actor> hale = Npc(kHale);
  ASSERT_TRUE(edda && hale);
  ASSERT_EQ(edda->GetProperty()->resBody, hale->GetProperty()->resBody);
  ASSERT_TRUE(RunUntil([&] { return edda->loadGameObject() && hale->loadGameObject(); }));
  const auto eddas = ColoursOf(*edda->loadGameObject());
  const auto hales = ColoursOf(*hale->loadGameObject());
  const auto models = ColoursOf(*Assets::Load<Model>(edda->GetProperty()->resBody)->Instantiate());
  EXPECT_NE(eddas, hales);
  EXPECT_NE(eddas, models);
  constexpr std::tuple kSkin{240, 195, 160};
  ASSERT_TRUE(models.contains(kSkin));
  EXPECT_TRUE(eddas.contains(kSkin) && hales.contains(kSkin)) << "the skin stays";
  EXPECT_TRUE(std::ranges::any_of(BodyColours::Clothes(), [&](Color32 cloth) {
    return eddas.contains({cloth.r, cloth.g, cloth.b}) && !models.contains({cloth.r, cloth.g, cloth.b});
  })) << "the brightest of the new clothes is one of the eight as it stands";
  const Ref<SkinnedMeshRenderer> body = edda->loadGameObject()->GetComponentInChildren<SkinnedMeshRenderer>();
  EXPECT_EQ(body->GetMesh()->Skin().size(), body->GetMesh()->Vertices().size())
      << "the body still moves with its bones";
  const auto shown = [] {
    for (int slot = 0; slot < UIModelToTextureMgr::kSlotCount; ++slot) {
      const Ref<UIModelItemUI> view = UIModelToTextureMgr::Inst().GetModelItemUIByIndex(slot);
      if (view && view->IsActiveSelf() && view->modelParent && view->modelParent->ChildCount() > 0) {
        return ColoursOf(*view->modelParent->Children()[0]);
      }
    }
    return std::set<std::tuple<int, int, int>>{};
  };
  Talk({Line(kEdda, "The vale road is safe by day."), Line(kHale, "By day."), Line(kGuildSoldier, "Halt.")});
  ASSERT_TRUE(RunUntil([&] { return !shown().empty(); }));
  EXPECT_EQ(shown(), eddas) << "named by a line";
  player.Tap("Bar");
  EXPECT_TRUE(RunUntil([&] { return shown() == hales; })) << "the next speaker, of the same figure";
  player.Tap("Bar");
  EXPECT_TRUE(RunUntil([&] { return shown() == models; })) << "a creature of that figure";
  player.Close(WinID::NPC);
  NpcLogic::Inst()._actor = edda;
  Talk({Line(kEdda, "Mind the wolves.")});
  ASSERT_TRUE(RunUntil([&] { return !shown().empty(); }));
  EXPECT_EQ(shown(), eddas) << "at hand";
}

TEST_F(NpcDialog, LinesArePagedOneTapAtATimeEachInItsSpeakersStrip) {
  Talk({Line(kEdda, "The vale road is safe by day."), Line(0, "Then I will go by day."),
        Line(kFinn, "Mind the wolves."), Line(150100001, "The boar snorts.")});
  ASSERT_TRUE(player.Shows(WinID::NPC));
  EXPECT_TRUE(player.Sees("The vale road is safe by day."));
  EXPECT_TRUE(player.Sees("Edda"));
  EXPECT_NEAR(FigureFacing(), 150, 0.5) << "the one talked to turns to the right";
  EXPECT_TRUE(SkipShown()) << "more than one line remains";
  EXPECT_TRUE(Window()->m_dlg_npc->GetNode()->FindInTree("More")->IsActiveSelf()) << "the mark of lines to page";

  player.Tap("Bar");
  EXPECT_TRUE(player.Sees("Then I will go by day."));
  EXPECT_TRUE(player.Sees(kRoleName)) << "the player speaks his own line";
  EXPECT_TRUE(Window()->m_dlg_player->GetNode()->IsActiveSelf());
  EXPECT_FALSE(Window()->m_dlg_npc->GetNode()->IsActiveSelf());
  EXPECT_NEAR(FigureFacing(), 210, 0.5) << "the player's own figure turns to the left";

  player.Tap("Bar");
  EXPECT_TRUE(player.Sees("Mind the wolves."));
  EXPECT_TRUE(player.Sees("Finn")) << "another NPC than the one selected speaks with its row's name";
  EXPECT_FALSE(Window()->m_dlg_player->GetNode()->IsActiveSelf());

  player.Tap("Bar");
  EXPECT_TRUE(player.Sees("The boar snorts."));
  EXPECT_TRUE(player.Sees("Wild Boar")) << "a monster speaks with its own name";
  EXPECT_FALSE(player.Sees("Finn"));
  EXPECT_FALSE(SkipShown()) << "the last line";

  // The bar never closes the window; the background does once the lines are over.
  player.Tap("Bar");
  player.Tap("Bar");
  EXPECT_TRUE(player.Shows(WinID::NPC));
  RunSeconds(0.7f);
  EXPECT_NEAR(BlurShown(), 1, 0.01) << "the world above and below the talk is blurred while it lasts";
  MainTrackerMgr::selectId(930010);
  player.Tap("Background");
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_EQ(MainTrackerMgr::selectId(), 0) << "the talk's end forgets the tracker's selection";
  RunSeconds(0.7f);
  EXPECT_EQ(BlurShown(), 0) << "and clear once it is over";
}

// Escape closes the talk as its close button does, whatever line it is at: a scripted talk, and the story's errand
// that the tracker's row walks to, which stays closed, with the walk over and the row no longer chosen.
TEST_F(NpcDialog, EscapeClosesTheTalkAsItsCloseButtonDoes) {
  const auto escape = [&](std::string_view talk) {
    ASSERT_TRUE(player.Shows(WinID::NPC)) << talk;
    player.Press(Key::Escape);
    RunSeconds(2);
    EXPECT_FALSE(player.Shows(WinID::NPC)) << talk;
    EXPECT_FALSE(UIStack::Inst().ContainUIState(WinID::NPC)) << talk;
    EXPECT_TRUE(player.Shows(WinID::Main)) << talk;
    EXPECT_FALSE(player.Sees("Quit")) << talk << ": no question whether to quit";
  };
  Talk({Line(kEdda, "The vale road is safe by day."), Line(0, "Then I will go by day.")});
  escape("scripted");
  player.Tap("A Word with Edda");
  Await("Edda's talk", [&] { return player.Shows(WinID::NPC) && player.Sees("Edda"); });
  escape("the story's errand");
  EXPECT_EQ(MainTrackerMgr::selectId(), 0);
}

// On a screen wider than the design the bar spans the screen, each speaker stands at the side that is hers, and the
// close button keeps to the corner, as they do at the design's size.
TEST_F(NpcDialog, OnAWideScreenTheTalkSpansItAndEachPartKeepsToItsSide) {
  constexpr float kNear = 200;
  Screen::Resize(1680, 720);
  RunFrames(2);
  Talk({Line(kEdda, "The vale road is safe by day."), Line(0, "Then I will go by day.")});
  ASSERT_TRUE(player.Sees("The vale road is safe by day."));
  const Rect screen = InterfaceCamera::ScreenExtents();
  const auto spans = [&](const NpcDlgDataItem& speaker) {
    const Rect bar = Drawn(*speaker.GetNode()->RequireChild("Bar"));
    return bar.x <= screen.x + 3 && bar.Max().x >= screen.Max().x - 3;
  };
  EXPECT_TRUE(spans(*Window()->m_dlg_npc));
  EXPECT_LT(Window()->m_dlg_npc->m_modelPicture->Position().x, screen.x + kNear) << "the one talked to, at the left";
  EXPECT_LT(Window()->m_dlg_npc->m_name->GetNode()->Position().x, screen.x + 2 * kNear) << "her name beside her";
  const Rect close = Drawn(*Window()->GetNode()->FindInTree("CloseEdge")->RequireChild("Close"));
  EXPECT_GT(close.Max().x, screen.Max().x - 60);
  EXPECT_GT(close.Max().y, screen.Max().y - 60);
  EXPECT_GT(Drawn(*Window()->m_skipButton).Max().x, screen.Max().x - kNear);
  player.Tap("Bar");
  ASSERT_TRUE(player.Sees("Then I will go by day."));
  EXPECT_TRUE(spans(*Window()->m_dlg_player));
  EXPECT_GT(Window()->m_dlg_player->m_modelPicture->Position().x, screen.Max().x - kNear) << "the player, at the right";
  EXPECT_THAT(player.PartsPastTheScreen(WinID::NPC), testing::IsEmpty());
  Screen::Resize(1280, 720);
}

// A line whose speaker is no NPC and no creature is the player's own: his name and his figure, turned as his own.
TEST_F(NpcDialog, ALineOfASpeakerNobodyKnowsIsThePlayersOwn) {
  Talk({Line(949999, "Who goes there?")});
  ASSERT_TRUE(player.Sees("Who goes there?"));
  EXPECT_EQ(Window()->m_dlg_npc->m_name->GetText(), kRoleName);
  EXPECT_NEAR(FigureFacing(), 210, 0.5) << "the player's own figure turns to the left";
}

// A line left empty for the NPC talked to is filled with one of its own bubble lines.
TEST_F(NpcDialog, AnEmptyLineOfTheNpcTalkedToSaysOneOfItsBubbleLines) {
  NpcLogic::Inst()._actor = Npc(kEdda);
  ASSERT_TRUE(NpcLogic::Inst()._actor);
  Talk({Line(kEdda, "")});
  ASSERT_TRUE(player.Shows(WinID::NPC));
  const auto edda = ConfigMgr::GetNpcNpcCfg(kEdda);
  ASSERT_TRUE(edda);
  EXPECT_TRUE(edda->chatDialog.Exists([&](const std::string& line) { return !line.empty() && player.Sees(line); }))
      << testing::PrintToString(player.Texts(WinID::NPC));
}

// In a talk with an NPC, a line of another speaker names that one, not the NPC talked to.
TEST_F(NpcDialog, InATalkWithAnNpcEachLineNamesItsOwnSpeaker) {
  NpcLogic::Inst()._actor = Npc(kEdda);
  ASSERT_TRUE(NpcLogic::Inst()._actor);
  Talk({Line(kEdda, "The vale road is safe by day."), Line(kFinn, "Mind the wolves.")});
  ASSERT_TRUE(player.Shows(WinID::NPC));
  EXPECT_EQ(Window()->m_dlg_npc->m_name->GetText(), "Edda");
  player.Tap("Bar");
  ASSERT_TRUE(player.Sees("Mind the wolves."));
  EXPECT_EQ(Window()->m_dlg_npc->m_name->GetText(), "Finn");
}

TEST_F(NpcDialog, SkipShowsTheLastLineAndItsEndWaitsForTheNextTap) {
  List<Ptr<TaskMsg>> lines;
  for (int i = 1; i <= 5; ++i) lines.Add(Line(kEdda, Format("Line {0} of the road.", i)));
  Talk(lines);
  player.Tap("Skip");
  EXPECT_TRUE(player.Sees("Line 5 of the road."));
  EXPECT_FALSE(SkipShown());
  // The first tap after the skip runs the end of the lines, which keeps the window; the next one may close it.
  player.Tap("Background");
  EXPECT_TRUE(player.Shows(WinID::NPC));
  player.Tap("Background");
  EXPECT_FALSE(player.Shows(WinID::NPC));
}

// A tap beside the talk closes it and lets the tracked task go, also while a guide runs that blocks no tap.
TEST_F(NpcDialog, ATapBesideTheTalkLetsTheTrackedTaskGoAlsoWhileAGuideRuns) {
  const Ptr<TaskItemData> story = TaskMgr::Inst().GetTask(910001);
  ASSERT_TRUE(story);
  for (const bool guide : {false, true}) {
    SCOPED_TRACE(guide ? "a guide runs" : "no guide");
    Talk({Line(kEdda, "A scripted line.")});
    Window()->BgTouch();  // the end of the lines, which keeps the window
    RunSeconds(0.7f);
    ASSERT_TRUE(player.Shows(WinID::NPC));
    PlayerAction::SetAutoTask(story, false);
    MainTrackerMgr::selectId(story->dynamicId);
    NewGuideManager::Instance().IsRun = guide;
    Window()->BgTouch();
    RunFrames();
    NewGuideManager::Instance().IsRun = false;
    EXPECT_FALSE(player.Shows(WinID::NPC));
    EXPECT_FALSE(PlayerAction::getTrackTask());
  }
}

TEST_F(NpcDialog, TapsDoNothingWhileAGuideBlocksThem) {
  Talk({Line(kEdda, "First."), Line(kEdda, "Second.")});
  const Ref<Node> blocker = Node::Create("quillonbraskBoxBlock");
  RunFrames();
  Window()->BgBarTouch();
  Window()->Finish();
  Window()->BgTouch();
  RunFrames();
  EXPECT_TRUE(player.Sees("First."));
  EXPECT_TRUE(player.Shows(WinID::NPC));
  blocker->Destroy();
  RunFrames();
  player.Tap("Bar");
  EXPECT_TRUE(player.Sees("Second."));
}

TEST_F(NpcDialog, WithNoKindOfDialogueTheWindowDoesNotStayOpen) {
  NpcLogic::Inst().SetDlgTypeMaster(enumNPCdlgType::none, false);
  player.Open(WinID::NPC);
  EXPECT_FALSE(player.Shows(WinID::NPC));
}

// A task's kind of dialogue with no task in the NPC's list is a slip of the caller: the window does not stay open.
TEST_F(NpcDialog, ATaskDialogueWithoutATaskDoesNotStayOpen) {
  Talk({Line(kEdda, "A scripted line.")});
  player.Close(WinID::NPC);
  NpcLogic::Inst().GetNPCmultData().Clear();
  NpcLogic::Inst().SetDlgTypeMaster(enumNPCdlgType::CanGet_dlg, true);
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_EQ(UIStack::Inst().TopUIState(), static_cast<int>(WinID::Main)) << "the main screen is back on top";
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("but data is none")));
}

TEST_F(NpcDialog, ATaskWithNothingToDoAtTheNpcClosesItsDialogue) {
  NpcLogic::Inst()._actor = Npc(kEdda);
  Talk({Line(kEdda, "A scripted line.")});
  ASSERT_TRUE(player.Shows(WinID::NPC));
  const auto hunt = New<TaskItemData>();
  const auto row = New<TaskDataConfig>();
  row->id = 930301;
  row->iscsv = true;
  hunt->config = row;
  hunt->dynamicId = row->id;
  hunt->status(enumTaskStatus::HasGet);
  const auto boars = MakeCondition(101, 150100001, 3);
  boars->data(hunt.Get());
  hunt->needConds.Add(boars);
  NpcLogic::Inst().execTaskItem(hunt, false);
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::NPC));
}

TEST_F(NpcDialog, TheMessageBoardIsForOneOpeningOnly) {
  Talk({Line(kEdda, "A scripted line.")});
  player.Close(WinID::NPC);
  NpcDlgMsg::inst.msg = "The board says: market day.";
  NpcDlgMsg::inst.name = "Notice";
  NpcDlgMsg::inst.configId = kEdda;
  NPCdlgUI::ShowMsg();
  EXPECT_TRUE(player.Sees("The board says: market day."));
  EXPECT_FALSE(Window()->m_dlg_npc->GetNode()->FindInTree("More")->IsActiveSelf()) << "a board has no lines to page";
  player.Close(WinID::NPC);
  player.Open(WinID::NPC);
  EXPECT_TRUE(player.Sees("A scripted line."));
}

TEST_F(NpcDialog, TheFunctionListShowsOneButtonPerEntryPlacedForAtMostFiveRows) {
  NpcLogic& talk = NpcLogic::Inst();
  talk._actor = Npc(kEdda);
  ASSERT_TRUE(talk._actor);
  for (int i = 1; i <= 7; ++i) {
    const auto link = New<LinkLinkConfig>();
    link->id = 540100000 + i;
    NPCMultData::add(talk.GetNPCmultData(), Format("Errand {0}", i), Any(link));
  }
  Talk({Line(kEdda, "Let me see what I have for you.")});
  player.Close(WinID::NPC);
  talk.SetDlgTypeMaster(enumNPCdlgType::mult, true);
  ASSERT_TRUE(player.Shows(WinID::NPC));
  EXPECT_TRUE(player.Sees("Errand 1"));
  EXPECT_FALSE(SkipShown()) << "a list has no lines to skip";
  EXPECT_FALSE(Window()->m_dlg_npc->GetNode()->FindInTree("More")->IsActiveSelf());
  const Ref<ItemContainer> list = Window()->m_mult->m_btnContainer;
  const Ref<sp2dUIGridView> grid = list->GetNode()->GetComponent<sp2dUIGridView>();
  EXPECT_FLOAT_EQ(list->GetNode()->LocalPosition().y, 5 * (static_cast<float>(grid->spacing) + grid->cellSize.y));

  // A function closes the window and follows its link.
  player.Tap("Errand 1");
  EXPECT_FALSE(player.Shows(WinID::NPC));
}

// The NPCs with a strip of their own: the dialogue shows that strip under the NPC's name, and none of the others, also
// after a talk to another of them.
TEST_F(NpcDialog, NpcsWithAStripOfTheirOwnShowItAndNoOther) {
  Talk({Line(kEdda, "A scripted line.")});
  player.Close(WinID::NPC);
  constexpr int kDawnAdministrator = 240150123;
  const int ownCamp = CampMgr::Inst().CampID();
  const auto joinCamp = [&](int camp) {
    SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, camp);
    server.Settle();
    player.Settle();
    CampMgr::Inst().SetCampID();  // as the next entry to the world reads it
  };
  joinCamp(1);
  ASSERT_EQ(CampMgr::Inst().CampID(), 1) << "the dawn";
  const Ref<NPCdlgUI> window = Window();
  const auto shown = [&] {
    std::vector<std::string> strips;
    const auto add = [&](const char* name, const auto& strip) {
      if (strip && strip->GetNode()->IsActiveInHierarchy()) strips.emplace_back(name);
    };
    add("marry", window->m_MarryDlgUI);
    add("challenge", window->m_CampChallengeDlg);
    add("change", window->m_CampChangeDlgUI);
    add("trade road", window->m_tradeRoadDlgUI);
    add("escort", window->m_escortDlgUI);
    add("world boss", window->m_worldBossNpcDlgUI);
    add("union", window->m_unionTask);
    add("list", window->m_mult);
    return strips;
  };
  struct Case {
    int npc;
    std::vector<std::string> strips;
  };
  const Case cases[] = {
      {kMatchmaker, {"marry"}},
      {CampMgr::kBrightNPCID, {"challenge"}},
      {kDawnAdministrator, {"change"}},
      {kEdda, {}},  // nothing but her words
      {TradeRoadMgr::kTaskNpcID, {"trade road"}},
      {kMatchmaker, {"marry"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.npc);
    NpcLogic::Inst().SelectedNpc(nullptr, true);
    player.Close(WinID::NPC);
    const Ref<Actor> npc = Npc(c.npc);
    ASSERT_TRUE(npc);
    NpcLogic::Inst().SelectedNpc(npc, true);
    player.Settle();
    ASSERT_TRUE(player.Shows(WinID::NPC));
    EXPECT_EQ(shown(), c.strips);
    EXPECT_TRUE(window->m_dlg_npc->GetNode()->IsActiveInHierarchy());
    EXPECT_TRUE(player.Sees(ConfigMgr::GetNpcNpcCfg(c.npc)->npcName)) << "the NPC's strip names it";
  }
  // The other camp's leader does not talk to the player.
  NpcLogic::Inst().SelectedNpc(nullptr, true);
  player.Close(WinID::NPC);
  NpcLogic::Inst().SelectedNpc(Npc(CampMgr::kDarkNPCID), true);
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_EQ(player.Alert(), ConfigMgr::GetMsgMsgCfg(100880)->content);
  joinCamp(ownCamp);
}

// A category's entry is offered at its NPC while the period's count is under the category's limit, and not once the
// limit is reached; a limit below nought is none.
TEST_F(NpcDialog, ACategorysEntryIsOfferedOnlyWhileItsCountIsUnderItsLimit) {
  constexpr int kHale = 240150101;
  Talk({Line(kEdda, "A scripted line.")});
  player.Close(WinID::NPC);
  const Ptr<TaskDynamicByType> loop = TaskMgr::Inst().dynamic.getDynamicType(enumTaskDynamic::Loop);
  ASSERT_TRUE(loop);
  const int heldMax = loop->max;
  const int heldCurrent = loop->current;
  const struct {
    int current, max;
    bool offered;
  } cases[] = {{0, 10, true}, {9, 10, true}, {10, 10, false}, {12, -1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Format("{0} of {1}", c.current, c.max));
    loop->current = c.current;
    loop->max = c.max;
    NpcLogic::Inst().SelectedNpc(nullptr, true);
    player.Close(WinID::NPC);
    NpcLogic::Inst().SelectedNpc(Npc(kHale), true);
    player.Settle();
    EXPECT_EQ(player.Shows(WinID::NPC) && player.Sees("Loop tasks"), c.offered);
  }
  // Tapped, the entry asks the server for a task of its kind at the NPC and says nothing more: the link's words of
  // refusal are for an entry that could ask nothing.
  const Row<LinkLinkConfig> entry = ConfigMgr::GetLinkLinkCfg(940100018);
  ASSERT_TRUE(entry);
  entry->rtnmsg = "Nothing for you today.";
  loop->current = 0;
  loop->max = 10;
  NpcLogic::Inst().SelectedNpc(nullptr, true);
  player.Close(WinID::NPC);
  NpcLogic::Inst().SelectedNpc(Npc(kHale), true);
  player.Settle();
  server.Mute<CGNpcAcceptMissionReq>();
  player.Tap("Loop tasks");
  const auto asked = server.Expect<CGNpcAcceptMissionReq>();
  EXPECT_EQ(asked.missiontype(), 101);
  EXPECT_EQ(asked.npcid(), static_cast<uint32_t>(kHale));
  EXPECT_NE(player.Alert(), "Nothing for you today.");
  // Opened from elsewhere once the limit is reached, the same link asks nothing and gives its words of refusal.
  loop->current = 10;
  EXPECT_FALSE(NpcMultiFunction::OpenLink(entry->id));
  player.Settle();
  EXPECT_EQ(player.Alert(), "Nothing for you today.");
  entry->rtnmsg.clear();
  TaskNet::id2Server0(-1);
  loop->max = heldMax;
  loop->current = heldCurrent;

  // The bounty keeper offers her board and her bounties when she serves every camp or the player's own.
  constexpr int kGreta = 240150170;
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  server.Settle();
  player.Settle();
  CampMgr::Inst().SetCampID();
  const Row<NpcNpcConfig> greta = ConfigMgr::GetNpcNpcCfg(kGreta);
  ASSERT_TRUE(greta);
  for (const int camp : {0, 1}) {
    SCOPED_TRACE(camp);
    greta->npcCamp = camp;
    NpcLogic::Inst().SelectedNpc(nullptr, true);
    player.Close(WinID::NPC);
    NpcLogic::Inst().SelectedNpc(Npc(kGreta), true);
    player.Settle();
    ASSERT_TRUE(player.Shows(WinID::NPC));
    EXPECT_TRUE(player.Sees("The bounty board"));
    EXPECT_TRUE(player.Sees("Bounties"));
  }
  greta->npcCamp = 0;
}

// A goblin of the guild's activity speaks its words to a player alone; a team's leader with a guild mate beside him
// gets the NPC's functions instead, to start the fight. A mate of another guild does not count.
TEST_F(NpcDialog, TheGoblinGivesATeamLeaderWithAGuildMateItsFunctions) {
  constexpr int kWithLinks = 140100002;  // an NPC with functions, made the goblin
  constexpr uint64_t kMate = 880001;
  constexpr uint32_t kGuild = 21;
  Talk({Line(kEdda, "A scripted line.")});
  player.Close(WinID::NPC);
  const Ref<Actor> npc = Npc(kWithLinks);
  ASSERT_TRUE(npc);
  ProtoBuf::ActivityNotifyNpcState notice;
  notice.set_state_type(1);
  ProtoBuf::ActNpcStateProto goblin;
  goblin.set_npc_cid(npc->GetActorId());
  goblin.set_act_type(6);
  goblin.set_state(1);
  goblin.set_left_sec(300);
  notice.mutable_state().info().Add(goblin);
  GuildActivity::Inst().OnActivityNotifyNpcState(notice);
  const Ref<Actor> mate = JoinAGuildAndATeamWithAMate(kGuild, kMate);
  const Ptr<PlayerProperty> self = GameData::playerProperty();
  UITeamMgr& team = UITeamMgr::Inst();
  const std::string function = NpcMultiFunction::Inst().Links(kWithLinks)[0]->desc;
  struct Case {
    const char* what;
    bool leads;
    uint32_t mateGuild;
    bool functions;
  };
  for (const Case& c : {Case{"the leader", true, kGuild, true}, Case{"a member", false, kGuild, false},
                        Case{"the leader of a mate of another guild", true, kGuild + 1, false}}) {
    SCOPED_TRACE(c.what);
    team.LeaderId = c.leads ? self->id : kMate;
    mate->GetProperty()->set_unionID(c.mateGuild);
    NpcLogic::Inst().SelectedNpc(nullptr, true);
    player.Close(WinID::NPC);
    NpcLogic::Inst().SelectedNpc(npc, true);
    player.Settle();
    ASSERT_TRUE(player.Shows(WinID::NPC));
    EXPECT_EQ(player.Sees(function), c.functions);
  }
  // Its words replace whatever the last talk left in the window.
  NpcLogic::Inst().SelectedNpc(nullptr, true);
  player.Close(WinID::NPC);
  Talk({Line(kEdda, "A scripted line."), Line(0, "Then I will go by day.")});
  player.Tap("Bar");
  ASSERT_TRUE(Window()->m_dlg_player->GetNode()->IsActiveSelf());
  player.Close(WinID::NPC);
  team.LeaderId = kMate;
  NpcLogic::Inst().SelectedNpc(nullptr, true);
  NpcLogic::Inst().SelectedNpc(npc, true);
  player.Settle();
  ASSERT_TRUE(player.Shows(WinID::NPC));
  EXPECT_FALSE(Window()->m_dlg_player->GetNode()->IsActiveSelf()) << "no strip of the player's";
  ActorMgr::Inst().RemoveActor(kMate);
  team.TeamInfoLib()->ClearAll();
  team.isHaveTeam = false;
  team.LeaderId = 0;
  self->set_unionID(0);
}

// A spirit of the guild's activity says the line of its state, from the NPC's chat texts; in any other state it asks
// its question. One of the second kind speaks only in state 2.
TEST_F(NpcDialog, ASpiritOfTheGuildsActivitySaysTheLineOfItsStateOrAsksItsQuestion) {
  constexpr int kSpirit = 140100002;  // an NPC of the town, made the spirit
  Talk({Line(kEdda, "A scripted line.")});
  player.Close(WinID::NPC);
  const Ref<Actor> npc = Npc(kSpirit);
  ASSERT_TRUE(npc);
  const Row<NpcNpcConfig> row = ConfigMgr::GetNpcNpcCfg(kSpirit);
  const List<std::string> chat = row->chatDialog;
  row->chatDialog = {"The spirit rests.", "The spirit is spent.", "The spirit stirs.", "The spirit's keeper nods."};
  struct Case {
    int kind, state;
    const char* says;  // nothing: it asks its question
  };
  const Case cases[] = {{1, 999, "The spirit rests."},
                        {1, 3, "The spirit is spent."},
                        {1, 2, "The spirit stirs."},
                        {2, 2, "The spirit's keeper nods."},
                        {1, 1, nullptr}};
  const auto talkIn = [&](int kind, int state) {
    ProtoBuf::ActivityNotifyNpcState notice;
    notice.set_state_type(1);
    ProtoBuf::ActNpcStateProto spirit;
    spirit.set_npc_cid(npc->GetActorId());
    spirit.set_act_type(7);
    spirit.set_npc_type(kind);
    spirit.set_state(state);
    spirit.set_question_id(9301);
    spirit.set_left_sec(300);
    notice.mutable_state().info().Add(spirit);
    GuildActivity::Inst().OnActivityNotifyNpcState(notice);
    NpcLogic::Inst().SelectedNpc(nullptr, true);
    NpcLogic::Inst().SelectedNpc(npc, true);
    player.Settle();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("kind {0}, state {1}", c.kind, c.state));
    talkIn(c.kind, c.state);
    ASSERT_TRUE(player.Shows(WinID::NPC));
    if (c.says) {
      EXPECT_TRUE(player.Sees(c.says));
      EXPECT_FALSE(player.Sees("What do wolves fear most?"));
    } else {
      EXPECT_TRUE(player.Sees("What do wolves fear most?")) << "question 9301";
      EXPECT_TRUE(player.Sees(". Fire")) << "an answer, under whichever letter the shuffle gave it";
    }
    player.Close(WinID::NPC);
    player.Settle();
  }
  // A row with fewer texts than the state's place has no line of its state: the window opens on one of the NPC's
  // own, as for any empty line.
  row->chatDialog = {"The spirit rests."};
  talkIn(2, 2);
  ASSERT_TRUE(player.Shows(WinID::NPC));
  EXPECT_EQ(Window()->m_dlg_npc->m_msg->GetText(), "The spirit rests.");
  player.Close(WinID::NPC);
  player.Settle();
  row->chatDialog = chat;
}

// An NPC of the guild's activity that offers its functions (the goblin to a team's leader with a guild mate, a spirit
// of the second kind out of its speaking state) says its first chat text above them each time; an NPC of another
// activity, or a spirit of another kind, says its bubble lines in turn.
TEST_F(NpcDialog, AGuildActivitysNpcAboveItsFunctionsSaysItsFirstChatText) {
  constexpr int kWithLinks = 140100002;
  constexpr uint64_t kMate = 880001;
  constexpr uint32_t kGuild = 21;
  Talk({Line(kEdda, "A scripted line.")});
  player.Close(WinID::NPC);
  const Ref<Actor> npc = Npc(kWithLinks);
  ASSERT_TRUE(npc);
  const Row<NpcNpcConfig> row = ConfigMgr::GetNpcNpcCfg(kWithLinks);
  const List<std::string> chat = row->chatDialog;
  row->chatDialog = {"The first.", "The second.", "The third."};
  const Ref<Actor> mate = JoinAGuildAndATeamWithAMate(kGuild, kMate);
  const Ptr<PlayerProperty> self = GameData::playerProperty();
  UITeamMgr& team = UITeamMgr::Inst();
  team.LeaderId = self->id;
  mate->GetProperty()->set_unionID(kGuild);
  const std::string function = NpcMultiFunction::Inst().Links(kWithLinks)[0]->desc;
  struct Case {
    uint32_t activity, kind, state;
    bool saysFirst;
  };
  const Case cases[] = {{6, 0, 1, true}, {7, 2, 1, true}, {7, 3, 1, false}, {5, 0, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("activity {0}, kind {1}", c.activity, c.kind));
    ProtoBuf::ActivityNotifyNpcState notice;
    notice.set_state_type(1);
    ProtoBuf::ActNpcStateProto state;
    state.set_npc_cid(npc->GetActorId());
    state.set_act_type(c.activity);
    state.set_npc_type(c.kind);
    state.set_state(c.state);
    state.set_left_sec(300);
    notice.mutable_state().info().Add(state);
    GuildActivity::Inst().OnActivityNotifyNpcState(notice);
    std::set<std::string> said;
    for (int talk = 0; talk < 3; ++talk) {
      NpcLogic::Inst().SelectedNpc(nullptr, true);
      NpcLogic::Inst().SelectedNpc(npc, true);
      player.Settle();
      ASSERT_TRUE(player.Shows(WinID::NPC));
      EXPECT_TRUE(player.Sees(function)) << "the functions are offered";
      said.insert(Window()->m_dlg_npc->m_msg->GetText());
      player.Close(WinID::NPC);
      player.Settle();
    }
    if (c.saysFirst) {
      EXPECT_THAT(said, testing::ElementsAre("The first."));
    } else {
      EXPECT_GT(said.size(), 1u) << "the bubble lines in turn";
    }
  }
  NpcLogic::Inst().SelectedNpc(nullptr, true);
  ActorMgr::Inst().RemoveActor(kMate);
  team.TeamInfoLib()->ClearAll();
  team.isHaveTeam = false;
  team.LeaderId = 0;
  self->set_unionID(0);
  row->chatDialog = chat;
}

// An NPC of the other camp will not talk: one who does not fight says so, one who fights says nothing, and neither
// opens the talk; an NPC of the player's own camp talks.
TEST_F(NpcDialog, AnNpcOfTheOtherCampWillNotTalk) {
  constexpr int kAurelian = 240150139, kMorwen = 240150140;  // of the dawn, of the dusk
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 1);
  server.Settle();
  CampMgr::Inst().SetCampID();
  Await("the camps' leaders", [&] { return Npc(kAurelian) && Npc(kMorwen); });
  const Row<NpcNpcConfig> dusk = ConfigMgr::GetNpcNpcCfg(kMorwen);
  ASSERT_TRUE(dusk);
  for (const auto& [fights, says] :
       {std::pair{1, ""}, std::pair{0, "They keep to their own camp, and will not talk to you."}}) {
    SCOPED_TRACE(fights);
    dusk->npcFightType = fights;
    NpcLogic::Inst().SelectedNpc(Npc(kMorwen), true);
    player.Settle();
    EXPECT_EQ(player.Alert(), says);
    EXPECT_FALSE(player.Shows(WinID::NPC));
    EXPECT_NE(NpcLogic::Inst().configId(), kMorwen);
    UIMgr::Inst().ExitAllAlert();
    player.Settle();
  }
  NpcLogic::Inst().SelectedNpc(Npc(kAurelian), true);
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::NPC));
  EXPECT_EQ(NpcLogic::Inst().configId(), kAurelian);
  player.Close(WinID::NPC);
  SandboxWorld::Of(server).SetPlayerAttribute(PlayerAttr::P_CAMP_ID, 0);
  server.Settle();
  CampMgr::Inst().SetCampID();
}

// Ysolde's union strip says what to do about the union's tasks, counts the day's, and offers one button. The cases
// run on the one strip in turn, as a player talking to her again would see it. The strip is hers alone, though the
// talk before ended on the player's own line.
TEST_F(NpcDialog, TheUnionStripSaysWhatToDoAboutTheUnionsTasksAndCountsTheDays) {
  NpcLogic::Inst()._actor = Npc(kYsolde);
  ASSERT_TRUE(NpcLogic::Inst()._actor);
  Talk({Line(kYsolde, "A scripted line."), Line(0, "I am listening.")});
  player.Tap("Bar");
  ASSERT_TRUE(Window()->m_dlg_player->GetNode()->IsActiveSelf());
  player.Close(WinID::NPC);
  NpcLogic::Inst().SetDlgTypeMaster(enumNPCdlgType::UnionTask, true);
  ASSERT_TRUE(player.Shows(WinID::NPC));
  EXPECT_FALSE(Window()->m_dlg_player->GetNode()->IsActiveSelf()) << "no strip of the player's";
  EXPECT_TRUE(Window()->m_dlg_npc->GetNode()->IsActiveSelf());
  player.Close(WinID::NPC);
  const auto unions = TaskMgr::Inst().dynamic.getDynamicType(enumTaskDynamic::Union);
  ASSERT_TRUE(unions);
  constexpr uint32_t kHeld = 5401;
  const auto hold = [&](bool held) {
    if (!held) {
      TaskMgr::pbRem(kHeld);
      return;
    }
    ProtoBuf::GCReceiveMissionNotify notice;
    ProtoBuf::CMissionTrack track;
    track.set_missionId(950401);
    track.set_dynamicid(kHeld);
    track.set_textid(95006);
    track.set_status(static_cast<uint32_t>(enumTaskStatus::HasGet));
    notice.receiveList().Add(track);
    server.Push(notice);
    player.Settle();
  };
  const auto offered = New<TaskItemData>();
  offered->config = New<TaskDataConfig>();
  offered->config->id = 930401;
  offered->config->type = 5;
  offered->dynamicId = 930401;
  offered->status(enumTaskStatus::CanGet);

  constexpr std::string_view kTake = "Ysolde has union work for you. Take a task from her list.";
  constexpr std::string_view kGo = "Go and finish the union task you took.";
  constexpr std::string_view kDone = "The union's tasks are done for today. Come back tomorrow.";
  struct Case {
    int current, max;
    bool held, offer;
    std::string_view says;
    bool ok;  // the OK button in place of Go
  };
  const Case cases[] = {
      {3, 3, false, false, kDone, true},  {1, 3, true, false, kGo, false},
      {3, 3, true, false, kTake, false},                                    // the last of the day still held
      {3, 3, false, false, kDone, true},  {0, 3, false, true, kGo, false},  // offered, not taken yet
      {2, 3, false, false, kTake, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("{0}/{1} held {2} offered {3}", c.current, c.max, c.held, c.offer));
    hold(c.held);
    unions->current = c.current;
    unions->max = c.max;
    if (c.offer) {
      TaskMgr::Inst().m_getcan.Add(offered);
    } else {
      TaskMgr::Inst().m_getcan.Remove(offered, false);
    }
    NpcLogic::Inst().SetDlgTypeMaster(enumNPCdlgType::UnionTask, true);
    ASSERT_TRUE(player.Shows(WinID::NPC));
    EXPECT_TRUE(player.Sees(c.says)) << testing::PrintToString(player.Texts(WinID::NPC));
    EXPECT_TRUE(player.Sees(Format("Union tasks today: {0}/{1}", c.current, c.max)));
    EXPECT_EQ(player.CanTap("UnionOK"), c.ok);
    EXPECT_EQ(player.CanTap("UnionGo"), !c.ok);
    EXPECT_EQ(Window()->GetNode()->FindInTree("UnionGo")->IsActiveSelf(), !c.ok)
        << "one button at a time, though they share a place";
    player.Close(WinID::NPC);
  }
  // In exile, the strip still finds the union task the player holds.
  hold(true);
  unions->current = 1;
  ExileMgr::Inst().isIn = true;
  NpcLogic::Inst().SetDlgTypeMaster(enumNPCdlgType::UnionTask, true);
  EXPECT_TRUE(player.Sees(kGo));
  ExileMgr::Inst().isIn = false;
  player.Close(WinID::NPC);
  hold(false);
  unions->current = 2;
  player.Open(WinID::NPC);
  player.Tap("UnionGo");
  EXPECT_FALSE(player.Shows(WinID::NPC)) << "either button ends the talk";
}

// An invitation to a room is answered by talking to the Room Keeper at the end of the walk to him: not by another NPC
// met on the way, and not by a later talk to him, which is an ordinary one.
TEST_F(NpcDialog, OnlyTheRoomKeeperAtTheEndOfTheWalkAnswersARoomInvitation) {
  NpcLogic& talk = NpcLogic::Inst();
  RoomMgr& rooms = RoomMgr::Inst();
  const List<int32_t> digits{4, 5, 6};
  rooms.BeginNavigationRoom(1103, 77, &digits);
  PlayerAction::Reset(true);
  server.ForgetRequests();

  talk.SelectedNpc(Npc(kEdda), true);
  player.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::Room_ReplyInviteReq>(), 0) << "Edda is not the Room Keeper";
  EXPECT_TRUE(rooms.isInAuto) << "the walk goes on";
  player.Close(WinID::NPC);

  talk.SelectedNpc(nullptr, true);
  talk.SelectedNpc(Npc(kRoomKeeper), true);
  player.Settle();
  const auto answer = server.Expect<ProtoBuf::Room_ReplyInviteReq>();
  EXPECT_EQ(answer.reply(), 1u);
  EXPECT_EQ(answer.dup_id(), 1103u);
  EXPECT_EQ(answer.room_id(), 77u);
  EXPECT_THAT(answer.pwd().View(), testing::ElementsAre(4, 5, 6));
  EXPECT_FALSE(player.Shows(WinID::NPC)) << "the answer is all he gives: no dialogue of his";
  player.Close(WinID::NPC);

  talk.SelectedNpc(nullptr, true);
  talk.SelectedNpc(Npc(kRoomKeeper), true);
  player.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::Room_ReplyInviteReq>(), 0) << "no walk is under way";
  EXPECT_TRUE(player.Shows(WinID::NPC)) << "his own dialogue";
  player.Close(WinID::NPC);

  // A walk broken off by a log-out goes with the role: the next talk to him answers no invitation.
  rooms.BeginNavigationRoom(1103, 77, &digits);
  rooms.Reset();
  PlayerAction::Reset(true);
  talk.SelectedNpc(nullptr, true);
  talk.SelectedNpc(Npc(kRoomKeeper), true);
  player.Settle();
  EXPECT_EQ(server.Unexpected<ProtoBuf::Room_ReplyInviteReq>(), 0) << "the walk went with the log-out";
}

// A map load removes every actor and a lost line every record; neither may leave the window unable to talk.
// The window loads its panels one after another from its first opening. A talk that needs a panel still on its way,
// as with the matchmaker tapped right after Edda's window closed, keeps the window open meanwhile: the screen on top
// of the stack is never a hidden one, and the panel fills the window when it comes.
TEST_F(NpcDialog, ATalkWhosePanelIsStillOnItsWayKeepsTheWindowOpen) {
  const auto select = [&](int configId) {
    const Ref<Actor> npc = Npc(configId);
    ASSERT_TRUE(npc) << configId;
    SandboxWorld::Of(server).CorrectPlayer(npc->GetPosition() + Vec3(1.5f, 0, 0));
    server.Settle();
    player.Settle();
    npc->Selected(true);
  };
  select(kEdda);
  Await("Edda's window", [&] { return player.Shows(WinID::NPC); });
  player.Close(WinID::NPC);
  ASSERT_LT(Window()->loadRoot->ChildCount(), static_cast<int>(NPCdlgUI::loader_list.size()))
      << "the matchmaker's panel comes last";

  select(kMatchmaker);
  Await("the matchmaker's talk", [&] { return UIStack::Inst().IsOnTop(WinID::NPC); });
  EXPECT_TRUE(Window()->GetNode()->IsActiveSelf());
  EXPECT_FALSE(Window()->m_dlg_npc->GetNode()->IsActiveSelf()) << "empty meanwhile: no strip of the NPC before";
  Await("the matchmaker's panel",
        [&] { return Window()->m_MarryDlgUI && Window()->m_MarryDlgUI->GetNode()->IsActiveInHierarchy(); });
  EXPECT_TRUE(player.Shows(WinID::NPC));
}

TEST_F(NpcDialog, TalkGoesOnAfterAMapChangeAndALostLine) {
  Talk({Line(kEdda, "Before the road.")});
  player.Close(WinID::NPC);
  SandboxWorld& world = SandboxWorld::Of(server);
  world.Transfer(100002, {36, 0, 61});
  Await("the vale", IsInWorld);
  EXPECT_FALSE(NpcLogic::Inst()._actor) << "the NPC of the town is gone";
  Talk({Line(kFinn, "Quiet now, the wolves are near.")});
  EXPECT_TRUE(player.Sees("Quiet now, the wolves are near."));
  player.Close(WinID::NPC);

  server.Peer()->Cut();
  LogicProcessor::Inst().ApplyPingServer();
  LetTimePass(3);
  for (int second = 0; second < 30 && !IsInWorld(); ++second) {
    LetTimePass(1);
    if (player.CanTap("OK")) player.Tap("OK");
  }
  ASSERT_TRUE(IsInWorld());
  for (const std::string& line : TakeErrors()) {
    EXPECT_THAT(line, testing::ContainsRegex("DisConnect with Server|socket send error")) << "only the lost line";
  }
  Talk({Line(kFinn, "Back again?")});
  EXPECT_TRUE(player.Sees("Back again?"));
}

// An NPC's talk that waits under another screen while its NPC goes (a lost line rebuilds the world's actors) does not
// come back for nobody when that screen closes.
TEST_F(NpcDialog, ATalkWhoseNpcIsGoneDoesNotComeBackFromUnderAnotherScreen) {
  constexpr int kMarta = 140100002;  // the grocer, with errands and directions
  TalkTo(kMarta);
  ASSERT_EQ(NpcLogic::Inst().enumDlgType(), enumNPCdlgType::mult);
  player.Open(WinID::AutoFightSet);
  ASSERT_FALSE(player.Shows(WinID::NPC)) << "under the other screen";
  ASSERT_TRUE(ActorMgr::Inst().RemoveActor(NpcLogic::Inst().actorId()));
  player.Close(WinID::AutoFightSet);
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_EQ(UIStack::Inst().TopUIState(), static_cast<int>(WinID::Main)) << "the main screen is back on top";
}

// The same for a task's talk: the story's errand at Edda, under another screen when she goes.
TEST_F(NpcDialog, ATaskTalkWhoseNpcIsGoneDoesNotComeBackFromUnderAnotherScreen) {
  TalkTo(kEdda);
  ASSERT_TRUE(player.Shows(WinID::NPC));
  ASSERT_NE(NpcLogic::Inst().enumDlgType(), enumNPCdlgType::mult) << "a task's talk";
  player.Open(WinID::AutoFightSet);
  ASSERT_TRUE(ActorMgr::Inst().RemoveActor(NpcLogic::Inst().actorId()));
  player.Close(WinID::AutoFightSet);
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_EQ(UIStack::Inst().TopUIState(), static_cast<int>(WinID::Main)) << "the main screen is back on top";
}

// A template that is asked for again, by the window or by anyone, answers every request: the window keeps one panel of
// each kind however often that happens between talks.
TEST_F(NpcDialog, ATemplateLoadedAgainAddsNoSecondPanel) {
  constexpr int kMarta = 140100002;
  TalkTo(kMarta);
  const Ref<NPCdlgUI> window = UIMgr::Inst().GetWin<NPCdlgUI>(WinID::NPC);
  const Ref<Node> panels = window->GetNode()->FindInTree("Panels");
  ASSERT_TRUE(panels);
  const int kinds = panels->ChildCount();
  ASSERT_GT(kinds, 0);
  for (int talk = 0; talk < 3; ++talk) {
    player.Close(WinID::NPC);
    ResMgr::Inst().Load(ABType::Prefab, std::string(NPCdlgUI::loader_list[0]), {window.Get(), &NPCdlgUI::loadResult},
                        false, true);
    TalkTo(kMarta);
    ASSERT_TRUE(player.Shows(WinID::NPC));
  }
  RunFrames(2);
  EXPECT_EQ(panels->ChildCount(), kinds);
}

// A speech bubble keeps its width and grows upwards with its line, from its least height, the line at its top.
TEST_F(NpcDialog, ASpeechBubbleGrowsWithItsLineFromItsLeastHeight) {
  const Ref<Node> bubble = As<Node>(LoadAndWait("UI/Prefab/Npc/bubble"));
  ASSERT_TRUE(bubble);
  const Ref<NpcBubble> words = bubble->GetComponent<NpcBubble>();
  words->SetData("Morning.");
  EXPECT_FLOAT_EQ(words->m_bg->Dimensions().y, 80) << "a short line keeps the least height";
  EXPECT_FLOAT_EQ(words->m_bg->Dimensions().x, 280);
  words->SetData("The vale road is safe by day, but after dark the wolves come down from the hills to the old mill.");
  const float text = words->m_talkContent->Size().y;
  ASSERT_GT(text + 50, 80) << "a long line";
  EXPECT_FLOAT_EQ(words->m_bg->Dimensions().y, text + 50);
  EXPECT_FLOAT_EQ(words->m_bg->Dimensions().x, 280);
  EXPECT_FLOAT_EQ(words->m_talkContent->GetNode()->LocalPosition().y, text + 40) << "the line at the top";
  bubble->Destroy();
}

// Rules without a window.

TEST(NpcBubbles, LinesAreSaidInTurnSkippingEmptyOnesWithOneTurnForAllNpcs) {
  NpcLogic logic;
  const auto three = New<NpcNpcConfig>();
  three->chatDialog = {"Morning.", "", "Fine weather."};
  three->chatAudio = {0, 0, 0};
  const auto other = New<NpcNpcConfig>();
  other->chatDialog = {"A", "B", "C"};
  other->chatAudio = {0, 0, 0};
  EXPECT_EQ(logic.bubbleOne(three), "Morning.");
  EXPECT_EQ(logic.bubbleOne(three), "Fine weather.");
  EXPECT_EQ(logic.bubbleOne(three), "Morning.");
  EXPECT_EQ(logic.bubbleOne(other), "B") << "another NPC takes the next turn of the same rotation";
  EXPECT_EQ(logic.bubbleOne(three), "Fine weather.");

  const auto silent = New<NpcNpcConfig>();
  silent->chatDialog = {"", "", ""};
  silent->chatAudio = {0, 0, 0};
  int index = -1;
  EXPECT_EQ(logic.bubbleOne(silent, index), "");
  EXPECT_EQ(index, 0);
  EXPECT_EQ(logic.bubbleOne(Row<NpcNpcConfig>()), "");
}

TEST(NpcEntries, TheSameEntryTwiceKeepsOneAndTakesTheNewCallback) {
  List<Ptr<NPCMultData>> list;
  const auto link = New<LinkLinkConfig>();
  int called = 0;
  const auto first = [&] { called = 1; };
  const auto second = [&] { called = 2; };
  EXPECT_TRUE(NPCMultData::add(list, "Shop", Any(link), Delegate<void()>(first)));
  EXPECT_FALSE(NPCMultData::add(list, "Shop", Any(link), Delegate<void()>(second)));
  EXPECT_TRUE(NPCMultData::add(list, "Shop", Any(New<LinkLinkConfig>()))) << "another row is another entry";
  ASSERT_EQ(list.Count(), 2);
  list[0]->callback();
  EXPECT_EQ(called, 2);
  EXPECT_EQ(list[0]->link(), Row<LinkLinkConfig>(link));
  EXPECT_FALSE(list[0]->task());
}

}  // namespace
// Once her tasks are handed in Edda has nothing to offer: speaking to her again opens no window, and she says one of
// her lines over her head instead.
TEST_F(NpcDialog, AnNpcWithNothingLeftToOfferSaysALineOverHerHead) {
  const Ref<Actor> edda = Npc(kEdda);
  ASSERT_TRUE(edda);
  const auto said = [] {
    for (const Ref<NpcBubble>& bubble : Scene::FindComponents<NpcBubble>()) {
      if (bubble->GetNode()->IsActiveInHierarchy()) return bubble->m_talkContent->GetText();
    }
    return std::string();
  };
  // Her first task: heard, then handed in, each a talk paged to its end.
  for (int talk = 0; talk < 2; ++talk) {
    NpcLogic::Inst().SelectedNpc(edda, true);
    Await("her talk", [&] { return player.Shows(WinID::NPC); });
    for (int tap = 0; tap < 12 && player.Shows(WinID::NPC); ++tap) {
      player.Tap("Bar");
      RunSeconds(0.6f);
    }
    ASSERT_FALSE(player.Shows(WinID::NPC));
    server.Settle();
    player.Settle();
  }
  ASSERT_TRUE(TaskMgr::Inst().getNPCTask(kEdda).IsEmpty());
  ASSERT_EQ(said(), "");
  NpcLogic::Inst().SelectedNpc(edda, true);
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::NPC));
  EXPECT_TRUE(RunUntil([&] { return !said().empty(); }, 1));
  EXPECT_THAT(ConfigMgr::GetNpcNpcCfg(kEdda)->chatDialog, testing::Contains(said()));
}

// The tap that ends a talk ends it and nothing more: the second tap of a double tap on the bar, which would land on
// the chat strip under it once the talk has gone, comes to nothing; a tap there a moment later opens the chat.
TEST_F(NpcDialog, TheTapThatEndsATalkDoesNotFallThroughToTheMainScreen) {
  const Ref<Node> strip = Scene::FindNode("UIMain")->FindInTree("Chat")->FindInTree("Open");
  ASSERT_TRUE(strip);
  const Vec2 point = ScreenPointOf(*strip);
  NpcLogic::Inst().SelectedNpc(Npc(kEdda), true);
  Await("her talk", [&] { return player.Shows(WinID::NPC); });
  const auto onBar = [&] {
    const Ref<Button> under = InputManager::ButtonAt(point);
    return under && under->GetNode()->Name() == "Bar";
  };
  ASSERT_TRUE(onBar()) << "the talk's bar lies over the chat strip";
  // Paged one tap at a time to the end of the task's lines, where the talk ends; then the double tap's second.
  for (int tap = 0; tap < 12 && player.Shows(WinID::NPC); ++tap) {
    RunSeconds(0.6f);
    TapAt(point);
    player.Settle();
  }
  ASSERT_FALSE(player.Shows(WinID::NPC));
  ASSERT_EQ(InputManager::ButtonAt(point), strip->GetComponent<Button>()) << "the chat strip is uncovered";
  TapAt(point);
  player.Settle();
  EXPECT_FALSE(player.Shows(WinID::Chat));
  RunSeconds(1);
  TapAt(point);
  player.Settle();
  EXPECT_TRUE(player.Shows(WinID::Chat));
}

}  // namespace kelm
