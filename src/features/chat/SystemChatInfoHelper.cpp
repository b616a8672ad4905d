/*
 * Turns table templates and server parameters into the text of notices. For a chat line,
 * AnasysChat walks the row's codes in order, ChatSlot takes the next parameter of the kind that
 * each code asks for, and Fill puts the results into the template. Codes must be handled in row
 * order, since each one moves a cursor that later codes depend on. Mail texts come through
 * AnasysMethod, which shares NamedByNumber but keeps its cursors with the caller. ChatAnalysis
 * ignores the codes and picks parameters by notice id. Missing rows or parameters mostly throw
 * through Fail.
 */
#include "features/chat/SystemChatInfoHelper.h"

#include <optional>

#include "base/Fault.h"
#include "base/Text.h"
#include "config/tables/Activity.h"
#include "config/tables/Avocation.h"
#include "config/tables/Camp.h"
#include "config/tables/Chat.h"
#include "config/tables/Duplicate.h"
#include "config/tables/Equip.h"
#include "config/tables/Guild.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Operate.h"
#include "config/tables/Totem.h"
#include "config/tables/Ui.h"
#include "core/utility/Texts.h"
#include "features/camp/CampMgr.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatMgr.h"
#include "features/guild/GuildData.h"
#include "features/lifeskills/LifeSkillMgr.h"
#include "features/lifeskills/MakeSkillInfo.h"
#include "protocol/Chat.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Formats.h"

namespace kelm::SystemChatInfoHelper {
namespace {

constexpr int kGuildTotemNotice = 400103027;
constexpr int kTotemLabel = 23;  // Ui_ChatUI
constexpr const char* kPlaceholder = "xxx";

// A slot that a placeholder may not reach: its code gave nothing.
using Slot = std::optional<std::string>;

// Returns the value at the cursor and moves the cursor on. The result refers into the list, so the
// list must outlive it; `kind` serves only the error message.
template <class T>
const T& Next(const List<T>& values, int& index, const char* kind) {
  if (!values.HasIndex(index)) Fail("the notice lacks its {0} parameter {1}", kind, index);
  return values[index++];
}

// Hands back a reference to its own argument. A temporary handle dies with the full expression, so
// callers read the field or copy the handle at once.
template <class RowHandle>
const RowHandle& Found(const RowHandle& row, const char* table, int key) {
  if (!row) Fail("no row {0} in {1}", key, table);
  return row;
}

// The names shared by the chat's and the mail's codes, each of one number.
std::optional<std::string> NamedByNumber(int code, int number) {
  // An empty result means that the code is not one of these; a known code whose row is missing
  // throws instead, except 109.
  switch (code) {
    case 101:
      return ToText(static_cast<uint32_t>(number));
    case 102:
      return Found(ConfigMgr::GetMapMapCfg(number), "Map_map", number)->mapName;
    case 104: {
      const Ptr<MakeSkillInfo> skill = LifeSkillMgr::Inst().GetMakeLifeSkillInfo(number, 1);
      if (!skill) Fail("no making skill of type {0}", number);
      return Found(skill->config, "Avocation_avocationskill", number)->skillName;
    }
    case 105:
      return Found(GuildData::Inst().GetPostConfig(number), "Guild_position", number)->positionName;
    case 106: {
      const auto building = GuildData::Inst().BuildingTypeDict().GetOr(number);
      return Found(building, "Guild_building", number)->buildingName;
    }
    case 108:
      return Found(ConfigMgr::GetMonsterMonsterCfg(number), "Monster_monster", number)->monsterName;
    // The camp type is first mapped to a row id. A missing row gives an empty text, which still
    // counts as a value and fills its placeholder.
    case 109: {
      const auto camp = ConfigMgr::GetCampFree_choiceCfg(CampMgr::Inst().GetCampConfigByCampType(number));
      return camp ? camp->campName : std::string();
    }
    case 111:
      return Found(ConfigMgr::GetActivityDailyCfg(number), "Activity_daily", number)->activeName;
    case 112:
      return Found(ConfigMgr::GetDuplicateDuplicateCfg(number), "Duplicate_duplicate", number)->duplicateName;
    case 113:
      return Found(ConfigMgr::GetOperateHuodongCfg(number), "Operate_huodong", number)->name;
    default:
      return std::nullopt;
  }
}

// The number codes of chat texts, past the shared ones.
bool TakesNumber(int code) { return (code >= 101 && code <= 106) || (code >= 108 && code <= 115); }

// Each kind has its own cursor: codes 100, 101, 100 take texts[0], numbers[0] and texts[1]. The
// lists are held by reference and must outlive this.
struct ChatParameters {
  const List<std::string>& texts;
  const List<uint32_t>& numbers;
  const List<CharacterPlayerMiniInfo>& players;
  const List<ItemProtoInfo>& items;
  int text = 0;
  int number = 0;
  int player = 0;
  int item = 0;
};

// An id is tried as an item first, then as equipment. Only equipment consumes an entry of `items`,
// which gives a link to that very piece; once they run out, the coloured name stands in. An id in
// neither table leaves the slot empty.
Slot ItemSlot(int id, ChatParameters& in) {
  if (ConfigMgr::GetItemItemCfg(id)) return ChatMgr::Inst().ItemClickedLink(id);
  const auto equipment = ConfigMgr::GetEquipEquipCfg(id);
  if (!equipment) return std::nullopt;
  if (in.items.HasIndex(in.item)) return ChatMgr::Inst().EquipItemClickedLink(in.items[in.item++]);
  return UIUtility::HandlerQuilityTxt(equipment->quality, equipment->name);
}

Slot ChatSlot(int code, ChatParameters& in) {
  if (code == 100 || code == 107) return Next(in.texts, in.text, "text");
  if (code == 103) return Next(in.players, in.player, "player").playerName();
  if (!TakesNumber(code)) return std::nullopt;
  const int number = static_cast<int>(Next(in.numbers, in.number, "number"));
  switch (code) {
    case 110:
      return ItemSlot(number, in);
    case 114:
      return Found(ConfigMgr::GetCampOfficialCfg(number), "Camp_official", number)->officialName;
    case 115:
      return Found(ConfigMgr::GetTotemTotemCfg(number), "Totem_totem", number)->totemName;
    default:
      return NamedByNumber(code, number);
  }
}

// The pieces around the placeholders number one more than the placeholders: "axxxbxxxc" splits
// into three, so it has two.
int Placeholders(std::string_view text) { return static_cast<int>(Split(text, kPlaceholder).size()) - 1; }

// The template with its placeholders filled in order; a placeholder that meets an empty slot fails. More
// placeholders than slots are the text helper's to report.
std::string Fill(const std::string& text, const List<Slot>& slots) {
  // Empty slots go in as blanks to keep later values in position. Only slots that a placeholder
  // reaches are checked: with two placeholders and three slots, an empty third does no harm.
  List<std::string> values;
  for (const Slot& slot : slots) values.Add(slot.value_or(""));
  const int used = std::min(Placeholders(text), slots.Count());
  for (int i = 0; i < used; ++i) {
    if (!slots[i]) Fail("placeholder {0} has no value", i + 1);
  }
  return Utility::getContentFromString(text, values);
}

// The row's codes up to the last one that is set.
List<int> Codes(const List<int>& columns) {
  // Works on a copy, so the table row stays whole. {101, 0, 103, 0} becomes {101, 0, 103}: an
  // inner zero keeps its place and yields an empty slot.
  List<int> codes = columns;
  while (!codes.IsEmpty() && codes.Last() == 0) codes.RemoveLast();
  return codes;
}

}  // namespace

void AnasysChat(int id, const List<std::string>& texts, const List<uint32_t>& numbers,
                const List<CharacterPlayerMiniInfo>& players, const List<ItemProtoInfo>& items, ChatItem& item) {
  const auto row = ConfigMgr::GetChatChatCfg(id);
  if (!row) return;
  item.is_sys = true;
  const List<int> codes = Codes(row->type);
  std::string text;
  if (codes.IsEmpty()) {
    text = Utility::changeEnterString(Utility::getContentFromString(row->chatContent, List<std::string>()));
  } else {
    ChatParameters in{texts, numbers, players, items};
    List<Slot> slots;
    for (const int code : codes) slots.Add(ChatSlot(code, in));
    text = Utility::changeEnterString(Fill(row->chatContent, slots));
    if (id == kGuildTotemNotice) text = GuildTotemToString(text);
  }
  item.text = text;
  // Independent of the codes: the first player becomes the line's actor even when no code 103
  // consumed one.
  if (!players.IsEmpty()) {
    item.actorID = players.First().playerId();
    item.name = players.First().playerName();
    item.level = players.First().level();
  }
  item.channelType = row->channel == 0 ? ChannelType::Msg : static_cast<ChannelType>(row->channel);
}

void AnasysChat(const GCSystemChatMsgNotify& notice, ChatItem& item) {
  AnasysChat(static_cast<int>(notice.msgType()), notice.text(), notice.parmas(), notice.players(), notice.items(),
             item);
}

std::string GuildTotemToString(const std::string& text) {
  const auto label = Found(ConfigMgr::GetUiChatUICfg(kTotemLabel), "Ui_ChatUI", kTotemLabel);
  return text + "/ev11,11/eve/ul" + UIUtility::changeEnterString(label->notesContent) + "/ule";
}

// The mail's counterpart of ChatSlot. Player names (103) come from the texts, since no player list
// is passed; 110 gives a plain name without link or colour; and an unknown code gives an empty
// text, not an empty slot.
std::string AnasysMethod(int code, const List<std::string>& texts, const List<uint32_t>& numbers, int& textIndex,
                         int& numberIndex) {
  if (code == 100 || code == 103 || code == 107) return Next(texts, textIndex, "text");
  if (code == 110) {
    const int id = static_cast<int>(Next(numbers, numberIndex, "number"));
    if (const auto item = ConfigMgr::GetItemItemCfg(id)) return item->name;
    if (const auto equipment = ConfigMgr::GetEquipEquipCfg(id)) return equipment->name;
    return "";
  }
  // Returns before Next, so a code that mails do not know, such as 114, leaves numberIndex where
  // it was.
  if (code < 101 || code > 113 || code == 107) return "";
  return NamedByNumber(code, static_cast<int>(Next(numbers, numberIndex, "number"))).value_or("");
}

namespace {

std::optional<std::string> Special(int id, const GCSystemChatMsgNotify& notice, const std::string& text) {
  const auto number = [&](int i) { return static_cast<int>(notice.parmas().GetOr(i)); };
  const auto fill = [&](const List<std::string>& values) { return Utility::getContentFromString(text, values); };
  switch (id) {
    case 400103003:
      // Parameters are taken by fixed position, not by cursor. The dereferences hold because 102,
      // 105 and 106 are codes that NamedByNumber knows: it returns a name or throws.
      return fill({notice.text().GetOr(0), *NamedByNumber(105, number(0)), notice.text().GetOr(1)});
    case 400103008:
      return fill({*NamedByNumber(106, number(0)), ToText(number(1))});
    case 400103010:
      return text;
    case 400103011:
    case 400103012:
      return fill({ToText(number(0))});
    case 400103014:
    case 400103015:
      return fill({*NamedByNumber(102, number(0))});
    default:
      return std::nullopt;
  }
}

}  // namespace

// Sets only the text; on false the item is untouched.
bool ChatAnalysis(const GCSystemChatMsgNotify& notice, ChatItem& item) {
  const int id = static_cast<int>(notice.msgType());
  const auto row = ConfigMgr::GetChatChatCfg(id);
  if (!row) return false;
  const std::optional<std::string> text = Special(id, notice, row->chatContent);
  if (!text) return false;
  item.text = *text;
  return true;
}

bool SpecialChat(const GCSystemChatMsgNotify& notice, ChatItem& item) { return ChatAnalysis(notice, item); }

}  // namespace kelm::SystemChatInfoHelper
