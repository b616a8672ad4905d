// Mail and renaming. Sending and taking attachments show a refusal; the other mail replies are passed on whatever
// they hold. A rename is applied here, to the actors in view, the player's own data and the guild.
#include "net/Replies.h"

#include "core/events/GameEvent.h"
#include "features/guild/GuildData.h"
#include "features/mail/MailMgr.h"
#include "net/Refusal.h"
#include "protocol/Chat.h"
#include "protocol/Combat.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Player.h"
#include "world/actors/Property.h"
#include "world/presentation/model/ActorRes.h"

namespace kelm::LogicNetHandle {
namespace {

using ProtoBuf::ChangeNameReq;

// The id is looked up first among actors of the PLAYER kind and then among REMOTEPLAYER ones. A
// remote match only gets its property renamed and updated. An id found in neither list changes
// nothing, so a character out of view is skipped.
void RenamePlayer(const ProtoBuf::ChangeNameRsp& reply) {
  ActorMgr& actors = ActorMgr::Inst();
  const Ref<Actor> found = actors.FindActor(reply.cid(), enumSceneSpriteType::PLAYER);
  if (!found) {
    if (const Ref<Actor> other = actors.FindActor(reply.cid(), enumSceneSpriteType::REMOTEPLAYER)) {
      other->GetProperty()->name = reply.name();
      other->GetProperty()->Update();
    }
    return;
  }
  const Ref<Player> self = actors.GetPlayerMain();
  // A PLAYER actor other than the main one stops here, because everything below writes to the
  // player's own data and closes the player's own window.
  if (found != self) return;
  GameData::playerProperty()->name = reply.name();
  if (const Ptr<ActorRes>& res = self->GetRes()) res->UpdateData(true);
  GameEvent::Inst().DispatchEvent(enumGameEvent::Player_Info_Update);
  UIMgr::Inst().Close(WinID::ChangeName);
  RefusedOrDone(reply.resutl());
}

// For a guild the reply's cid is compared with unionID, so it holds a guild id here, not a
// character's. With cid 7, a player whose unionID is 7 has the guild data renamed and the window
// closed. Remote players with unionID 7 then get the new unionName, whether or not the player
// belongs to that guild.
void RenameGuild(const ProtoBuf::ChangeNameRsp& reply) {
  if (static_cast<uint64_t>(GameData::playerProperty()->unionID()) == reply.cid()) {
    GuildData::Inst().ChangeName(reply.name());
    UIMgr::Inst().Close(WinID::ChangeName);
  }
  for (const Ref<Actor>& player : ActorMgr::Inst().GetActorList(enumSceneSpriteType::REMOTEPLAYER)) {
    const Ptr<Property>& property = player->GetProperty();
    if (static_cast<uint64_t>(property->unionID()) != reply.cid()) continue;
    property->unionName = reply.name();
    property->Update();
  }
}

}  // namespace

ON_REPLY(OnSendMail, WCSendMailRsp) {
  // A refused send ends here, so the manager's handler runs only for accepted mail.
  if (Refused(reply.ret())) return;
  MailMgr::Inst().ResponseSendMail(reply);
}

ON_REPLY(OnDelMail, WCDeleteMailRsp) { MailMgr::Inst().ResponseDelMail(reply); }

ON_REPLY(OnMailNotify, WCNewMailNotify) { MailMgr::Inst().MailNotify(reply); }

ON_REPLY(OnGetMailItemList, WCGetMailItemListRsp) { MailMgr::Inst().ResponseMailItemList(reply); }

ON_REPLY(OnAskMail, WCAskMailRsp) { MailMgr::Inst().ResponseMailInfo(reply); }

// The inbox learns of unread mail from the list and the notices.
ON_REPLY(OnUnReadNotify, WCUnReadMailNotify) {}

ON_REPLY(OnAttackMail, GCGetMailAttachmentRsp) {
  if (Refused(reply.ret())) return;
  MailMgr::Inst().ResponseAttachMail(reply);
}

ON_REPLY(OnAllAttackMail, GCGetAllMailAttachmentRsp) {
  if (Refused(reply.ret())) return;
  MailMgr::Inst().ResponseAllAttachMail(reply);
}

ON_REPLY(OnChangeName, ChangeNameRsp) {
  // A refusal returns before either rename function, and only those close the window, so it stays
  // open for another try.
  if (RefusedWithMessage(reply.resutl())) return;
  if (reply.type() == ChangeNameReq::ChangeNameType::ChangeNameType_Player) {
    RenamePlayer(reply);
  } else if (reply.type() == ChangeNameReq::ChangeNameType::ChangeNameType_Clan) {
    RenameGuild(reply);
  }
}

}  // namespace kelm::LogicNetHandle
