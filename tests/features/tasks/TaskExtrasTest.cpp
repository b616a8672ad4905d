// The feedback of tasks on the main screen: the progress tips, the finish effect, the encounter's button and window,
// and the camera that closes in on an NPC.
#include <gmock/gmock.h>

#include <cmath>

#include "config/ConfigMgr.h"
#include "config/quests/TaskConfigTable.h"
#include "config/quests/TaskDataConfig.h"
#include "config/quests/TaskchapterConfig.h"
#include "config/tables/Audio.h"
#include "config/tables/Npc.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "engine/toolkit/text/TextMesh.h"
#include "features/bag/BagItem.h"
#include "features/tasks/TaskCanGet.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/TaskMgr.h"
#include "features/tasks/encounters/EncounterTaskBtnControl.h"
#include "features/tasks/encounters/TaskEncounter.h"
#include "features/tasks/kinds/TaskTypeInfo.h"
#include "features/tasks/npc/NpcCameraMgr.h"
#include "features/tasks/uintc.h"
#include "features/tasks/windows/TaskChangeTips.h"
#include "features/tasks/windows/TaskChangeTipsUI.h"
#include "features/tasks/windows/TaskStateEffectUIMgr.h"
#include "hud/panels/AutoEffectUI.h"
#include "protocol/Missions.h"
#include "protocol/ReturnCodes.h"
#include "protocol/Welfare.h"
#include "tests/support/InWorld.h"
#include "tests/support/TaskConditions.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/presentation/LayerStatic.h"
#include "world/presentation/audio/AudioMgr.h"
#include "world/scene/camera/SceneCameraMgr.h"
#include "world/scene/camera/SceneLookAction.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

using testing::ElementsAre;

// Drives the feedback of tasks in a running client: a test pushes a server message or calls a
// display class directly, lets frames pass, then reads labels, positions and opacity back from the
// scene. The displays are reached through singletons and the static
// EncounterTaskBtnControl::script, so their state outlives a single call, and steps within a test
// build on what earlier steps left. Encounters enter through Adventure() and end with an
// Adventure_AcceptRsp that carries no error. Time matters throughout: checks sit just before and
// just after a hold, fade or countdown is due to change.
class TaskExtras : public InWorld {
 protected:
  // The task manager reads the encounter rows when it starts.
  TaskExtras() {
    // Loaded first, so that the rows are in place when init() looks for encounters.
    ConfigMgr::Inst().Task.LoadAllComplete();
    TaskEncounter::Inst().init();
  }

  // Reads the visible labels in the order of the node tree, not the order the lines were added, so
  // a reused label shows its new text in its old place. Empty while the template has not loaded,
  // and hidden labels are left out.
  std::vector<std::string> TipLines() {
    std::vector<std::string> lines;
    const auto tips = TaskChangeTipsUI::Inst().script();
    if (!tips) return lines;
    for (const auto& text : tips->GetNode()->GetComponentsInChildren<TextMesh>()) {
      if (text->GetNode()->IsActiveInHierarchy()) lines.push_back(text->GetText());
    }
    return lines;
  }

  // An adventure that started `ago` seconds before now.
  void Adventure(uint32_t id, int ago, bool known) {
    // The start time is set back from the client's clock, so `ago` 290 means 290 seconds of the
    // encounter are already spent. `known` picks the message: Adventure_InfoRsp brings the button
    // up directly, while Adventure_UpdateRsp plays the arrival first.
    AdventureProto adventure;
    adventure.set_adventure_id(id);
    adventure.set_adventure_time(static_cast<int32_t>(GameData::Inst().CurTime()) - ago);
    if (known) {
      Adventure_InfoRsp reply;
      reply.mutable_info() = adventure;
      server.Push(reply);
    } else {
      Adventure_UpdateRsp reply;
      reply.mutable_update() = adventure;
      server.Push(reply);
    }
    player.Settle();
  }

  // Button() and Arrival() go through `script` without a check, so the control must already exist
  // on the main screen when they are called.
  static Ref<Node> Button() { return EncounterTaskBtnControl::script->m_btnUIItem->GetNode(); }
  static Ref<Node> Arrival() { return EncounterTaskBtnControl::script->m_triggerEffect; }

  std::string Countdown() {
    return Cast<sp2dUILabel>(player.Find("EncounterButton/Countdown")->GetComponent<sp2dUILabel>())->GetText();
  }
};

TEST_F(TaskExtras, ProgressTipsTakeThreeLabelsInTurnHoldTwoSecondsAndFade) {
  // Added before the template is there, so this line has to be kept until the load ends. The 2.5
  // seconds below outlast its hold and fade, which leaves the labels free for the four lines that
  // follow.
  TaskChangeTipsUI::addText("Kill Wild Boar:0/3");
  Await("the tips' template", [] { return bool(TaskChangeTipsUI::Inst().script()); });
  RunSeconds(2.5f);
  ASSERT_FALSE(TaskChangeTipsUI::Inst().visible) << "a line that waited for the template was shown, and went";
  // The four lines go to labels 1, 2, 3 and 1 again: 3/3 replaces 1/3 in the first label, although
  // 2/3 and the wolf's line are older than it.
  for (const char* line : {"Kill Wild Boar:1/3", "Kill Wild Boar:2/3", "Kill Grey Wolf:1/2", "Kill Wild Boar:3/3"}) {
    TaskChangeTipsUI::addText(line);
  }
  RunFrames(3);
  EXPECT_THAT(TipLines(), ElementsAre("Kill Wild Boar:3/3", "Kill Wild Boar:2/3", "Kill Grey Wolf:1/2"))
      << "the fourth line takes the first label";
  // Collects the opacity of the visible labels anew on each call, so the same check can be made
  // before and during the fade.
  const auto alphas = [] {
    std::vector<float> shown;
    for (const auto& text : TaskChangeTipsUI::Inst().script()->GetNode()->GetComponentsInChildren<TextMesh>()) {
      if (text->GetNode()->IsActiveInHierarchy()) shown.push_back(text->Alpha());
    }
    return shown;
  };
  // The three frames run above count towards the hold as well: with 1.9 seconds the lines are
  // still inside their two seconds, and the next 0.05 takes them past it. A changed frame count
  // above would shift both checks.
  RunSeconds(1.9f);
  EXPECT_EQ(TipLines().size(), 3u);
  EXPECT_THAT(alphas(), testing::Each(1.0f)) << "held at full strength";
  RunSeconds(0.05f);
  EXPECT_THAT(alphas(), testing::AllOf(testing::SizeIs(3), testing::Each(testing::Lt(1.0f)))) << "then faded";
  RunSeconds(0.25f);
  EXPECT_TRUE(TipLines().empty());
  EXPECT_FALSE(TaskChangeTipsUI::Inst().visible) << "the overlay hides with its last line";

  // Closing in the same frame as the adding must drop the line as well, or it would turn up on a
  // later frame.
  TaskChangeTipsUI::addText("Kill Wild Boar:1/3");
  TaskChangeTipsUI::TryClose();
  RunFrames(2);
  EXPECT_TRUE(TipLines().empty());
}

TEST_F(TaskExtras, TheFinishEffectFadesOverASecondAndStartsAgainWhenShownAgain) {
  AutoEffectUI::ShowTaskFinishEffect();
  RunFrames(3);
  const auto effect = UIMgr::Inst().GetWin<TaskStateEffectUIMgr>(WinID::TaskStateEffect);
  ASSERT_TRUE(effect);
  EXPECT_FLOAT_EQ(effect->opacity(), 1);
  // The opacity moves in steps a tenth of a second apart. After step n it is 1 - ((n - 1) / 10)²,
  // so step five gives 1 - 0.16 = 0.84 and step six 1 - 0.25 = 0.75. The tolerance accepts either,
  // as the frame rate decides which was reached, but not their neighbours 0.91 and 0.64.
  RunSeconds(0.55f);
  // Down the curve by the square of the time: 0.84 after five steps, 0.75 after six.
  EXPECT_NEAR(effect->opacity(), 0.8f, 0.06f);
  for (const Ref<Sprite>& sprite : effect->GetNode()->GetComponentsInChildren<Sprite>()) {
    EXPECT_FLOAT_EQ(sprite->Alpha(), effect->opacity()) << "the banner and its word fade together";
  }
  // Shown again in mid-fade, the same window object has to start over; `effect` is not fetched
  // again, so this also relies on the window being reused.
  AutoEffectUI::ShowTaskFinishEffect();
  RunFrames(2);
  EXPECT_FLOAT_EQ(effect->opacity(), 1) << "opened again, at full strength";
  // The count runs from the second showing: 0.9 seconds is short of the closing step, and 1.05 is
  // past it. Had the first showing's time carried over, the window would be gone at the first
  // check.
  RunSeconds(0.9f);
  EXPECT_TRUE(UIMgr::Inst().GetWinShow(WinID::TaskStateEffect));
  RunSeconds(0.15f);
  EXPECT_FALSE(UIMgr::Inst().GetWinShow(WinID::TaskStateEffect)) << "closed on the step after the tenth";
  player.Shot("task-finish-effect");
}

TEST_F(TaskExtras, NumbersOfTheCountdownAndTheCurve) {
  // Negative numbers give an empty text, and numbers below ten are padded to two digits.
  EXPECT_EQ(EncounterTaskBtnControl::NumString(-1), "");
  EXPECT_EQ(EncounterTaskBtnControl::NumString(0), "00");
  EXPECT_EQ(EncounterTaskBtnControl::NumString(9), "09");
  EXPECT_EQ(EncounterTaskBtnControl::NumString(10), "10");
  const Vec3 end{8, 4, 0};
  EXPECT_EQ(EncounterTaskBtnControl::CalculateBezierPoint(0, Vec3{0}, end / 2.0f, end / 2.0f, end), Vec3{0});
  EXPECT_EQ(EncounterTaskBtnControl::CalculateBezierPoint(1, Vec3{0}, end / 2.0f, end / 2.0f, end), end);
  // Both control points lie on the midpoint (4, 2, 0). At 0.5 the four points weigh 1/8, 3/8, 3/8
  // and 1/8, so x is (0 + 12 + 12 + 8) / 8 = 4 and y is 2, the midpoint itself.
  EXPECT_EQ(EncounterTaskBtnControl::CalculateBezierPoint(0.5f, Vec3{0}, end / 2.0f, end / 2.0f, end), end / 2.0f);
}

TEST_F(TaskExtras, AnAreaWithAnEncounterIsReportedOnlyWhileNoneRuns) {
  auto& encounters = TaskEncounter::Inst();
  encounters.init();
  EXPECT_TRUE(encounters.execType(1, 240100007, 0, 0)) << "the meadow's encounter row";
  EXPECT_FALSE(encounters.execType(2, 240100007, 0, 0)) << "no row leaves by an exit";
  EXPECT_FALSE(encounters.execType(11, 0, 0, 0));
  Adventure(9401, 10, true);
  EXPECT_FALSE(encounters.execType(1, 240100007, 0, 0)) << "one at a time";
  // An answer with an error code must not clear the running encounter; the one pushed below
  // without a code does.
  Adventure_AcceptRsp refused;
  refused.set_retcode(static_cast<int>(ERetCode::RET_LEVEL_LACK));
  server.Push(refused);
  player.Settle();
  EXPECT_EQ(player.Alert(), "Your level does not allow that.");
  EXPECT_FALSE(encounters.execType(1, 240100007, 0, 0)) << "a refused answer leaves it under way";
  server.Push(Adventure_AcceptRsp{});
  player.Settle();
  EXPECT_TRUE(encounters.execType(1, 240100007, 0, 0));
  // In seconds; the countdowns checked in the later tests start from this value.
  EXPECT_EQ(TaskEncounter::timeout(), 300);

  // The meadow's encounter opens chapter 9404: once that chapter is taken, the area reports nothing.
  TaskCanGet& chapters = TaskCanGet::Inst();
  List<uint32_t> taken = chapters.taken();
  // initFinish() takes the list in encoded form, so plain ids pass through uintc::encode first. It
  // replaces what was taken before instead of adding to it, which is why setTaken(taken) frees the
  // chapter again.
  const auto setTaken = [&](List<uint32_t> plain) {
    List<uint32_t> encoded;
    uintc::encode(plain, encoded);
    chapters.initFinish(encoded);
  };
  List<uint32_t> withTheMeadows = taken;
  withTheMeadows.Add(9404);
  setTaken(withTheMeadows);
  EXPECT_FALSE(encounters.execType(1, 240100007, 0, 0)) << "its chapter is taken";
  setTaken(taken);
  EXPECT_TRUE(encounters.execType(1, 240100007, 0, 0)) << "and free again";

  // A branch task of show type 6 holds encounters back while it is held; one of another show type does not.
  for (const int showType : {5, 6}) {
    TaskchapterConfig chapter;
    chapter.id = 91800 + showType;
    chapter.type = 2;
    chapter.showtype = showType;
    ConfigMgr::Inst().Task.taskChapter.Put(chapter);
    TaskDataConfig row;
    row.id = 918000 + showType;
    row.chapter = chapter.id;
    row.type = 2;
    row.showtype = showType;
    // The stored row is parsed here because it is added by hand, after the tables were loaded in
    // the constructor.
    ConfigMgr::Inst().Task.Put(row)->parseComplete();
    CMissionTrack held;
    held.set_missionId(static_cast<uint32_t>(row.id));
    held.set_dynamicid(static_cast<uint32_t>(row.id));
    held.set_status(static_cast<uint32_t>(enumTaskStatus::HasGet));
    // Handed straight to the task manager instead of pushed through the server, so the task is
    // held by the very next line and no frames need to run.
    TaskMgr::Inst().pbExec(held);
    EXPECT_EQ(encounters.execType(1, 240100007, 0, 0), showType != 6) << "show type " << showType;
  }
}

TEST_F(TaskExtras, AnEncounterArrivesCountsDownOpensItsWindowAndIsAnswered) {
  // The row must exist before the encounter comes, since the arrival looks its sound up by this
  // id. The resource name is also the name of the channel's node, by which `sounding` finds it.
  ConfigMgr::Inst().AudioUi.Put({.id = EncounterTaskBtnControl::kArrivalSound, .audioRes = "Audio/camp_dawn"});
  const auto sounding = [] {
    for (const Ref<AudioChannel>& channel : AudioMgr::Inst().group(AudioMgr::Type0_ui)._list) {
      if (channel && channel->GetNode()->Name() == "Audio/camp_dawn") return true;
    }
    return false;
  };
  // Taken before the message is pushed, as the expected countdown further down is reckoned from
  // this moment.
  const uint32_t start = GameData::Inst().CurTime();
  Adventure(9401, 0, false);
  EXPECT_TRUE(Arrival()->IsActiveInHierarchy()) << "the arrival";
  EXPECT_TRUE(RunUntil(sounding, 1)) << "and its sound";
  EXPECT_TRUE(player.Sees("Tap its sign by your portrait to hear more."));
  player.Shot("encounter-arrival");
  EXPECT_FALSE(Button()->IsActiveInHierarchy());
  // The sign stands in the middle of the screen at its full size, then flies to the button, shrinking as it goes.
  const Ref<Node> screen = player.Find("FirstLayer");
  EXPECT_NEAR(Arrival()->Position().x, screen->Position().x, 1) << "in the middle of the screen";
  EXPECT_NEAR(Arrival()->Position().y, screen->Position().y, 1);
  EXPECT_EQ(Arrival()->LocalScale(), Vec3{1});
  // The arrival's steps take a tick each, and the template's times keep it to a few seconds at any frame rate.
  RunSeconds(1);
  EXPECT_TRUE(Arrival()->IsActiveInHierarchy()) << "still on its way";
  // The sign is hidden by the time the button shows, so its place and scale are noted on each
  // frame while it is still active. What remains after the loop is the last point of the flight.
  Vec3 last = Arrival()->Position(), lastScale = Arrival()->LocalScale();
  // The limit of 2000 frames keeps an arrival that never finishes from hanging the test; the
  // assertion after the loop then fails instead.
  for (int frame = 0; frame < 2000 && !Button()->IsActiveInHierarchy(); ++frame) {
    if (Arrival()->IsActiveInHierarchy()) {
      last = Arrival()->Position();
      lastScale = Arrival()->LocalScale();
    }
    RunFrames(1);
  }
  ASSERT_TRUE(Button()->IsActiveInHierarchy());
  EXPECT_NEAR(last.x, Button()->Position().x, 2) << "it lands on the button";
  EXPECT_NEAR(last.y, Button()->Position().y, 2);
  EXPECT_NEAR(lastScale.x, 0.1f, 0.01f) << "at a tenth of its size";
  EXPECT_FALSE(Arrival()->IsActiveInHierarchy());
  RunSeconds(1.5f);
  // Five minutes from the start, with the arrival's times, shown a second lower.
  const EncounterTaskBtnControl& control = *EncounterTaskBtnControl::script;
  // Read from the control, so that other times in the template do not break the expected
  // countdown.
  const float arrival = control.m_EffectShowTime + control.m_EffectMoveTime;
  // Rounded up after taking off the second. With 0.94 for the arrival and 5 seconds gone, 300.94 -
  // 5 - 1 = 294.94 becomes 295, shown as 04:55.
  const int left =
      static_cast<int>(std::ceil(300 + arrival - static_cast<float>(GameData::Inst().CurTime() - start) - 1));
  const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  EXPECT_EQ(Countdown(), two(left / 60) + ":" + two(left % 60));

  // Experience and coins among the chapter's rewards show as the items that stand for them; other values do not.
  const auto chapter = ConfigMgr::Inst().Task.taskChapter.GetData(9404);
  ASSERT_TRUE(chapter);
  // Added before the button is tapped, so that they are there when the window fills its slots. Of
  // the three values, 106 and 115 bring an item each and 108 brings none.
  chapter->m_award.Add(MakeCondition(TaskTypeInfo::Task_value, 106, 500));
  chapter->m_award.Add(MakeCondition(TaskTypeInfo::Task_value, 115, 20));
  chapter->m_award.Add(MakeCondition(TaskTypeInfo::Task_value, 108, 300));
  player.Tap("EncounterButton");
  EXPECT_TRUE(player.Shows(WinID::EncounterTask));
  EXPECT_TRUE(player.Sees("Tracks in the Meadow"));
  EXPECT_TRUE(player.Sees("Someone has passed through Wolf Meadow in a hurry."));
  std::vector<int> rewards;
  for (const auto& slot : player.Find("UIEncounterTask/Rewards")->GetComponentsInChildren<BaseItemUi>()) {
    // A visible slot without an item is recorded as 0, so it fails the comparison below instead of
    // going unnoticed.
    if (slot->GetNode()->IsActiveSelf()) rewards.push_back(slot->mItem ? slot->mItem->id() : 0);
  }
  EXPECT_THAT(rewards, ElementsAre(181601001, 180111001, 180111002)) << "the chapter's rewards, the other slots hidden";
  player.Shot("encounter-window");
  player.Tap("Accept");
  const auto answer = server.Expect<Adventure_AcceptReq>();
  EXPECT_EQ(answer.adventure_id(), 9401u);
  // Accepting sends type 1; the Refuse button in the next test sends 2 in the same message.
  EXPECT_EQ(answer.type(), 1);
  server.Reply<Adventure_AcceptRsp>();
  RunFrames(2);
  EXPECT_FALSE(player.Shows(WinID::EncounterTask));
  EXPECT_FALSE(Button()->IsActiveInHierarchy()) << "the server took the answer";
}

TEST_F(TaskExtras, AKnownEncounterShowsItsButtonAtOnceWithTheTimeLeftAndARefusalAsksTheServer) {
  Adventure(9401, 290, true);
  RunFrames(2);
  ASSERT_TRUE(Button()->IsActiveInHierarchy());
  // By the sum of the previous test: 300.94 - 290 - 1 = 9.94, rounded up to 10.
  EXPECT_EQ(Countdown(), "00:10") << "300 + 0.94 of the arrival - 290, shown a second lower";
  player.Tap("EncounterButton").Tap("Refuse");
  EXPECT_EQ(server.Expect<Adventure_AcceptReq>().type(), 2);
  EXPECT_FALSE(player.Shows(WinID::EncounterTask));
  // Ends the refused encounter, so the one that follows starts from a clear state.
  server.Reply<Adventure_AcceptRsp>();

  // The arrival's time counts here too: at 300 seconds 0.94 is left and the button stays, at 301
  // the remainder is -0.06 and it goes.
  Adventure(9401, 300, true);
  RunFrames(2);
  EXPECT_TRUE(Button()->IsActiveInHierarchy()) << "its last second";
  Adventure(9401, 301, true);
  RunFrames(3);
  EXPECT_FALSE(Button()->IsActiveInHierarchy()) << "timed out";
  // Running out hides the button but does not end the encounter on the client, so areas still
  // report nothing.
  EXPECT_FALSE(TaskEncounter::Inst().execType(1, 240100007, 0, 0)) << "until the server says so";
}

TEST_F(TaskExtras, TheCameraClosesInOnAnNpcAndGoesBack) {
  const auto camera = SceneCameraMgr::Inst().camera();
  ASSERT_TRUE(camera);
  // An end without a start must change nothing, and neither must a start without an NPC.
  NpcCameraMgr::Stop();
  EXPECT_FALSE(NpcCameraMgr::isLooking) << "nothing to end";
  const float near = camera->nearClip;
  NpcCameraMgr::Start(nullptr);
  EXPECT_FALSE(NpcCameraMgr::isLooking) << "no NPC to look at";
  EXPECT_FLOAT_EQ(camera->nearClip, near);
  // Position, rotation and mask are noted before the close view begins, as the checks after Stop()
  // compare against them.
  const Vec3 before = camera->GetNode()->LocalPosition();
  const Quat turned = camera->GetNode()->LocalRotation();
  const uint32_t mask = camera->cullingMask;
  const auto bit = [](int layer) { return 1u << layer; };
  const uint32_t glows = bit(LayerStatic::EquipGlow) | bit(LayerStatic::EquipGlowUI);

  const Ref<NPC> marta = ActorMgr::Inst().GetNPCbyId(140100002);
  ASSERT_TRUE(marta);
  // The row holds thousandths, so 3500 becomes 3.5. It is changed in place and has to be set
  // before Start() reads it.
  ConfigMgr::GetNpcNpcCfg(140100002)->cameraDistance = 3500;
  NpcCameraMgr::Start(marta);
  RunFrames(2);
  EXPECT_FLOAT_EQ(NpcCameraMgr::cameraDistance, 3.5f);
  EXPECT_FLOAT_EQ(NpcCameraMgr::cameraViewPoint, 1.2f) << "0 in the row keeps the default";
  const Vec3 npc = marta->GetPosition();
  const Vec3 at = camera->GetNode()->LocalPosition();
  EXPECT_NEAR(at.y, npc.y + 1.9f, 0.01f);
  // Measured on the ground plane alone, because the camera also stands 1.9 above the NPC's
  // position and the full distance would be longer than 3.5.
  EXPECT_NEAR(glm::distance(Vec2(at.x, at.z), Vec2(npc.x, npc.z)), 3.5f, 0.05f);
  const Vec3 front = marta->GetForwad();
  EXPECT_NEAR(at.x, npc.x + front.x * 3.5f, 0.01f) << "in front of the NPC";
  EXPECT_NEAR(at.z, npc.z + front.z * 3.5f, 0.01f);
  const Vec3 viewPoint{npc.x, npc.y + 1.2f, npc.z};
  // The dot product of two unit vectors is 1 when they point the same way; a tolerance of 1e-4
  // allows less than one degree. The view point lies 0.7 below the camera, so the camera looks
  // slightly down.
  EXPECT_NEAR(glm::dot(camera->GetNode()->Forward(), glm::normalize(viewPoint - at)), 1.0f, 1e-4f)
      << "looking at the view point";
  EXPECT_FLOAT_EQ(camera->nearClip, 0.1f) << "near enough for a face";
  // The close view swaps layers: layerActorUI is drawn in place of layerActor, which hides the
  // other figures.
  EXPECT_EQ(camera->cullingMask & bit(LayerStatic::layerActorUI), bit(LayerStatic::layerActorUI));
  EXPECT_EQ(camera->cullingMask & (bit(LayerStatic::layerActor) | glows), 0u) << "the figures of the world and glows";
  player.Shot("npc-close-view");

  EXPECT_TRUE(SceneCameraMgr::Inst().action()->locked) << "held on the NPC";
  NpcCameraMgr::Stop();
  EXPECT_FALSE(SceneCameraMgr::Inst().action()->locked) << "given back to the player";
  // Checked before any frame runs. Afterwards the scene camera is free to move again, which is why
  // the later check allows a distance of 2.
  EXPECT_EQ(camera->GetNode()->LocalPosition(), before) << "where it was";
  EXPECT_TRUE(camera->GetNode()->LocalRotation() == turned);
  EXPECT_FLOAT_EQ(camera->nearClip, 1.0f);
  EXPECT_EQ(camera->cullingMask & glows, glows);
  RunFrames(2);
  EXPECT_FALSE(NpcCameraMgr::m_actor);
  EXPECT_EQ(camera->cullingMask & (1u << LayerStatic::layerActor), 1u << LayerStatic::layerActor);
  // This layer goes back to whatever the mask held before the close view, not simply to off.
  EXPECT_EQ(camera->cullingMask & (1u << LayerStatic::layerActorUI), mask & (1u << LayerStatic::layerActorUI));
  EXPECT_LT(glm::distance(camera->GetNode()->LocalPosition(), before), 2.0f) << "back near where it was";

  // Once back, another end (a shop window closing later) leaves the camera where it is now.
  const Vec3 now = camera->GetNode()->LocalPosition() + Vec3(4, 0, 0);
  camera->GetNode()->SetLocalPosition(now);
  NpcCameraMgr::Stop();
  EXPECT_EQ(camera->GetNode()->LocalPosition(), now);
}

}  // namespace
}  // namespace kelm
