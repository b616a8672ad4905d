/*
 * Keeps the player's titles by type, the ids of those not looked at yet, and the summed bonus of
 * the titles collected. Init must create the type entries first, because GetTitleObject makes a
 * title on first use but cannot store one whose type has no entry. Server data comes in through
 * GetListFromServer, ReturnNewTitle and DisableTitle; each sets the ownership before
 * UpdateCollectAttributes, which reads it to decide what to count. Windows learn of changes
 * through UpdateUI, the title event and direct panel calls.
 */
#include "features/emblems/TitleMgr.h"

#include <algorithm>

#include "base/Text.h"
#include "config/lookups/FightPower.h"
#include "config/lookups/Texts.h"
#include "config/tables/Achievement.h"
#include "config/tables/Title.h"
#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "core/utility/Attributes.h"
#include "core/utility/Texts.h"
#include "features/camp/CampMgr.h"
#include "features/emblems/glory/titles/TitleRightPanelUI.h"
#include "features/emblems/glory/titles/TitleSetPanelUI.h"
#include "features/guides/Unlocks.h"
#include "net/GameNetWork.h"
#include "protocol/Attributes.h"
#include "protocol/Combat.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Formats.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgMinutes = 100105;
constexpr int kMsgHours = 100106;
constexpr int kMsgDays = 100107;
constexpr int kGuildTitle = 3;
constexpr int kSpouseTitle = 4;
constexpr int kAnyCamp = 0;
constexpr int kGuildMembers = 3;
constexpr char kNewTitleTip[] = "UI/Prefab/Title/UIGetTitleTip";

// A row without a quality is treated as quality 1.
int Quality(const TitleTitleConfig& row) { return row.quality == 0 ? 1 : row.quality; }

template <class Request>
void SendTitle(int titleId) {
  Request request;
  request.set_titleID(titleId);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

}  // namespace

bool TitleMgr::Init() {
  CreateTitleDict();
  CreateTitleIdDict();
  return true;
}

// Each is filled once; a second start changes nothing.
void TitleMgr::CreateTitleDict() {
  if (!m_titles.IsEmpty()) return;
  for (const auto& row : ConfigMgr::Inst().TitleType.configs()) m_titles.Set(row->type, New<DataDict<TitleItemData>>());
}

void TitleMgr::CreateTitleIdDict() {
  if (!m_titleIds.IsEmpty()) return;
  for (const auto& row : ConfigMgr::Inst().TitleType.configs()) m_titleIds.Set(row->type, {});
}

bool TitleMgr::Reset() {
  TitleSystemDataReset();
  return true;
}

void TitleMgr::TitleSystemDataReset() {
  hasBackToLogin = true;
  needShowTitle = false;
  // Only the contents go; the type keys stay, since GetTitleObject and the lists of new ids need
  // them after the reset.
  for (auto& [type, titles] : m_titles) titles->Clear(true);
  for (auto& [type, ids] : m_titleIds) ids.Clear();
  m_totalCollectAttr.Clear();
  getColAttrTitle = 0;
  totalColAttrTitle = 0;
}

void TitleMgr::ShowWindow(WinID id, const Ptr<IWinParam>& param) { UIMgr::Inst().Open(id, param); }

void TitleMgr::GetListFromServer() { GameNetWork::Inst().SendDataToLogicServer(GetTitleListReq()); }
// The names cross here: showing a title is UseTitle in the protocol, while using one is
// AddAttrTitle. The two cancelling requests follow the same pattern.
void TitleMgr::NetShowTitle(int titleId) { SendTitle<UseTitleReq>(titleId); }
void TitleMgr::NetUseTitle(int titleId) { SendTitle<AddAttrTitleReq>(titleId); }
void TitleMgr::NetHideTitle(int titleId) { SendTitle<UseTitleCancleReq>(titleId); }
void TitleMgr::NetCancelTitle(int titleId) { SendTitle<AddAttrTitleCancleReq>(titleId); }

DataDict<TitleItemData>* TitleMgr::GetDic(int type) {
  Ptr<DataDict<TitleItemData>>* titles = m_titles.Find(type);
  return titles ? titles->Get() : nullptr;
}

Row<TitleTitleConfig> TitleMgr::GetTitleConfig(int titleId) { return ConfigMgr::GetTitleTitleCfg(titleId); }

// Gives null for an id without a row or of an unknown type. Otherwise the title is made and stored
// on first use, and later calls return that same object, so changes to it show everywhere.
Ptr<TitleItemData> TitleMgr::GetTitleObject(int baseId) {
  const auto row = GetTitleConfig(baseId);
  if (!row) return nullptr;
  DataDict<TitleItemData>* titles = GetDic(row->type);
  if (!titles) return nullptr;
  Ptr<TitleItemData> title = titles->Get(baseId);
  if (!title) {
    title = New<TitleItemData>();
    title->SetId(baseId);
    title->SetData(row);
    titles->Add(title);
    // Collects each special class once, however many titles share it.
    if (!specialClassIds.Contains(row->specialClass)) specialClassIds.Add(row->specialClass);
  }
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  // The worth in fight power depends on the profession, so it is worked out on every call; before
  // the player exists, the value for any profession is used.
  const int profession = me ? static_cast<int>(me->GetAttr(PlayerAttr::P_PROF)) : Utility::kAnyProfession;
  // The object is reused, so without these resets a second call would double both sums.
  title->attrsRow = 0;
  title->attrsAnd = 0;
  for (const auto& entry : row->attribute) {
    if (entry.type == 0) continue;
    ++title->attrsRow;
    title->attrsAnd +=
        Utility::GetComat(Utility::GetConfigIdByAttrId(entry.type), static_cast<float>(entry.value), profession);
  }
  return title;
}

void TitleMgr::GetListFromServer(const List<stTitleInfo>& list) {
  // The list is a full count, and UpdateCollectAttributes only adds; a second list without this
  // reset would count everything twice.
  m_totalCollectAttr.Clear();
  getColAttrTitle = 0;
  totalColAttrTitle = 0;
  for (const stTitleInfo& info : list) {
    const Ptr<TitleItemData> title = GetTitleObject(static_cast<int>(info.titleID()));
    // A title barred by its camp is already removed at this point and enters neither the bonus nor
    // the totals.
    if (!title || !CheckTitleCamp(title)) continue;
    // A start time of 0 means not owned. The unsigned cast keeps the low 32 bits of the time.
    title->SetState(info.startTitleTime() != 0, static_cast<int>(static_cast<uint32_t>(info.startTitleTime())),
                    static_cast<int>(info.param()));
    if (info.startTitleTime() == 0) RemoveTitleId(title);
    UpdateCollectAttributes(title, true, true);
  }
}

// More than a check: on failure it takes the title out of its type's dictionary and out of the new
// ids. The caller's pointer remains valid, but the title is no longer listed.
bool TitleMgr::CheckTitleCamp(const Ptr<TitleItemData>& title) {
  const auto& row = *title->configData;
  if (row.riORbl == kAnyCamp || row.riORbl == CampMgr::Inst().CampID()) return true;
  const Ptr<PlayerProperty> me = GameData::playerProperty();
  // Such a title is kept for a player in a guild, which a union id other than 0 shows.
  if (row.riORbl == kGuildMembers && me && me->unionID() != 0) return true;
  if (DataDict<TitleItemData>* titles = GetDic(row.type)) titles->Remove(title, true);
  if (List<int>* ids = m_titleIds.Find(row.type)) ids->Remove(title->id);
  return false;
}

void TitleMgr::ReturnNewTitle(const stTitleInfo& st) {
  const Ptr<TitleItemData> title = GetTitleObject(static_cast<int>(st.titleID()));
  if (!title) return;
  title->SetState(st.startTitleTime() != 0, static_cast<int>(static_cast<uint32_t>(st.startTitleTime())),
                  static_cast<int>(st.param()));
  title->isNew = true;
  // The same title may be reported again before the player has looked at it; its id is still
  // listed once.
  if (List<int>* ids = m_titleIds.Find(title->typeId); ids && !ids->Contains(title->id)) ids->Add(title->id);
  needShowTitle = true;
  // Needs the ownership set above. The last argument is false, so the total of collectable titles
  // does not rise.
  UpdateCollectAttributes(title, true, false);
  execUpdateUI();
  UpdateRed(true);
  if (isOpenTitleSystem()) UIEffectMgr::Inst().AddFloatTip(kNewTitleTip, GetTitleName(title), true);
}

void TitleMgr::DisableTitle(uint32_t titleId) {
  const Ptr<TitleItemData> title = GetTitleObject(static_cast<int>(titleId));
  if (!title) return;
  // Only what was owned ever added to the bonus, so only that takes away from it.
  const bool wasOwned = title->hasGot;
  // Must come before the bonus update, which subtracts only for a title that is no longer owned.
  title->ResetData();
  RemoveTitleId(title);
  if (wasOwned) UpdateCollectAttributes(title, false, false);
  UpdateRed(true);
  TitleRightPanelUI::UpdateInfoS();
  TitleSetPanelUI::UpdateInfoS();
}

// This and the next three methods act alike. The flag is cleared before the listeners run, so they
// already see it as false.
void TitleMgr::ReturnShow() {
  hasSendMsg = false;
  execUpdateUI();
}
void TitleMgr::ReturnUse() {
  hasSendMsg = false;
  execUpdateUI();
}
void TitleMgr::ReturnShowCancel() {
  hasSendMsg = false;
  execUpdateUI();
}
void TitleMgr::ReturnUseCancel() {
  hasSendMsg = false;
  execUpdateUI();
}

// Here `isNew` has nothing to do with the title's new mark: it means that the title enters the
// total for the first time. A title that is not owned raises that total at most, and one without
// collection attributes counts nowhere.
void TitleMgr::UpdateCollectAttributes(const Ptr<TitleItemData>& title, bool isAdd, bool isNew) {
  if (!title->configData || title->configData->collect.IsEmpty()) return;
  if (isNew) ++totalColAttrTitle;
  if (title->hasGot && isAdd) ++getColAttrTitle;
  if (!title->hasGot && !isAdd) getColAttrTitle = std::max(getColAttrTitle - 1, 0);
  for (const auto& entry : title->configData->collect) {
    if (isAdd && title->hasGot) {
      // An owned title worth 20 of an attribute lifts its sum from 0 to 20, and losing it brings
      // the sum back to 0.
      m_totalCollectAttr.GetOrAdd(entry.type) += entry.value;
    } else if (!isAdd && !title->hasGot) {
      int* sum = m_totalCollectAttr.Find(entry.type);
      if (!sum) continue;
      *sum -= entry.value;
      // A spent attribute is removed, so that GetTitleCollectAttribute gives no line with 0.
      if (*sum < 1) m_totalCollectAttr.Remove(entry.type);
    }
  }
}

List<Ptr<TitleAttributeDateitem>> TitleMgr::GetTitleCollectAttribute() const {
  List<Ptr<TitleAttributeDateitem>> lines;
  for (const auto& [attribute, sum] : m_totalCollectAttr) {
    const auto line = New<TitleAttributeDateitem>();
    line->attributeId = attribute;
    line->attributeValue = sum;
    lines.Add(line);
  }
  return lines;
}

const List<int>* TitleMgr::NewIdsOf(int type) const { return m_titleIds.Find(type); }

// Pass -1 to ask about all types together, or a type number to ask about that one; an unknown type
// has nothing new.
bool TitleMgr::CheckTitleNew(int typeId) const {
  if (typeId == -1) {
    // Type 0 is the list's settings entry.
    for (int type = 1; type < m_titleIds.Count(); ++type) {
      const List<int>* ids = NewIdsOf(type);
      if (ids && !ids->IsEmpty()) return true;
    }
    return false;
  }
  const List<int>* ids = NewIdsOf(typeId);
  return ids && !ids->IsEmpty();
}

void TitleMgr::LookTitle(int titleId, bool renewList) {
  if (const Ptr<TitleItemData> title = GetTitleObject(titleId)) RemoveTitleId(title);
  UpdateRed(renewList);
}

// The mark on the title and the id list say the same thing, so both are cleared together.
void TitleMgr::RemoveTitleId(const Ptr<TitleItemData>& title) {
  title->isNew = false;
  if (!title->configData) return;
  if (List<int>* ids = m_titleIds.Find(title->configData->type)) ids->Remove(title->id);
}

void TitleMgr::UpdateRed(bool renewList) {
  // While the title function is locked, no event goes out and no red mark is refreshed.
  if (!isOpenTitleSystem()) return;
  const auto param = New<UIevent_titleParam>();
  param->neewRefreshList = renewList;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Title_Event, param);
}

void TitleMgr::execUpdateUI() {
  if (UpdateUI.HasListeners()) UpdateUI();
}

bool TitleMgr::isOpenTitleSystem() const {
  return Utility::IsOpenSystem(FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_TITLE, false);
}

std::string TitleMgr::GetTitleName(const Ptr<TitleItemData>& title) const {
  if (!title || !title->configData) return {};
  return GetTitleName(title->configData->id, GameData::playerProperty(), false);
}

std::string TitleMgr::GetTitleName(int titleId, const Ptr<Property>& wearer, bool overHead) const {
  const auto row = GetTitleConfig(titleId);
  if (!row) return {};
  const bool plain = row->specialName.empty();
  std::string text = plain ? row->name : row->specialName;
  // Without a wearer the player's own guild and spouse names are used.
  const Ptr<Property> who = wearer ? wearer : Ptr<Property>(GameData::playerProperty());
  if (row->specialClass == kGuildTitle) {
    text = Utility::getContentFromString(text, who ? who->unionName : std::string());
  } else if (row->specialClass == kSpouseTitle) {
    text = Utility::getContentFromString(text, who ? who->spauseName : std::string());
  }
  // Done after the names are filled in, so braces inside a guild or spouse name are turned into
  // brackets as well.
  std::replace(text.begin(), text.end(), '{', '[');
  std::replace(text.begin(), text.end(), '}', ']');
  const int quality = Quality(*row);
  // Only the ordinary name is styled by quality; a special name keeps its own look. Over the head,
  // the angle brackets get the quality style in both cases.
  if (plain) text = UIUtility::HandlerQuilityTxt(quality, text);
  if (overHead) text = UIUtility::HandlerQuilityTxt(quality, "<") + text + UIUtility::HandlerQuilityTxt(quality, ">");
  return text;
}

std::string TitleMgr::GetTitlePicture(uint64_t titleId) {
  const auto row = GetTitleConfig(static_cast<int>(titleId));
  // Only a row with value 0 and a role names a picture; the others give an empty string.
  if (!row || row->value != 0 || row->role.empty()) return {};
  return row->role;
}

std::string TitleMgr::GetLeftTimeHM(int getTime, int lifeTime) {
  const int64_t seconds =
      std::max<int64_t>(int64_t{lifeTime} * 3600 - int64_t{UIUtility::GetSpanTime(static_cast<uint32_t>(getTime))}, 0);
  // The seconds round up to whole minutes before the split, so that a part never reads 60 minutes.
  const int64_t wholeMinutes = (seconds + 59) / 60;
  // For a life of 48 hours with 82830 seconds gone, 89970 seconds remain. They round up to 1500
  // minutes, which split into 1 day, 1 hour and 0 minutes.
  const int64_t days = wholeMinutes / 1440;
  const int64_t hours = wholeMinutes % 1440 / 60;
  const int64_t minutes = wholeMinutes % 60;
  std::string text;
  if (days > 0) text += Utility::getMsgContentFromId(kMsgDays, days);
  // Hours are written even when 0 if days come before them. Minutes are always written, so an
  // expired title reads 0 minutes instead of nothing.
  if (days > 0 || hours > 0) text += Utility::getMsgContentFromId(kMsgHours, hours);
  text += Utility::getMsgContentFromId(kMsgMinutes, minutes);
  return text;
}

}  // namespace kelm
