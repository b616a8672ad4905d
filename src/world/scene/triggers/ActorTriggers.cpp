// The effects that make an actor move, speak or wear something. Their classes are known only to the table of scripts.
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/quests/TaskMsg.h"
#include "config/tables/Chat.h"
#include "config/tables/Effect.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "core/Log.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "features/tasks/npc/NpcLogic.h"
#include "features/tasks/windows/NPCdlgUI.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/actors/monsters/Monster.h"
#include "world/presentation/EffectMgr.h"
#include "world/scene/triggers/BaseTrigger.h"
#include "world/scene/triggers/EffectTrigger.h"

namespace kelm {
namespace {

// Shared by the speech bubbles and the anchored effects.
constexpr float kShownSeconds = 5;
constexpr int kDialogLine = 2;

// 0 stands for the NPC whom the player is talking to.
int NpcId(int id) { return id != 0 ? id : NpcLogic::Inst().configId(); }

Ref<Actor> NpcOf(int id) { return ActorMgr::Inst().GetNPCbyId(NpcId(id)); }
// Unlike for an NPC, 0 names nobody here. The null that results makes Force and Say do nothing.
Ref<Actor> MonsterOf(int id) { return id != 0 ? ActorMgr::Inst().GetMonsterbyId(id) : nullptr; }
Ref<Actor> MainPlayer() { return ActorMgr::Inst().GetPlayerMain(); }

void StopPlayer() { ActorMoveMgr::Inst().StopMove(MainPlayer(), true, true, true); }

// An actor who is not there is skipped without a word. The number is cast as it stands, so the row
// has to hold a value of enumActorState.
void Force(const Ref<Actor>& actor, int state) {
  if (actor) actor->EnforceChangeState(static_cast<enumActorState>(state), 0, true);
}

// Whether a line passes through TaskStatic::Dlg before it is shown. Monsters' bubbles keep the
// text as written.
enum class Placeholders { Keep, Fill };

void Say(const Ref<Actor>& actor, int lineId, Placeholders placeholders) {
  const Row<ChatInformationConfig> line = ConfigMgr::GetChatInformationCfg(lineId);
  if (!actor || !line) return;
  const bool fill = placeholders == Placeholders::Fill;
  actor->UpdateBubbleData(fill ? TaskStatic::Dlg(line->content) : line->content, kShownSeconds);
}

// Picks the table in which speakers are looked up, and whether a malformed piece is logged.
enum class Speakers { Npcs, Monsters };

// The text is "speaker=line&speaker=line".
List<Ptr<TaskMsg>> ParseMsg(const std::string& text, Speakers speakers) {
  // "12=Hello&15=Hi" gives two lines, with speakers 12 and 15. A spoken text can hold neither
  // sign, since only the part between the first and the second "=" is kept.
  List<Ptr<TaskMsg>> lines;
  if (text.empty()) return lines;
  for (const std::string& piece : Split(text, '&')) {
    const List<std::string> parts(Split(piece, '='));
    if (parts.Count() < 2) {
      if (speakers == Speakers::Monsters)
        Log::Error("Bad dialogue piece {0} in \"{1}\", of length {2}", piece, text, Utf16Length(text));
      // A bad piece costs only itself, and the pieces after it are still read.
      continue;
    }
    TaskMsg& line = *lines.Add(New<TaskMsg>());
    // A speaker that is not a number becomes 0.
    line.id = EffectTrigger::toInt(parts[0]);
    line.msg = parts[1];
    if (speakers == Speakers::Npcs) {
      // An id without a table row leaves the speaker null, but the line stays in the list.
      line.npc = ConfigMgr::GetNpcNpcCfg(line.id);
    } else {
      line.monster = ConfigMgr::GetMonsterMonsterCfg(line.id);
    }
  }
  return lines;
}

void OpenDialog(int lineId, Speakers speakers) {
  const Row<ChatInformationConfig> line = ConfigMgr::GetChatInformationCfg(lineId);
  // Tested before the player is stopped, so a missing line or one of another type does not
  // interrupt a walk.
  if (!line || line->type != kDialogLine) return;
  StopPlayer();
  NpcLogic& dialog = NpcLogic::Inst();
  // The talk is handed over through the shared NpcLogic. Its actor is cleared, as each parsed line
  // carries its own speaker, and the lines must be in place before the dialog type is switched.
  dialog._actor = nullptr;
  dialog.effectTalk = ParseMsg(TaskStatic::Dlg(line->content), speakers);
  dialog.SetDlgTypeMaster(enumNPCdlgType::effectTalk, true);
}

}  // namespace

// A state, then who takes it.

class TnpcAction_100 : public BaseTrigger {
  // Parameters of 3 and 0 put the NPC whom the player is talking to into state 3.
  void Run(const EffectEffectConfig& effect) override { Force(NpcOf(effect.eparam[1]), effect.eparam[0]); }
};
// The script is entered in the table while statics are initialised. The number given here must
// match the row's effect type; the digits in the class name have no effect.
TRIGGER(TnpcAction_100, 100);

class TmonsterAction_101 : public BaseTrigger {
  void Run(const EffectEffectConfig& effect) override { Force(MonsterOf(effect.eparam[1]), effect.eparam[0]); }
};
TRIGGER(TmonsterAction_101, 101);

class TplayerAction_102 : public BaseTrigger {
  void Run(const EffectEffectConfig& effect) override { Force(MainPlayer(), effect.eparam[0]); }
};
TRIGGER(TplayerAction_102, 102);

// A speaker, then a chat line.

class TnpcBubble_103 : public BaseTrigger {
  void Run(const EffectEffectConfig& effect) override {
    Say(NpcOf(effect.eparam[0]), effect.eparam[1], Placeholders::Fill);
  }
};
TRIGGER(TnpcBubble_103, 103);

class TmonsterBubble_104 : public BaseTrigger {
  void Run(const EffectEffectConfig& effect) override {
    Say(MonsterOf(effect.eparam[0]), effect.eparam[1], Placeholders::Keep);
  }
};
TRIGGER(TmonsterBubble_104, 104);

class TplayerBubble_105 : public BaseTrigger {
  // The line is still the second parameter, so the layout matches the other bubbles. The first is
  // not read.
  void Run(const EffectEffectConfig& effect) override { Say(MainPlayer(), effect.eparam[1], Placeholders::Fill); }
};
TRIGGER(TplayerBubble_105, 105);

class TnpcTalk_106 : public BaseTrigger {
  void Run(const EffectEffectConfig& effect) override {
    // The NPC only decides whether the dialog opens. Who speaks is written in the text itself.
    if (ConfigMgr::GetNpcNpcCfg(NpcId(effect.eparam[0]))) OpenDialog(effect.eparam[1], Speakers::Npcs);
  }
};
TRIGGER(TnpcTalk_106, 106);

class TmonsterTalk_113 : public BaseTrigger {
  void Run(const EffectEffectConfig& effect) override {
    const int monsterId = effect.eparam[0];
    // Here 0 is refused, as there is no monster in talk to stand in for it.
    if (monsterId != 0 && ConfigMgr::GetMonsterMonsterCfg(monsterId)) OpenDialog(effect.eparam[1], Speakers::Monsters);
  }
};
TRIGGER(TmonsterTalk_113, 113);

// A monster or an NPC, then the anchor at which it wears the row's effect.
class TanchorEffect_120 : public BaseTrigger {
  void Run(const EffectEffectConfig& effect) override {
    // Monsters are searched first, so an id that fits both a monster and an NPC goes to the
    // monster. A 0 is not replaced by the NPC in talk.
    Ref<Actor> actor = ActorMgr::Inst().GetMonsterbyId(effect.eparam[0]);
    if (!actor) actor = ActorMgr::Inst().GetNPCbyId(effect.eparam[0]);
    // The effect is created only once its wearer is found, so none is left without one.
    if (actor) actor->AddAnchor(EffectMgr::Inst().CreateEffect(effect.eContent, kShownSeconds), effect.eparam[1]);
  }
};
TRIGGER(TanchorEffect_120, 120);

// Opens the message board.
class TnpcMsgTalk_9999 : public BaseTrigger {
  // Takes nothing from the row, though exec has already played the row's sound.
  void Run(const EffectEffectConfig&) override {
    StopPlayer();
    NPCdlgUI::ShowMsg();
  }
};
TRIGGER(TnpcMsgTalk_9999, 9999);

}  // namespace kelm
