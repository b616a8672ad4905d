/*
 * Keeps the client's mailbox in step with the server and answers questions about it. The Request
 * methods send a message and leave the mailbox as it is; the replies change mailInfo. Opening,
 * deleting, taking attachments and new mail are then announced through UI_MailRefresh_Event, while
 * ResponseMailItemList rebuilds the list without announcing it. Ids are unsigned on the wire and
 * signed here, so they are cast on the way in and cast back on the way out. SetDataList and
 * GetItemByGid serve a separate list of marketable bag items.
 */
#include "features/mail/MailMgr.h"

#include "config/tables/Constant.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/chat/SystemChatInfoHelper.h"
#include "features/equipment/EquipItem.h"
#include "features/mail/MailLibrary.h"
#include "hud/loading/LoadingMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Chat.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/currency/CurrencyType.h"

namespace kelm {
namespace {

constexpr int kMsgMailboxFull = 100813;
constexpr int kMsgSent = 100887;

// A read mail's head says so with this status.
constexpr uint32_t kStatusRead = 2;

// A mail head's `mailId`, bit for bit. The inbox's "nothing selected" is -1, so the one id that reads as -1 cannot be
// told from none, and such a head is a broken one.
std::optional<int32_t> MailId(uint32_t wire) {
  // The cast keeps the bits: 4294967294 becomes -2 and is a valid id, while 4294967295 becomes -1
  // and is refused.
  const auto id = static_cast<int32_t>(wire);
  if (id == -1) return std::nullopt;
  return id;
}

List<std::string> Texts(const ProtoBuf::MailParamProto& param) {
  List<std::string> texts;
  for (const std::string& text : param.str_param()) texts.Add(text);
  return texts;
}

List<uint32_t> Numbers(const ProtoBuf::MailParamProto& param) {
  List<uint32_t> numbers;
  for (const uint32_t number : param.int_param()) numbers.Add(number);
  return numbers;
}

// A param block whose cfgid is 0 counts as none, and the plain string is used instead.
bool HasParameters(const ProtoBuf::MailStrProto& text) { return text.has_param() && text.param().cfgid() != 0; }

void ExpandTitle(const ProtoBuf::MailStrProto& topic, MailItem& mail) {
  const ProtoBuf::MailParamProto& param = topic.param();
  SystemChatInfoHelper::AnasysMailTitle(static_cast<int>(param.cfgid()), Texts(param), Numbers(param), mail);
}

// Where a head came from; it decides which form of the title wins and whether the status is
// believed.
enum class HeadFrom { List, Notice };

// A mail head as the inbox keeps it; nothing for a head that no mail can have.
Ptr<MailItem> FromHead(const ProtoBuf::MailHead& head, HeadFrom from) {
  const std::optional<int32_t> id = MailId(head.mailId());
  if (!id) {
    Log::Error("a mail head has the id {0}, which stands for none", head.mailId());
    return nullptr;
  }
  const auto mail = New<MailItem>();
  mail->mailID = *id;
  mail->mailType = static_cast<MailType>(head.type());
  // An absent topic becomes an empty message, so the branches below can read it without further
  // checks.
  const ProtoBuf::MailStrProto topic = head.has_topic() ? head.topic() : ProtoBuf::MailStrProto();
  // The two sources rank the title differently. For a topic with both the string "Hi" and a
  // nonzero cfgid, a listed head keeps "Hi" while a notice expands the parameters. A listed head
  // without a string is expanded even when its cfgid is 0.
  if (from == HeadFrom::List) {
    if (topic.has_str() && !topic.str().empty()) {
      mail->title = topic.str();
    } else if (topic.has_param()) {
      ExpandTitle(topic, *mail);
    }
  } else if (HasParameters(topic)) {
    ExpandTitle(topic, *mail);
  } else {
    mail->title = topic.str();
  }
  mail->createTime = static_cast<int32_t>(static_cast<uint32_t>(head.createTime()));
  mail->sendPlayerID = head.sendPlayerId();
  mail->fetch = head.fetch() == 1;
  // A new mail is unread, whatever its head says.
  mail->state = from == HeadFrom::List && head.status() == kStatusRead;
  mail->hasAttachment = head.has_attach() == 1;
  // Player mails take the name from the head and System mails take it from the constant table. For
  // other types, or when the table row is missing, the name stays empty.
  if (mail->mailType == MailType::Player) {
    mail->sendPlayerName = head.sendPlayerName();
  } else if (mail->mailType == MailType::System) {
    if (const auto row = ConfigMgr::GetConstantConstantCfg(static_cast<int>(ProtoBuf::EArg::EArg_Mail_SysSendName))) {
      mail->sendPlayerName = row->stringdata;
    }
  }
  return mail;
}

Ptr<BagItem> Attachment(const ProtoBuf::ItemProtoInfo& info) {
  const auto id = static_cast<int>(info.item_id());
  Ptr<BagItem> item;
  // The table that knows the id decides the class of the item. The item table is asked first, so
  // an id found in both becomes a BagCommonItem.
  if (ConfigMgr::GetItemItemCfg(id)) {
    item = MakeBagItem<BagCommonItem>(id, 0);
  } else if (ConfigMgr::GetEquipEquipCfg(id)) {
    item = MakeBagItem<EquipItem>(id, 0);
  } else {
    Log::Warning("mail attachment {0} is in no table", info.item_id());
    // The caller leaves out a null item, so one unknown id does not cost the mail its other
    // attachments.
    return nullptr;
  }
  item->InitNetData(info);
  return item;
}

}  // namespace

// Both objects exist from the start, so queries made before the first reply find an empty mailbox
// and not a null one.
MailMgr::MailMgr() : mailInfo(New<MailLibrary>()), mRetnObj(New<MailRetnObj>()) {}

void MailMgr::ShowWindow(WinID id, const Ptr<IWinParam>& param) { UIMgr::Inst().Open(id, param); }

void MailMgr::Announce(MailRetnType type) {
  // The same object goes out every time, so a listener that keeps it will see its type change with
  // the next announcement.
  mRetnObj->type = type;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_MailRefresh_Event, mRetnObj);
}

// Requests.

void MailMgr::RequestMailItemList() { GameNetWork::Inst().SendDataToCenterServer(ProtoBuf::CWGetMailItemListReq()); }

// Asks for a mail's content. The reply also marks the mail as read, so this request is the first
// step of opening it.
void MailMgr::RequestMailInfo(int32_t mailID) {
  ProtoBuf::CWAskMailReq request;
  request.set_mailId(static_cast<uint32_t>(mailID));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void MailMgr::RequestSendMail(const MailItem& mail) {
  ProtoBuf::CWSendMailReq request;
  request.set_mailType(static_cast<uint32_t>(mail.mailType));
  request.set_targetName(mail.destPlayerName);
  request.set_targetId(mail.destPlayerID);
  request.set_title(mail.title);
  // Text goes out with a Normal mail and attachments with a Trade mail; whatever else the form
  // holds for another type is not sent.
  if (mail.mailType == MailType::Normal) request.set_content(mail.content);
  request.set_sellType(static_cast<uint32_t>(mail.trade));
  request.set_sellNum(static_cast<uint32_t>(mail.tradeValue));
  // The list is made on first need, so a mail to which nothing was attached may have none.
  if (mail.mailType == MailType::Trade && mail.item) {
    for (const Ptr<BagItem>& item : *mail.item) {
      ProtoBuf::MailAttachment attachment;
      attachment.set_type(1);
      attachment.set_gridIndex(item->gid);
      attachment.set_num(static_cast<uint32_t>(item->num));
      request.mailAttachment().Add(attachment);
    }
  }
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void MailMgr::RequestDelMail(const List<int32_t>& ids) {
  // An empty selection sends nothing.
  if (ids.IsEmpty()) return;
  ProtoBuf::CWDeleteMailReq request;
  for (const int32_t id : ids) request.idList().Add(static_cast<uint32_t>(id));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

void MailMgr::RequestAttachMail(int32_t mailID) {
  ProtoBuf::CWGetMailAttachmentReq request;
  request.set_mailId(static_cast<uint32_t>(mailID));
  GameNetWork::Inst().SendDataToCenterServer(request);
  // Stays on until ResponseAttachMail closes it; the request for all attachments pairs with its
  // own reply in the same way.
  LoadingMgr::Inst().SetChrysanthemum();
}

void MailMgr::RequestAllAttachMail() {
  GameNetWork::Inst().SendDataToCenterServer(ProtoBuf::CWGetAllMailAttachmentReq());
  LoadingMgr::Inst().SetChrysanthemum();
}

void MailMgr::RequestRefuseMail(int32_t mailID) {
  ProtoBuf::CWNdrMailReq request;
  request.set_mailId(static_cast<uint32_t>(mailID));
  GameNetWork::Inst().SendDataToCenterServer(request);
}

// Replies.

void MailMgr::ResponseMailItemList(const ProtoBuf::WCGetMailItemListRsp& reply) {
  // The reply replaces the whole mailbox, so mails it does not name are gone afterwards.
  mailInfo->ClearAll();
  if (reply.mailHead().Count() > kSaneMailCount) {
    Log::Error("the mail list has {0} heads; the first {1} are kept", reply.mailHead().Count(), kSaneMailCount);
  }
  for (const ProtoBuf::MailHead& head : reply.mailHead()) {
    // The limit counts mails kept, not heads read, so a head with an unusable id takes up no
    // place.
    if (mailInfo->GetItemCount() >= kSaneMailCount) break;
    if (const Ptr<MailItem> mail = FromHead(head, HeadFrom::List)) mailInfo->AddItem(mail);
  }
}

void MailMgr::ResponseMailInfo(const ProtoBuf::WCAskMailRsp& reply) {
  const std::optional<int32_t> id = MailId(reply.mailId());
  const Ptr<MailItem> mail = id ? mailInfo->Find(*id) : nullptr;
  // The mail may have been deleted since it was asked for; the reply is then dropped without an
  // announcement.
  if (!mail) return;
  const ProtoBuf::MailStrProto content = reply.has_content() ? reply.content() : ProtoBuf::MailStrProto();
  if (HasParameters(content)) {
    const ProtoBuf::MailParamProto& param = content.param();
    SystemChatInfoHelper::AnasysMailInfo(static_cast<int>(param.cfgid()), Texts(param), Numbers(param), *mail);
  } else {
    mail->content = content.str();
  }
  mail->gold = reply.gold();
  mail->diamond = reply.diamond();
  mail->bindDiamond = reply.bindDiamond();
  mail->arenaScore = reply.arenaScore();
  // Set before the announcement, so that listeners which ask MailRedShow or DelMailState already
  // see the mail as read.
  mail->state = true;
  List<Ptr<BagItem>>& items = mail->Items();
  // Opening a mail again brings its attachments again; without the clearing they would be listed
  // twice.
  items.Clear();
  const List<ProtoBuf::ItemProtoInfo> infos =
      reply.has_attachmentList() ? reply.attachmentList().itemInfo() : List<ProtoBuf::ItemProtoInfo>();
  if (infos.Count() > kSaneAttachmentCount) {
    Log::Error("mail {0} has {1} attachments; the first {2} are shown", mail->mailID, infos.Count(),
               kSaneAttachmentCount);
  }
  for (const ProtoBuf::ItemProtoInfo& info : infos) {
    // Counts the items added, so attachments with unknown ids do not use up the limit.
    if (items.Count() >= kSaneAttachmentCount) break;
    if (const Ptr<BagItem> item = Attachment(info)) items.Add(item);
  }
  Announce(MailRetnType::MailInfo);
}

void MailMgr::ResponseSendMail(const ProtoBuf::WCSendMailRsp&) {
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_MailSendClear_Event);
  // The form empties either way, so the sender is told that the letter went.
  AlertMgr::Inst().ShowMsg(kMsgSent);
}

void MailMgr::ResponseDelMail(const ProtoBuf::WCDeleteMailRsp& reply) {
  for (const uint32_t wire : reply.idList()) {
    const auto id = static_cast<int32_t>(wire);
    // A deleted mail must not stay selected. The value -1 can mean "none" because MailId keeps any
    // mail with that id out of the mailbox.
    if (SelID == id) SelID = -1;
    mailInfo->Remove(id);
  }
  Announce(MailRetnType::DelMail);
}

void MailMgr::ResponseAttachMail(const ProtoBuf::GCGetMailAttachmentRsp& reply) {
  // Closed before the result is checked, so that a refusal does not leave it on.
  LoadingMgr::Inst().CloseChrysanthenum();
  if (reply.ret() != 0) return;
  if (const Ptr<MailItem> mail = mailInfo->Find(static_cast<int32_t>(reply.mailId()))) mail->fetch = true;
  Announce(MailRetnType::Recieve);
}

void MailMgr::ResponseAllAttachMail(const ProtoBuf::GCGetAllMailAttachmentRsp& reply) {
  LoadingMgr::Inst().CloseChrysanthenum();
  if (reply.ret() != 0) return;
  for (const uint32_t wire : reply.idList()) {
    if (const Ptr<MailItem> mail = mailInfo->Find(static_cast<int32_t>(wire))) {
      // Taking everything can reach mails that were never opened, so they are marked read as well;
      // otherwise MailRedShow would go on reporting them. The reply for a single mail sets just
      // the taken flag.
      mail->fetch = true;
      mail->state = true;
    }
  }
  Announce(MailRetnType::AllRecieve);
}

void MailMgr::MailNotify(const ProtoBuf::WCNewMailNotify& notice) {
  if (!notice.has_mailHead()) return;
  const Ptr<MailItem> mail = FromHead(notice.mailHead(), HeadFrom::Notice);
  if (!mail) return;
  // The list is not sorted here; a caller that needs the inbox order has to sort after the
  // announcement.
  mailInfo->AddItem(mail);
  Announce(MailRetnType::Notify);
}

// Queries.

bool MailMgr::IsMailMax() const { return mailInfo->GetItemCount() > kMaxMailNum - 1; }

// Has the same bound as IsMailMax, since a count above kMaxMailNum - 1 is one of at least
// kMaxMailNum, but also tells the player.
bool MailMgr::IsMailMaxToMsg() const {
  if (mailInfo->GetItemCount() < kMaxMailNum) return false;
  AlertMgr::Inst().ShowMsg(kMsgMailboxFull);
  return true;
}

// One unread mail is enough, with or without an attachment.
bool MailMgr::MailRedShow() const {
  return mailInfo->mList.Exists([](const Ptr<MailItem>& mail) { return !mail->state; });
}

bool MailMgr::VerifyDelMail(int32_t mailID) const { return DelMailState(mailID) == 0; }

// Gives 0 when the mail may be deleted, 2 when it is unread and 1 when its attachment is still
// untaken. Unread is tested first, so a mail that is both gives 2. An id that the mailbox does not
// hold gives 0, so VerifyDelMail accepts it.
int MailMgr::DelMailState(int32_t mailID) const {
  const Ptr<MailItem> mail = mailInfo->Find(mailID);
  if (!mail) return 0;
  if (!mail->state) return 2;
  if (mail->hasAttachment && !mail->fetch) return 1;
  return 0;
}

// Sorts by time alone, unlike MailLibrary::SortItem. Both reorder the same list, so the last one
// called decides the order.
void MailMgr::MailSort() { mailInfo->mList.Sort(MailTimeCmp()); }

// Turns the sums of money into items so that they can be shown beside the attachments. The order
// is fixed: gold, diamonds, bound diamonds, arena score, then the attached items. The list is new
// for each call, so adding to it leaves the mail's own list alone.
List<Ptr<BagItem>> MailMgr::GetItemByMailInfo(const MailItem& mail) const {
  List<Ptr<BagItem>> shown;
  const auto money = [&](int32_t amount, int32_t itemId) {
    // A currency the mail does not hold gets no entry, so a mail with 50 gold and nothing else
    // gives one item.
    if (amount == 0) return;
    if (const Ptr<BagItem> item = BagMgr::Inst().NewBagItemFromId(itemId, amount, ItemBindType::OutBind)) {
      shown.Add(item);
    }
  };
  money(mail.gold, kGoldID);
  money(mail.diamond, kDiamondID);
  money(mail.bindDiamond, kBindDiamondID);
  money(mail.arenaScore, kArenaScoreID);
  if (mail.item) shown.AddAll(*mail.item);
  return shown;
}

CurrencyType MailMgr::GetCurrencyTypeByMail(int type) {
  switch (static_cast<MailTradeType>(type)) {
    case MailTradeType::Diamond:
      return CurrencyType::Diamond;
    case MailTradeType::BindDiamond:
      return CurrencyType::BindDiamond;
    // Gold answers for None and for numbers outside the enum as well, so a caller gets a valid
    // currency even when no price is set.
    default:
      return CurrencyType::Gold;
  }
}

void MailMgr::SetDataList() {
  datalist.Clear();
  const List<Ptr<BagItem>> bag = BagMgr::Inst().AllBagLibrary()->mList;
  // Walks backwards, so the list is the reverse of the bag: A, B, C become C, B, A. Empty entries
  // and items that fail isMarket are left out.
  for (int i = bag.Count() - 1; i >= 0; --i) {
    const Ptr<BagItem>& item = bag[i];
    if (!item || !item->isMarket()) continue;
    // Clones are listed so that a change to a listed item, such as its count, leaves the bag's own
    // item alone.
    if (const Ptr<BagItem> clone = item->Clone()) datalist.Add(clone);
  }
}

Ptr<BagItem> MailMgr::GetItemByGid(uint32_t gid) const {
  // Searches the list made by SetDataList, not the bag, so that must have run first. The result is
  // a clone and reflects the bag as it was at that time.
  return datalist.Find([gid](const Ptr<BagItem>& item) { return item && item->gid == gid; });
}

}  // namespace kelm
