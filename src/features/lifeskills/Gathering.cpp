// The life skills' side of gathering: its requests, the server's answers, the proficiency and level notices with
// their messages, and the gathering of other players.
#include "config/lookups/Texts.h"
#include "core/utility/Texts.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatMgr.h"
#include "features/guides/Unlocks.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/windows/ByworkUpEffectUIMgr.h"
#include "features/tasks/windows/TaskChangeTipsUI.h"
#include "net/GameNetWork.h"
#include "net/Refusal.h"
#include "protocol/Attributes.h"
#include "protocol/Progress.h"
#include "protocol/ReturnCodes.h"
#include "protocol/World.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIAutoEffectMgr.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/things/ThingsResourceMgr.h"

namespace kelm {
namespace {

// The refusals that have a message of their own.
const Dict<ERetCode, int> kRefusalMessages{
    {ERetCode::RET_DEPUTY_LACK_ENERGY, 100266},     {ERetCode::RET_DEPUTY_COLLECT_BY_OTHER, 100267},
    {ERetCode::RET_DEPUTY_LACK_LEVEL, 100268},      {ERetCode::RET_DEPUTY_COLLECT_BREAK, 100269},
    {ERetCode::RET_DEPUTY_COLLECT_IN_MOVE, 100270},
};

// The two kinds of skill a notice carries in deputy_type; AnnounceLevel passes the same numbers on
// as the picture's classification.
constexpr int kDeputyCollect = 1;
constexpr int kDeputyMake = 2;
constexpr int kMsgLevelReached = 100531;  // "xxx has reached level xxx."
constexpr int kMsgTopGain = 100717;       // chat: a fine gathering
constexpr int kMsgMidGain = 100716;       // chat: a good gathering
constexpr int kMsgGain = 100689;          // chat: proficiency gained
constexpr int kMsgProficiency = 100688;   // tips: "xxx proficiency xxx/xxx"
const Dict<int, int> kCollectNames{{1, 100540}, {2, 100541}, {3, 100542}, {4, 100543}};
const Dict<int, int> kMakeNames{{1, 100690}, {2, 100691}, {3, 100692}, {4, 100693}, {5, 100694}};

// An unknown type gives an empty name, so the message is still built, with nothing in the name's
// place.
std::string NameOf(const Dict<int, int>& names, int type) {
  const int* id = names.Find(type);
  return id ? Utility::getMsgContentFromId(*id) : std::string();
}

template <class... Args>
std::string Line(int id, const Args&... args) {
  return Utility::changeEnterString(Utility::getMsgContentFromId(id, args...));
}

}  // namespace

bool LifeSkillMgr::VerifyLifeSkill() const {
  return Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_BYWORK, false);
}

void LifeSkillMgr::RequestCollectSkill(uint64_t collectID) {
  CollectOperateReq request;
  request.set_collect_cid(collectID);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void LifeSkillMgr::RequestBreakOperate(uint64_t objID) {
  CollectBreakOperate request;
  request.set_object_cid(objID);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void LifeSkillMgr::CollectQTERequest(uint64_t collectID, bool isSuccess) {
  CollectQteReq request;
  request.set_collect_cid(collectID);
  request.set_result(isSuccess);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

// Only a success is counted. A refusal first stops the local gathering, then shows its own message
// or, without one, goes to the general handling.
void LifeSkillMgr::ResponseCollectSkill(const CollectOperateRsp& reply) {
  // Gathering is counted after the five kinds of making.
  constexpr int kFirstCollectCount = 5;
  if (reply.retcode() == 0) {
    // Collect type 2 becomes 2 + 5 = 7, which is Mining among the counted actions. A success of
    // type 0 is not counted.
    if (reply.collect_type() != 0) AddSkillCount(reply.collect_type() + kFirstCollectCount);
    return;
  }
  ThingsResourceMgr::Inst().StopNormalCollect();
  if (const int* message = kRefusalMessages.Find(static_cast<ERetCode>(reply.retcode()))) {
    AlertMgr::Inst().ShowMsg(*message);
  } else {
    RefusedWithMessage(reply.retcode());
  }
}

void LifeSkillMgr::NotifyCollectState(const CollectNotify& notice) {
  ThingsResourceMgr::Inst().NotifyByServer(notice.state());
}

// Tells of a new level in three places: an alert, the level-up window, which gets the kind and
// type instead of the text, and the system channel of the chat, with the same line as the alert.
void LifeSkillMgr::AnnounceLevel(const std::string& name, int level, int classification, int type) {
  const std::string announcement = Line(kMsgLevelReached, Utility::changeEnterString(name), level);
  AlertMgr::Inst().Show(AlertType::MSG, announcement);
  const auto picture = New<BywokParam>();
  picture->m_classification = classification;
  picture->m_ByWorkType = type;
  UIMgr::Inst().Open(WinID::ByworkUpEffect, picture);
  const auto chat = New<ChatItem>();
  chat->channelType = ChannelType::System;
  chat->is_sys = true;
  chat->text = announcement;
  ChatMgr::Inst().AddChatByOtherFunction(chat);
}

// Copies the server's totals into the held skill, announces a rise and then the gains, and fires
// Notify last, so that listeners find the new values. A skill that is not held or an unknown kind
// returns before that: nothing changes and no one is told.
void LifeSkillMgr::NotifyCollectUpdate(const Deputy_CollectEnergyUpdate& notice) {
  const int type = notice.collect_type();
  if (notice.deputy_type() == kDeputyCollect) {
    const Ptr<LifeSkillItem> item = collectSkill.GetOr(type);
    if (!item) return;
    item->proficiency = notice.energy();
    const std::string name = NameOf(kCollectNames, type);
    // Has to be compared before the level is overwritten. With 4 held and 5 reported it is true;
    // the next notice at 5 sets it back to false, so an earlier rise does not linger.
    isUpgrade = item->level < notice.level();
    if (isUpgrade) {
      item->level = notice.level();
      AnnounceLevel(name, item->level, kDeputyCollect, type);
    }
    // Called after the level is stored, because exp() reads what the item's current level asks
    // for: after a rise the line shows the new level's goal.
    const auto tips = [&] { TaskChangeTipsUI::addText(Line(kMsgProficiency, name, item->proficiency, item->exp())); };
    // The three gains are independent, so one notice can write up to three chat lines; a gain of
    // zero stays silent.
    if (notice.add_top_energy() != 0) {
      ChatMgr::Inst().ShowInChatByOther(Line(kMsgTopGain, name, notice.add_top_energy()));
      tips();
    }
    if (notice.add_mid_energy() != 0) {
      ChatMgr::Inst().ShowInChatByOther(Line(kMsgMidGain, name, notice.add_mid_energy()));
      tips();
    }
    if (notice.add_energy() != 0) {
      tips();
      ChatMgr::Inst().ShowInChatByOther(Line(kMsgGain, name, notice.add_energy()));
    }
  } else if (notice.deputy_type() == kDeputyMake) {
    const Ptr<LifeSkillItem> item = makeSkill.GetOr(type);
    if (!item) return;
    // Making takes the same steps without the gain lines; what a level asks for is known only for
    // gatherings.
    item->proficiency = notice.energy();
    isUpgrade = item->level < notice.level();
    if (isUpgrade) {
      item->level = notice.level();
      AnnounceLevel(NameOf(kMakeNames, type), item->level, kDeputyMake, type);
    }
  } else {
    return;
  }
  Fire(LifeSkillRetnType::Notify);
}

void LifeSkillMgr::ActionNotify(const CollectData& notice) {
  // The search covers remote players only; a gatherer who is not found among them is skipped.
  const Ref<Actor> actor = ActorMgr::Inst().FindActor(notice.cid(), enumSceneSpriteType::REMOTEPLAYER);
  if (!actor) return;
  constexpr int kNoSound = -1;
  switch (notice.collect_type()) {
    case CollectData::Type::None:
      return actor->ToIdle();
    // Herbs and Peel share one motion, started without a sound.
    case CollectData::Type::Herbs:
    case CollectData::Type::Peel:
      return actor->ToCollect(kNoSound);
    case CollectData::Type::Mine:
      return actor->ToDig();
    case CollectData::Type::Fish:
      return actor->ToFish();
    default:
      // An unknown type leaves the actor in its present motion.
      return;
  }
}

// Takes the plain gathering types 1 to 4, not the counted ones shifted by 5: 2 gives Mining, while
// 7 gives None.
int LifeSkillMgr::SkillTypeConvertAutoType(int type) {
  using AutoType = UIAutoEffectMgr::AutoType;
  switch (type) {
    case 1:
      return static_cast<int>(AutoType::HerbGathering);
    case 2:
      return static_cast<int>(AutoType::Mining);
    case 3:
      return static_cast<int>(AutoType::Fishing);
    case 4:
      return static_cast<int>(AutoType::Flaying);
    default:
      return static_cast<int>(AutoType::None);
  }
}

}  // namespace kelm
