/*
 * Turns a death message into the tip for the relive window, a line in the chat and an entry of the
 * death log. LogDeathInfo is the way in: it stores the drops and the protection flag, then calls
 * SetDeathTip, which goes on to SendDeathInfoToChatSystemChannel. That order matters, because the
 * chat line is built from the stored drops and flag. Init has to read the wanted levels
 * beforehand, or the bare killing value stands in for a level's name.
 */
#include "features/instances/WildReliveMgr.h"

#include <optional>

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/lookups/Texts.h"
#include "config/tables/Equip.h"
#include "config/tables/Item.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "config/tables/Pkmode.h"
#include "core/utility/Texts.h"
#include "features/bag/BagCommonItem.h"
#include "features/chat/ChatMgr.h"
#include "features/emblems/StrengthenTipMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/guides/NewGuideManager.h"
#include "features/team/UITeamMgr.h"
#include "protocol/World.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/GameData.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

constexpr int kConstExileRow = 130100178;
constexpr int kConstPrisonMap = 130100179;
constexpr int kConstProtectionItem = 130100180;

// The Tip rows are filled with the killer and the seconds; the Exile rows also take the killing
// value, its level and the prison. The order of arguments in SetDeathTip has to fit the places in
// these rows.
constexpr int kMsgTipByMonster = 100567;
constexpr int kMsgTipByPlayer = 100568;
constexpr int kMsgTipByNpc = 100569;
constexpr int kMsgExileByMonster = 100570;
constexpr int kMsgExileByPlayer = 100571;
constexpr int kMsgExileByNpc = 100572;
constexpr int kMsgTipInGuide = 100882;
constexpr int kMsgProtectionUsed = 100607;
constexpr int kMsgChatByPlayer = 100637;
constexpr int kMsgChatByMonster = 100638;
constexpr int kMsgChatByNpc = 100639;
constexpr int kMsgChatByNobody = 100652;
constexpr int kMsgChatLostItem = 100641;

// Maps of this type keep no record of deaths in the chat or the log.
constexpr int kUnloggedMapType = 8;
constexpr char kSeparator[] = ", ";
// Where the relive window puts the seconds.
constexpr char kSecondsPlace[] = "xxx";

std::string Cyan(std::string_view text) { return Format("[46ffff]{0}[-]", text); }
std::string Red(std::string_view text) { return Format("[ff0909]{0}[-]", text); }

// A message with its line breaks, filled.
template <class... Args>
std::string Message(int id, const Args&... args) {
  // Line breaks are converted before the arguments go in, so only the row's own text is touched,
  // never a name.
  return Utility::getContentFromString(Utility::changeEnterString(Utility::getMsgContentFromId(id)), args...);
}

bool IsUnloggedMap() {
  // Without a loaded map the answer is false, so the death is recorded.
  const auto& map = SceneMgr::Inst().mapConfig;
  return map && map->mapType == kUnloggedMapType;
}

bool IsInPrison() {
  const auto& map = SceneMgr::Inst().mapConfig;
  return map && map->mapId == ConfigMgrEx::GetConstant(kConstPrisonMap);
}

std::string ProtectionItemName() {
  const int id = ConfigMgrEx::GetConstant(kConstProtectionItem);
  const auto row = ConfigMgr::GetItemItemCfg(id);
  return row ? row->name : ToText(id);
}

std::string LostItemName(int id) {
  // Items are looked up before equipment, in the same order as LogDeathInfo does, so an id is
  // named after the kind of bag item that was made for it.
  if (const auto item = ConfigMgr::GetItemItemCfg(id))
    return UIUtility::HandlerQuilityTxt(item->itemQuality, item->name);
  if (const auto piece = ConfigMgr::GetEquipEquipCfg(id))
    return UIUtility::HandlerQuilityTxt(piece->quality, piece->name);
  return ToText(id);
}

}  // namespace

bool WildReliveMgr::Init() {
  if (!m_killValueNames.IsEmpty()) return true;
  for (const auto& row : ConfigMgr::Inst().PkmodePkWanted.configs()) {
    const int value = row->strikeValue;
    // Rows with value 0 are left out, and of several rows with one value the first counts: 10 A,
    // 10 B, 50 C leaves 10 A and 50 C.
    if (value == 0 || m_killValueNames.Exists([value](const auto& entry) { return entry.first == value; })) continue;
    m_killValueNames.Add({value, row->wantedName});
  }
  return true;
}

bool WildReliveMgr::Reset() {
  // The level names stay, since they come from the tables and not from the player.
  deathInfoList.Clear();
  ShowDeathTips = false;
  return true;
}

int WildReliveMgr::exileValue() {
  const auto row = ConfigMgr::GetPkmodePkWantedCfg(ConfigMgrEx::GetConstant(kConstExileRow));
  return row ? row->strikeValue : kDefaultExileValue;
}

std::string WildReliveMgr::GetKillValueLevelName(uint32_t killValue) const {
  std::optional<std::string> name;
  // The loop does not stop at a match: the last entry not above the killing value wins, which
  // relies on the table rising. With levels at 10 and 50, a value of 60 gets the second name, 30
  // the first, and 5 matches none and is shown as "5".
  for (const auto& [value, wanted] : m_killValueNames) {
    if (value >= 0 && static_cast<uint32_t>(value) <= killValue) name = wanted;
  }
  return name ? *name : ToText(killValue);
}

void WildReliveMgr::LogDeathInfo(const SynAttrsAllClient& death) {
  deathTip.clear();
  deathDrops.Clear();
  useDoubleDoll = death.useDeadItem() == 1;
  // When the protection item was used, the drop list stays empty whatever the message holds.
  if (!useDoubleDoll) {
    for (const stDropInfo& drop : death.dropInfo()) {
      const auto id = static_cast<int>(drop.itemid());
      const auto count = static_cast<int>(drop.itemnum());
      if (ConfigMgr::GetItemItemCfg(id)) {
        deathDrops.Add(MakeBagItem<BagCommonItem>(id, count));
      } else if (ConfigMgr::GetEquipEquipCfg(id)) {
        // An id in neither table makes no bag item, so it is missing from the chat line as well.
        deathDrops.Add(MakeBagItem<EquipItem>(id, count));
      }
    }
  }
  // In the prison there is no tip, chat line or log entry, and the tip stays empty from the
  // clearing above. The drops are stored even then.
  if (!IsInPrison()) SetDeathTip(GameData::playerProperty()->pkKillingValue, death.name(), death.killerConfigid());
  UITeamMgr::Inst().CancelTeamLeaderFollow();
}

void WildReliveMgr::SetDeathTip(uint32_t killValue, const std::string& killerName, uint32_t killerConfigId) {
  const std::string level = GetKillValueLevelName(killValue);
  const int prisonId = ConfigMgrEx::GetConstant(kConstPrisonMap);
  const auto prisonRow = ConfigMgr::GetMapMapCfg(prisonId);
  const std::string prison = prisonRow ? prisonRow->mapName : ToText(prisonId);
  // The killing value is unsigned and the threshold signed; std::cmp_greater_equal compares them
  // by value, without converting a negative threshold to a huge number. With the default of 10, a
  // value of 10 is exiled and 9 is not.
  const bool exiled = std::cmp_greater_equal(killValue, exileValue());
  const auto id = static_cast<int>(killerConfigId);

  // During a guide its own text replaces the tip, whoever the killer was; the chat line further
  // down still names the killer.
  if (NewGuideManager::Instance().IsRun) {
    deathTip = Utility::changeEnterString(Utility::getMsgContentFromId(kMsgTipInGuide));
  } else if (killerName.empty()) {
    // An empty name means that the killer is known by its config id alone. An id in neither table
    // leaves the tip as it was, which is empty when LogDeathInfo is the caller.
    if (const auto monster = ConfigMgr::GetMonsterMonsterCfg(id)) {
      deathTip = exiled ? Message(kMsgExileByMonster, Cyan(monster->monsterName), Red(ToText(killValue)), Red(level),
                                  kSecondsPlace, Cyan(prison))
                        : Message(kMsgTipByMonster, Cyan(monster->monsterName), kSecondsPlace);
    } else if (const auto npc = ConfigMgr::GetNpcNpcCfg(id)) {
      deathTip = exiled ? Message(kMsgExileByNpc, Cyan(npc->npcTitle + npc->npcName), Red(ToText(killValue)),
                                  Red(level), kSecondsPlace, Cyan(prison))
                        : Message(kMsgTipByNpc, Cyan(npc->npcTitle), kSecondsPlace);
    }
  } else {
    deathTip = exiled ? Message(kMsgExileByPlayer, Red(killerName), Red(ToText(killValue)), Red(level), kSecondsPlace,
                                Cyan(prison))
                      : Message(kMsgTipByPlayer, Red(killerName), kSecondsPlace);
  }
  if (!IsUnloggedMap()) SendDeathInfoToChatSystemChannel(killerName, killerConfigId);
}

// The name is taken by value because it is overwritten with the table's name, for StrengthenTipMgr
// to use at the end. When no killer can be found it stays empty and that manager is not told.
void WildReliveMgr::SendDeathInfoToChatSystemChannel(std::string killerName, uint32_t killerConfigId) {
  const auto id = static_cast<int>(killerConfigId);
  std::string line;
  if (!killerName.empty()) {
    line = Message(kMsgChatByPlayer, Cyan(killerName));
  } else if (const auto npc = ConfigMgr::GetNpcNpcCfg(id)) {
    line = Message(kMsgChatByNpc, Cyan(npc->npcTitle + npc->npcName));
    killerName = npc->npcName;
  } else if (const auto monster = ConfigMgr::GetMonsterMonsterCfg(id)) {
    line = Message(kMsgChatByMonster, Cyan(monster->monsterName));
    killerName = monster->monsterName;
  } else {
    line = ConfigMgr::GetMsgMsgCfg(kMsgChatByNobody) ? Utility::getMsgContentFromId(kMsgChatByNobody)
                                                     : ToText(kMsgChatByNobody);
  }

  if (useDoubleDoll) {
    line += kSeparator + Message(kMsgProtectionUsed, Cyan(ProtectionItemName()));
  } else {
    for (const Ptr<BagItem>& item : deathDrops) {
      line += kSeparator + Message(kMsgChatLostItem, LostItemName(item->id()), Cyan(ToText(item->num)));
    }
  }
  ChatMgr::Inst().ShowInChatByOther(line);
  if (!killerName.empty()) StrengthenTipMgr::Inst().SetWildDeath(killerName);

  // SetDeathTip checks this too, but the method can also be called directly. In that case the chat
  // line above has been shown and only the log entry is skipped.
  if (IsUnloggedMap()) return;
  ShowDeathTips = true;
  auto entry = New<DeathInfoItemData>();
  entry->time = GameData::Inst().CurDateTime().ToString("HH:mm:ss");
  entry->content = line;
  // New entries go to the end, so the log runs from oldest to newest and grows until Reset.
  deathInfoList.Add(entry);
}

}  // namespace kelm
