// The client's copy of the character's mailbox: the heads of the mail list and of new mails, the details of the mail
// being read, and the read and taken flags. It sends the mail requests, takes their replies, and tells the mail
// windows through UI_MailRefresh_Event. It also holds the tradable bag items that the write page offers.
//
// It takes part in no module list: the mailbox outlives a re-login until the next list reply replaces it.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"
#include "ui/framework/IWinParam.h"

namespace kelm {

class BagItem;
class MailItem;
class MailLibrary;
enum class CurrencyType;

class MailMgr : public ISingleton<MailMgr> {
 public:
  static constexpr int32_t kMaxMailNum = 100;
  // The items that show a mail's money.
  static constexpr int32_t kGoldID = 180111002;
  static constexpr int32_t kDiamondID = 180111030;
  static constexpr int32_t kBindDiamondID = 180111029;
  static constexpr int32_t kArenaScoreID = 180111035;
  // No server of ours sends more; beyond this a reply is broken, not large.
  static constexpr int kSaneMailCount = 1000;
  static constexpr int kSaneAttachmentCount = 50;

  enum class MailRetnType {
    RefreshMailInfo,
    RefreshItemInfo,
    Recieve,
    AllRecieve,
    MailInfo,
    DelMail,
    Notify,
    Clear,
    Count
  };
  // The argument of UI_MailRefresh_Event. Read it during the call: the manager reuses one.
  struct MailRetnObj : Object {
    MailRetnType type = MailRetnType::RefreshMailInfo;
  };

  MailMgr();

  // Opens one of its windows with that parameter, which may be nothing.
  void ShowWindow(WinID id, const Ptr<IWinParam>& param);

  void RequestMailItemList();
  void RequestMailInfo(int32_t mailID);
  void RequestSendMail(const MailItem& mail);
  // Sends nothing for no ids.
  void RequestDelMail(const List<int32_t>& ids);
  // These two show the busy indicator until the reply.
  void RequestAttachMail(int32_t mailID);
  void RequestAllAttachMail();
  // A refused trade mail: nothing comes back for it.
  void RequestRefuseMail(int32_t mailID);

  void ResponseMailItemList(const ProtoBuf::WCGetMailItemListRsp& reply);
  void ResponseMailInfo(const ProtoBuf::WCAskMailRsp& reply);
  void ResponseSendMail(const ProtoBuf::WCSendMailRsp& reply);
  void ResponseDelMail(const ProtoBuf::WCDeleteMailRsp& reply);
  void ResponseAttachMail(const ProtoBuf::GCGetMailAttachmentRsp& reply);
  void ResponseAllAttachMail(const ProtoBuf::GCGetAllMailAttachmentRsp& reply);
  void MailNotify(const ProtoBuf::WCNewMailNotify& notice);

  Ptr<MailLibrary> MailInfo() const { return mailInfo; }
  // Clones of the bag's tradable items, from which the write page takes counts.
  List<Ptr<BagItem>>& Datalist() { return datalist; }

  // The mailbox is full: the mall and the auction house warn with these, and go on all the same.
  bool IsMailMax() const;
  // Also shows the warning.
  bool IsMailMaxToMsg() const;
  // Some mail is unread.
  bool MailRedShow() const;
  // Read, and with nothing left to take.
  bool VerifyDelMail(int32_t mailID) const;
  // 2: unread; 1: read, with an attachment to take; 0: may be deleted.
  int DelMailState(int32_t mailID) const;
  // Newest first.
  void MailSort();
  // What a mail brings: its money as items, then its attachments.
  List<Ptr<BagItem>> GetItemByMailInfo(const MailItem& mail) const;
  static CurrencyType GetCurrencyTypeByMail(int type);
  // Rebuilds the tradable list from the bag.
  void SetDataList();
  Ptr<BagItem> GetItemByGid(uint32_t gid) const;

  int32_t SelID = -1;      // the mail selected in the inbox
  int32_t itemIndex = -1;  // the write page's selected slot, 0 to 2

 private:
  void Announce(MailRetnType type);

  const Ptr<MailLibrary> mailInfo;
  List<Ptr<BagItem>> datalist;
  const Ptr<MailRetnObj> mRetnObj;
};

}  // namespace kelm
