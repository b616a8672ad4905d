/*
 * Splits a gain notice into a pop-up and a chat line. PopUp picks the overlay by type, ChatLine
 * builds a new system-channel item on each call, and the public methods differ in whether they pop
 * up and which ChatMgr call takes the line.
 */
#include "hud/gaintips/GainTipsLibrary.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "core/utility/Texts.h"
#include "features/bag/BagItem.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatMgr.h"
#include "features/equipment/EquipItem.h"
#include "hud/GainExpTipsInst.h"
#include "hud/GainItemTipsInst.h"

namespace kelm {
namespace {

constexpr int kMsgItemGained = 100654;  // "Gained xxx"

void PopUp(GainTipsItem& item) {
  switch (item.type) {
    case GainTipsType::Gold:
    case GainTipsType::Item:
      GainItemTipsInst::addText(item.Text(), item.itemID);
      break;
    case GainTipsType::Exp:
      // Passes the bare amount, because the experience overlay adds the "+" and "XP" itself.
      GainExpTipsInst::addText(ToText(item.num));
      break;
    // This type has no pop-up, but it still gets its chat line.
    case GainTipsType::SociatyGold:
      break;
  }
}

Ptr<ChatItem> ChatLine(GainTipsItem& item) {
  const auto line = New<ChatItem>();
  line->channelType = ChannelType::System;
  // A bag item takes precedence over the notice's own text, so that the line can carry a link.
  if (item.bagItem) {
    const auto equipment = As<EquipItem>(item.bagItem);
    const std::string link = equipment ? ChatMgr::Inst().EquipItemClickedLink(equipment)
                                       : ChatMgr::Inst().ItemClickedLink(item.bagItem->id());
    // A count of 1 shows the link alone; 3 shows the link followed by ×3.
    const std::string gained = item.bagItemNum == 1 ? link : Format("{0} ×{1}", link, item.bagItemNum);
    line->text = Utility::changeEnterString(Utility::getMsgContentFromId(kMsgItemGained, gained));
  } else {
    line->text = item.Text();
  }
  return line;
}

}  // namespace

void GainTipsLibrary::AddItemInChat(const Ptr<GainTipsItem>& item) {
  PopUp(*item);
  ShowItemInChat(item);
}

void GainTipsLibrary::ShowItemInChat(const Ptr<GainTipsItem>& item) {
  ChatMgr::Inst().ShowInChatByGainTips(ChatLine(*item));
}

void GainTipsLibrary::AddItemInMiniChat(const Ptr<GainTipsItem>& item) {
  PopUp(*item);
  ChatMgr::Inst().ShowInMiniChatByGainTips(ChatLine(*item));
}

void GainTipsLibrary::AddItemInMiniChatWithoutSys(const Ptr<GainTipsItem>& item) {
  ChatMgr::Inst().ShowInMiniChatByGainTipsWithoutSys(ChatLine(*item));
}

}  // namespace kelm
