// Answers the mail requests from the role's mailbox, and plays the other side of a letter: a bot writes back, pays
// for a trade mail, and sends the goods of a refused one back to its seller.
#include <algorithm>

#include "base/Text.h"
#include "config/tables/Constant.h"
#include "engine/scene/Clock.h"
#include "protocol/Attributes.h"
#include "protocol/Chat.h"
#include "protocol/Combat.h"
#include "protocol/ReturnCodes.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/GmVerbs.h"
#include "sandbox/server/Kept.h"
#include "sandbox/server/SandboxBag.h"
#include "sandbox/server/SandboxMail.h"
#include "sandbox/server/SandboxPeople.h"
#include "sandbox/server/SandboxWorld.h"
#include "sandbox/server/Script.h"

namespace kelm {
namespace {

using ProtoBuf::MailHead;

// These numbers go into a letter's head and are compared with the mailType of a request, so both
// sides depend on their order.
enum Kind : uint32_t { kTrade, kNormal, kPlayer, kSystem, kPay, kReturn };
// What a trade mail is priced in. A request must name gold or diamonds, while Take treats anything
// but kDiamond as gold.
enum Price : uint32_t { kNoPrice, kGold, kDiamond };

constexpr uint32_t kRead = 2;
// Seconds between a letter's sending and the bot's answer, measured on the server's own clock.
constexpr double kAnswerDelay = 3;
// Counts the pieces of a request, not the items in them: three pieces of fifty pass, four pieces
// of one do not.
constexpr int kMaxAttachments = 3;
constexpr uint32_t kHealingDraught = 180101001;
constexpr uint32_t kMoonpetal = 180102002;

// Unix seconds, used to date letters. The due times of owed letters are measured with server.Now()
// instead, so the two must not be mixed.
uint64_t Now() { return Clock::UtcNow().UnixSeconds(); }

SandboxRole& Role(SandboxServer& server) { return server.State<Accounts>().Playing(); }

ProtoBuf::MailStrProto Text(const std::string& text) {
  ProtoBuf::MailStrProto proto;
  proto.set_str(text);
  return proto;
}

// Leaves the mail id unset, since Deliver gives it. A caller that adds money or goods must also
// call WithAttachment.
SandboxLetter Letter(uint32_t kind, const std::string& title, const std::string& body) {
  SandboxLetter letter;
  letter.head.set_type(kind);
  letter.head.set_topic(Text(title));
  letter.head.set_createTime(Now());
  letter.content = Text(body);
  return letter;
}

SandboxLetter From(const SandboxPerson& bot, uint32_t kind, const std::string& title, const std::string& body) {
  SandboxLetter letter = Letter(kind, title, body);
  letter.head.set_sendPlayerId(bot.id);
  letter.head.set_sendPlayerName(bot.name);
  return letter;
}

ProtoBuf::ItemProtoInfo Stack(uint32_t id, int num) {
  ProtoBuf::ItemProtoInfo item;
  item.set_item_id(id);
  item.set_item_num(num);
  return item;
}

// Take refuses a letter without this mark, and the take-all request skips it, even when it holds
// gold or items.
void WithAttachment(SandboxLetter& letter) { letter.head.set_has_attach(1); }

// Sends a message that no request asked for. With no connection it is dropped, which loses no
// letter: the mailbox holds it and the next list shows it.
void Push(SandboxServer& server, const ProtoBuf::Message& message, ServerToClientCmd command) {
  if (const Ptr<SandboxPeer> client = server.Peer()) client->Send(command, message);
}

// A new role finds a reward from the town, a read letter and an unread one.
void Welcome(SandboxServer& server, SandboxMail& mail) {
  // Tests and sets the flag in one step. The flag is kept beside the letters, so a mailbox that
  // the player has emptied is not filled again.
  if (std::exchange(mail.welcomed, true)) return;
  // None is dated before the role was made.
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  const int64_t made = role ? static_cast<int64_t>(role->info.createTime()) : 0;
  // Picks the later of the wanted date and the role's creation. For a role made 100 seconds ago,
  // since(3600) gives 100 seconds ago and since(60) gives 60. With no role playing, made is 0 and
  // the wanted date stands.
  const auto since = [&](int64_t secondsAgo) {
    return static_cast<uint32_t>(std::max(static_cast<int64_t>(Now()) - secondsAgo, made));
  };
  const List<Ptr<SandboxPerson>>& people = SandboxPeople::Of(server).All();
  SandboxLetter reward =
      Letter(kSystem, "Welcome to Kelmford", "The town council greets you. Take these supplies for the road ahead.");
  reward.gold = 5000;
  reward.items.Add(Stack(kHealingDraught, 2));
  WithAttachment(reward);
  reward.head.set_createTime(since(60));
  // Not announced, because the list request that leads here sends all the heads straight
  // afterwards.
  mail.Deliver(server, reward, false);
  // Both letters need a sender of their own, so with fewer than two people only the town's reward
  // arrives.
  if (people.Count() >= 2) {
    SandboxLetter read = From(*people[0], kPlayer, "Market day", "The stalls open at noon. Bring your spare herbs.");
    read.head.set_status(kRead);
    read.head.set_createTime(since(3600));
    mail.Deliver(server, read, false);
    SandboxLetter unread =
        From(*people[1], kPlayer, "A question", "Have you seen the old fort in the vale? I hear it is empty now.");
    unread.head.set_createTime(since(600));
    mail.Deliver(server, unread, false);
  }
}

// Carries only what the list leaves out: the body, the money and the goods. The client already has
// the head.
ProtoBuf::WCAskMailRsp Details(uint32_t id, const SandboxLetter& letter) {
  ProtoBuf::WCAskMailRsp reply;
  reply.set_mailId(id);
  reply.set_content(letter.content);
  reply.set_gold(letter.gold);
  reply.set_diamond(letter.diamond);
  ProtoBuf::MailAttachmentList attachments;
  for (const ProtoBuf::ItemProtoInfo& item : letter.items) attachments.itemInfo().Add(item);
  reply.set_attachmentList(attachments);
  return reply;
}

void SendResult(SandboxPeer& client, ERetCode code) {
  ProtoBuf::WCSendMailRsp reply;
  reply.set_ret(static_cast<uint32_t>(code));
  client.Send(reply);
}

// The bot's side of a letter that reached it, owed to its writer a moment later.
void Answer(SandboxServer& server, const SandboxPerson& bot, const ProtoBuf::CWSendMailReq& request) {
  SandboxLetter answer;
  // The price asked in a trade mail becomes the money in the reply: goods offered for 500 diamonds
  // bring a kPay letter holding 500 diamonds and no gold.
  if (request.mailType() == kTrade) {
    answer = From(bot, kPay, "Payment for " + request.title(), "Thank you, the goods arrived. Here is what we agreed.");
    if (request.sellType() == kDiamond) {
      // The cast keeps the value, because the send request has already refused a price of 0 or
      // above INT32_MAX.
      answer.diamond = static_cast<int32_t>(request.sellNum());
    } else {
      answer.gold = static_cast<int32_t>(request.sellNum());
    }
    WithAttachment(answer);
  } else {
    answer = From(bot, kPlayer, "Re: " + request.title(), "Thank you for your letter. I will write again soon.");
  }
  server.State<SandboxMailAnswers>().Owe(server, std::move(answer), kAnswerDelay);
}

// Gives a letter's money and goods to the role; false, changing nothing, when the bag has no room.
bool Hand(SandboxServer& server, const SandboxLetter& letter) {
  SandboxBag& bag = SandboxBag::Of(server);
  // Quest items lie beyond the grids, and take none.
  const auto takesAGrid = [](uint32_t itemId) { return SandboxBag::LabelOf(itemId) != SandboxBag::kQuestLabel; };
  // Room is counted in grids, one for each stack in the letter, without looking for a held stack
  // of the same item. With 40 grids and 38 in use, two stacks fit and three are refused.
  const auto used =
      std::ranges::count_if(bag.items, [&](const auto& held) { return takesAGrid(held.second.item_id()); });
  const auto needed = std::ranges::count_if(
      letter.items, [&](const ProtoBuf::ItemProtoInfo& item) { return takesAGrid(item.item_id()); });
  // Decided before the first item or coin moves, so a letter is handed over whole or not at all.
  if (needed > bag.Grids() - used) return false;
  for (const ProtoBuf::ItemProtoInfo& item : letter.items) bag.Gain(server, item);
  SandboxWorld& world = SandboxWorld::Of(server);
  if (letter.gold > 0) {
    world.SetPlayerAttribute(PlayerAttr::P_GOLD,
                             world.PlayerAttribute(PlayerAttr::P_GOLD) + static_cast<uint32_t>(letter.gold));
  }
  if (letter.diamond > 0) {
    world.SetPlayerAttribute(PlayerAttr::P_DIAMOND,
                             world.PlayerAttribute(PlayerAttr::P_DIAMOND) + static_cast<uint32_t>(letter.diamond));
  }
  return true;
}

// Empties one letter into the bag and purse, for both the single and the take-all request. The
// checks run from the letter's own state to the price and then the room, and the first that fails
// gives the code.
ERetCode Take(SandboxServer& server, SandboxLetter& letter) {
  if (letter.head.has_attach() != 1) return ERetCode::RET_MAIL_NOT_HAVE_ATTACHMENT;
  if (letter.head.fetch() == 1) return ERetCode::RET_MAIL_ALREADY_FETCH;
  SandboxWorld& world = SandboxWorld::Of(server);
  const PlayerAttr purse = letter.sellType == kDiamond ? PlayerAttr::P_DIAMOND : PlayerAttr::P_GOLD;
  // Only a trade mail costs anything, and the price must be in the purse before the goods are
  // handed over; money inside the letter does not count towards it.
  if (letter.head.type() == kTrade && world.PlayerAttribute(purse) < letter.sellNum) {
    return purse == PlayerAttr::P_GOLD ? ERetCode::RET_GOLD_LACK : ERetCode::RET_DIAMOND_LACK;
  }
  if (!Hand(server, letter)) return ERetCode::RET_PACKAGE_SPACE_NOT_ENOUGH;
  // Charged after Hand, so that a full bag costs nothing. The purse is read again because Hand may
  // have added to it. A role with 15000 gold that takes goods priced at 12000 keeps 3000.
  if (letter.head.type() == kTrade) world.SetPlayerAttribute(purse, world.PlayerAttribute(purse) - letter.sellNum);
  // The letter stays in the mailbox, and this mark is what makes a second Take refuse it.
  letter.head.set_fetch(1);
  letter.head.set_status(kRead);
  return ERetCode::RET_SUCCESS;
}

ANSWER(CWGetMailItemListReq) {
  SandboxMail& mail = SandboxMail::Of(server);
  Welcome(server, mail);
  // Settled before the list is built, so that an answer already due appears in this reply even if
  // its timer has not run yet.
  server.State<SandboxMailAnswers>().Settle(server);
  ProtoBuf::WCGetMailItemListRsp reply;
  for (const auto& [id, letter] : mail.letters) reply.mailHead().Add(letter.head);
  client.Send(reply);
}

ANSWER(CWAskMailReq) {
  SandboxLetter* letter = SandboxMail::Of(server).Find(request.mailId());
  // An unknown id gets no reply at all, unlike the attachment request, which answers with a code.
  if (!letter) return;
  letter->head.set_status(kRead);
  client.Send(Details(request.mailId(), *letter));
}

ANSWER(CWSendMailReq) {
  SandboxRole& self = Role(server);
  const bool byId = request.targetId() != 0;
  // A non-zero id decides the target and the name is then ignored; the name counts only when the
  // id is 0. The lookup below follows the same choice.
  if (byId ? request.targetId() == self.info.playerId() : request.targetName() == self.info.playername()) {
    return SendResult(client, ERetCode::RET_MAIL_NO_SEND_TO_SELF);
  }
  const Ptr<SandboxPerson> bot =
      byId ? SandboxPeople::Of(server).Find(request.targetId()) : SandboxPeople::Of(server).Named(request.targetName());
  if (!bot) return SendResult(client, ERetCode::RET_MAIL_SEND_TARGET_ERROR);
  if (request.title().empty()) return SendResult(client, ERetCode::RET_MAIL_TOPIC_LEN_LIMIT);
  // Only kNormal and kTrade can be sent by a player. The other kinds belong to letters made on the
  // server, and end in RET_MAIL_SEND_TYPE_ERROR.
  if (request.mailType() == kNormal) {
    if (!request.mailAttachment().IsEmpty()) return SendResult(client, ERetCode::RET_MAIL_NORMAL_CAN_NOT_ATTACH);
    if (request.content().empty()) return SendResult(client, ERetCode::RET_MAIL_CONTENT_LEN_LIMIT);
  } else if (request.mailType() == kTrade) {
    if (request.sellType() != kGold && request.sellType() != kDiamond) {
      return SendResult(client, ERetCode::RET_MAIL_TRADING_SELL_TYPE_ERROR);
    }
    // The upper limit is there because Answer stores the price in a signed 32-bit amount.
    if (request.sellNum() == 0 || request.sellNum() > INT32_MAX) {
      return SendResult(client, ERetCode::RET_MAIL_SELL_NUM_ERROR);
    }
    const auto& goods = request.mailAttachment();
    if (goods.IsEmpty() || goods.Count() > kMaxAttachments) {
      return SendResult(client, ERetCode::RET_MAIL_TRADING_ATTCHMENT_LIMIT);
    }
    SandboxBag& bag = SandboxBag::Of(server);
    // Adds up the pieces by grid, since several may name the same one. From a grid holding 5, two
    // pieces of 3 give 3 and then 6, so the second is refused.
    std::map<int, uint32_t> taken;
    for (const ProtoBuf::MailAttachment& piece : goods) {
      const auto found = bag.items.find(static_cast<int>(piece.gridIndex()));
      if (found == bag.items.end()) return SendResult(client, ERetCode::RET_MAIL_GRID_INDEX_ERROR);
      taken[found->first] += piece.num();
      if (piece.num() == 0 || taken[found->first] > static_cast<uint32_t>(found->second.item_num())) {
        return SendResult(client, ERetCode::RET_MAIL_GOODS_NUM_LIMIT);
      }
      if (found->second.bind()) return SendResult(client, ERetCode::RET_MAIL_GOODS_CAN_NOT_TRADE);
    }
    // Goods leave the bag only after every piece has passed, so a refusal halfway through takes
    // nothing. Sending 4 from a grid of 10 puts back a stack of 6.
    for (const auto& [place, count] : taken) {
      ProtoBuf::ItemProtoInfo left = bag.items[place];
      left.set_item_num(left.item_num() - static_cast<int>(count));
      bag.Put(server, left);
    }
  } else {
    return SendResult(client, ERetCode::RET_MAIL_SEND_TYPE_ERROR);
  }
  SendResult(client, ERetCode::RET_SUCCESS);
  Answer(server, *bot, request);
}

ANSWER(CWDeleteMailReq) {
  SandboxMail& mail = SandboxMail::Of(server);
  ProtoBuf::WCDeleteMailRsp reply;
  for (const uint32_t id : request.idList()) {
    // Only ids that were really erased are echoed, so an unknown or repeated one is left out.
    // Attachments not yet taken go with the letter.
    if (mail.letters.erase(id) != 0) reply.idList().Add(id);
  }
  client.Send(reply);
}

ANSWER(CWGetMailAttachmentReq) {
  ProtoBuf::GCGetMailAttachmentRsp reply;
  reply.set_mailId(request.mailId());
  SandboxLetter* letter = SandboxMail::Of(server).Find(request.mailId());
  const ERetCode code = letter ? Take(server, *letter) : ERetCode::RET_MAIL_NOT_EXIST;
  reply.set_ret(static_cast<uint32_t>(code));
  client.Send(reply);
}

// Trade mails are paid one by one, after the player has seen the price. When no letter could be emptied, the answer
// gives the reason the first one stayed full (a full bag, say) rather than claiming there was nothing to take.
ANSWER(CWGetAllMailAttachmentReq) {
  ProtoBuf::GCGetAllMailAttachmentRsp reply;
  ERetCode why = ERetCode::RET_MAIL_NO_MAIL_TO_FETCH;
  for (auto& [id, letter] : SandboxMail::Of(server).letters) {
    if (letter.head.type() == kTrade || letter.head.has_attach() != 1 || letter.head.fetch() == 1) continue;
    // A failure does not end the loop. With one free grid, a letter of two stacks stays full while
    // a later one holding only gold is still emptied.
    const ERetCode code = Take(server, letter);
    if (code == ERetCode::RET_SUCCESS) {
      reply.idList().Add(id);
    } else if (why == ERetCode::RET_MAIL_NO_MAIL_TO_FETCH) {
      why = code;
    }
  }
  reply.set_ret(static_cast<uint32_t>(reply.idList().IsEmpty() ? why : ERetCode::RET_SUCCESS));
  client.Send(reply);
}

// Nothing answers a refusal; a moment later the mail is gone, and its goods go back to the seller.
ANSWER(CWNdrMailReq) {
  const uint32_t id = request.mailId();
  const SandboxLetter* letter = SandboxMail::Of(server).Find(id);
  // A trade mail already paid for cannot be refused, and other kinds cannot be refused at all.
  if (!letter || letter->head.type() != kTrade || letter->head.fetch() == 1) return;
  const SandboxRole* owner = &Role(server);
  // Captures the id rather than the letter, which the player may delete within that second. The
  // erase then finds nothing, and no notice is sent.
  server.Later(1, [&server, id, owner] {
    // The pointer is only compared, never followed. Mailboxes number their letters separately, so
    // without this test the same id could remove a letter of another role that is playing by then.
    if (server.State<Accounts>().playing.Get() != owner) return;
    if (SandboxMail::Of(server).letters.erase(id) == 0) return;
    ProtoBuf::WCDeleteMailRsp gone;
    gone.idList().Add(id);
    Push(server, gone, ProtoBuf::WCDeleteMailRsp::kReply);
  });
}

constexpr uint32_t kWrongArguments = static_cast<uint32_t>(ERetCode::RET_GM_PRAMA_COUNT_ERROR);

GM_VERB(mail, "kind: a letter for the role, from a bot (player, trade) or from the town (system)") {
  const List<Ptr<SandboxPerson>>& people = SandboxPeople::Of(server).All();
  if (people.Count() < 2) return kWrongArguments;
  const SandboxPerson& bot = *people[1];
  // With no argument the verb sends a player's letter.
  const std::string kind = args.GetOr(0, "player");
  SandboxLetter letter;
  if (kind == "player") {
    letter = From(bot, kPlayer, "A note from the square", "The smith is looking for ore. I thought of you.");
  } else if (kind == "system") {
    letter = Letter(kSystem, "A gift from the town", "For your help at the fair.");
    letter.gold = 1000;
    letter.items.Add(Stack(kHealingDraught, 1));
    WithAttachment(letter);
  } else if (kind == "trade") {
    letter = From(bot, kTrade, "Herbs for sale", "Fresh moonpetals, picked this morning.");
    letter.items.Add(Stack(kMoonpetal, 3));
    letter.sellType = kGold;
    // The price that Take charges for the three moonpetals. The letter's gold stays unset, as that
    // would be money given to the role.
    letter.sellNum = 12000;
    WithAttachment(letter);
  } else {
    return kWrongArguments;
  }
  SandboxMail::Of(server).Deliver(server, letter);
  return 0;
}

}  // namespace

// The mailbox belongs to the role being played; with none, a mailbox of the server's own stands
// in, so callers always get one.
SandboxMail& SandboxMail::Of(SandboxServer& server) {
  const Ptr<SandboxRole>& role = server.State<Accounts>().playing;
  return role ? role->State<SandboxMail>() : server.State<SandboxMail>();
}

SandboxLetter& SandboxMail::Deliver(SandboxServer& server, SandboxLetter letter, bool announce) {
  // The counter only grows and is kept with the mailbox, so the id of a deleted letter is not
  // given to a new one.
  const uint32_t id = nextId++;
  letter.head.set_mailId(id);
  SandboxLetter& filed = letters[id] = std::move(letter);
  // Comes after the id is set and the letter filed, because the notice carries the head and the
  // client asks for the body by that id.
  if (announce) {
    ProtoBuf::WCNewMailNotify notice;
    notice.set_mailHead(filed.head);
    Push(server, notice, ProtoBuf::WCNewMailNotify::kReply);
  }
  return filed;
}

// The pointer leads into the mailbox itself, so changes through it last, but it must not be used
// once the letter is erased.
SandboxLetter* SandboxMail::Find(uint32_t id) {
  const auto found = letters.find(id);
  return found == letters.end() ? nullptr : &found->second;
}

// Notes the writer by id, not by pointer, since the role may be gone when the letter falls due.
// Owed at 100 with a delay of 3, it is due at 103.
void SandboxMailAnswers::Owe(SandboxServer& server, SandboxLetter letter, double seconds) {
  const double due = server.Now() + seconds;
  owed.Add({.roleId = server.State<Accounts>().Playing().info.playerId(), .due = due, .letter = std::move(letter)});
  // The timer carries no letter. It only calls Settle, which does nothing if a list request has
  // delivered the answer first.
  server.Later(seconds, [&server] { server.State<SandboxMailAnswers>().Settle(server); });
}

void SandboxMailAnswers::Settle(SandboxServer& server) {
  const auto isDue = [&](const SandboxOwedLetter& letter) { return letter.due <= server.Now(); };
  const List<SandboxOwedLetter> due = owed.Where(isDue);
  if (due.IsEmpty()) return;
  // Due letters are copied out and struck off before any is delivered, so a Settle that runs
  // during delivery cannot hand them over twice.
  owed.RemoveIf(isDue);
  Accounts& accounts = server.State<Accounts>();
  const List<Ptr<SandboxRole>> roles = accounts.AllRoles();
  for (const SandboxOwedLetter& letter : due) {
    // A role deleted meanwhile is owed nothing.
    const Ptr<SandboxRole> role = roles.Find([&](const auto& held) { return held->info.playerId() == letter.roleId; });
    if (!role) continue;
    // The writer may not be the role playing now, so delivery runs on that role's behalf and into
    // its own mailbox. It is announced only if the role is in the world; otherwise the letter
    // waits for the next list.
    server.ActFor(role, [&] { role->State<SandboxMail>().Deliver(server, letter.letter, accounts.IsInWorld(*role)); });
  }
}

}  // namespace kelm

namespace kelm {

// The price is kept along with the goods, so a trade mail still costs the same after a restart.
KEEP_RECORD(SandboxLetter, &SandboxLetter::head, &SandboxLetter::content, &SandboxLetter::gold, &SandboxLetter::diamond,
            &SandboxLetter::items, &SandboxLetter::sellType, &SandboxLetter::sellNum)
KEEP_ROLE_STATE(SandboxMail, &SandboxMail::letters, &SandboxMail::nextId, &SandboxMail::welcomed)

// The clock's steps for the answers are not kept; the world gives them back.
void Restored(SandboxServer& server, SandboxMailAnswers& answers) {
  for (const SandboxOwedLetter& letter : answers.owed) {
    // A letter due at 103 waits 3 seconds when the clock stands at 100. At 110 the difference is
    // negative and becomes 0, so it is settled without further delay.
    server.Later(std::max(letter.due - server.Now(), 0.0),
                 [&server] { server.State<SandboxMailAnswers>().Settle(server); });
  }
}

// The due time is a point on the server's clock, not a remaining wait, which is why Restored
// subtracts the current time from it.
KEEP_RECORD(SandboxOwedLetter, &SandboxOwedLetter::roleId, &SandboxOwedLetter::due, &SandboxOwedLetter::letter)
KEEP_WORLD_STATE(SandboxMailAnswers, &SandboxMailAnswers::owed)

}  // namespace kelm
