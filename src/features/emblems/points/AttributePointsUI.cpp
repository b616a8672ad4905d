/*
 * Lets the player plan attribute points by hand, edit the automatic plan, read recommendations and
 * reset spent points. ShowManually reloads the player's numbers and drops the unsent plan; it runs
 * on showing, on each point update and before the automatic and recommendation panels open. A
 * manual plan lives in m_TempAttrs for the preview and in attrisList for the request, with
 * clickCount telling whether there is one. Previews go from a PointMap through GetAdditionAttris
 * and HandlerDic to the list. Confirming only sends a request; the numbers change here when a
 * point update arrives.
 */
#include "features/emblems/points/AttributePointsUI.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/ConfigMgrEx.h"
#include "config/tables/Attribute.h"
#include "config/tables/Functionunlock.h"
#include "config/tables/Item.h"
#include "config/tables/Msg.h"
#include "config/tables/Role.h"
#include "core/events/GameEvent.h"
#include "core/time/GameTimer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagCommonItem.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagLibrary.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/points/AttributeItemBaseUI.h"
#include "protocol/Attributes.h"
#include "protocol/Common.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/tips/ItemTipsParam.h"
#include "ui/framework/tips/TipsMgr.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(AttributePointsUI, IWin,
          FIELDS(m_Container, m_ManuallyPointObj, m_AutomaticPointObj, m_RecommendedAddObj, m_WashPointObj,
                 m_RemainderPointNum, m_CurAllPointNum, m_ResetPointNum, descriptions),
          HANDLERS(SureBtnClick, ShowAutomaticPoint, AutomaticPointBtnClick, CloseAutoObj, RecommendedAddPointBtnClick,
                   CloseReRecommendObj, ShowWash, WashPointBtnClick, CloseWash, ManuallyAddClick, Close));

namespace {

using enum ProtoBuf::PlayerAttr;

constexpr int kPlanWeights = 130100011;
constexpr int kMsgNeedsLevel = 100210;
constexpr int kMsgNothingToReset = 100764;
constexpr int kMsgNothingPlanned = 100293;
constexpr int kMsgRecommendation = 100856;
constexpr float kConfirmLock = 3;
// Conversion values are ten-thousandths of a unit per point. Gains in a ValueMap carry the same
// factor until HandlerDic divides it out.
constexpr int kScale = 10000;
constexpr int kCritDamage = 17;
constexpr int kMagicCritDamage = 43;
constexpr Vec3 kTipOffset{30, 30, 0};

// Attribute-table ids of the six base attributes are 1 to 6; the player's numbers are two higher.
constexpr int kAttrOffset = 2;

int TableId(int type) { return type + 1; }

Ptr<PlayerProperty> MainPlayer() { return GameData::playerProperty(); }

// Needs a main player to exist; the window's numbers are read through it.
uint32_t PlayerAttrValue(PlayerAttr attribute) { return MainPlayer()->GetAttr(attribute); }

// The first conversion row of a base attribute, of that profession unless it is nothing.
Row<AttributeConvertConfig> ConvertRow(int attributeId, std::optional<int> profession) {
  for (const auto& row : ConfigMgr::Inst().AttributeConvert.configs()) {
    // Without a profession the first row of the attribute wins, whichever profession it belongs
    // to.
    if (row->attribute_Id == attributeId && (!profession || row->professionID == *profession)) return row;
  }
  return nullptr;
}

// The points of a level, or nothing once the profession's table has no such row.
std::optional<int> LevelPoints(int lv, int prof) {
  // Generic because each profession has a table, and so a row type, of its own.
  const auto read = [](auto row) -> std::optional<int> {
    if (!row) return std::nullopt;
    return row->upgradePoint;
  };
  switch (prof) {
    case 1:
      return read(ConfigMgr::GetRoleWarriorCfg(lv));
    case 2:
      return read(ConfigMgr::GetRoleAssassinCfg(lv));
    case 3:
      return read(ConfigMgr::GetRoleMasterCfg(lv));
    case 4:
      return read(ConfigMgr::GetRoleShooterCfg(lv));
    case 5:
      return read(ConfigMgr::GetRolePastorCfg(lv));
    default:
      return std::nullopt;
  }
}

std::string AttributeName(int id) {
  const auto row = ConfigMgr::GetAttributeAttributeCfg(id);
  return row ? row->name : std::string();
}

}  // namespace

// Adds up the points granted by each level from 1 to the player's own: levels giving 5, 5 and 6
// make 16 at level 3. An unknown profession gives 0.
uint32_t AttributePointsUI::GetAttrsPointsCount() {
  const auto prof = static_cast<int>(PlayerAttrValue(P_PROF));
  const auto level = static_cast<int>(MainPlayer()->level());
  uint32_t total = 0;
  // A level from the server sizes the walk, so it ends where the profession's table ends.
  for (int lv = 1; lv <= level; ++lv) {
    const std::optional<int> points = LevelPoints(lv, prof);
    if (!points) break;
    total += static_cast<uint32_t>(*points);
  }
  return total;
}

// A missing row and a row that grants nothing both read as 0 here; GetAttrsPointsCount uses
// LevelPoints directly because it must tell them apart.
int AttributePointsUI::ReadUpGradePoint(int lv, int prof) { return LevelPoints(lv, prof).value_or(0); }

// Returns the attribute-table id, 1 to 6, rather than a zero-based index, which leaves 0 free to
// mean an unknown name.
int AttributePointsUI::GetAttrIndexByName(const std::string& name) {
  for (int type = 0; type < kAttriTypeCount; ++type) {
    if (AttriTypeName(static_cast<AttriType>(type)) == name) return TableId(type);
  }
  return 0;
}

int AttributePointsUI::GetAttrByName(const std::string& name) {
  const int id = GetAttrIndexByName(name);
  // The id counts from 1 and the protocol range from its first member, hence the minus one:
  // AGILITY has id 3 and lands two past P_ATTR_POINT_POWER.
  return id == 0 ? 0 : static_cast<int>(P_ATTR_POINT_POWER) + id - 1;
}

std::string AttributePointsUI::GetAttrNameById(int id) {
  return id >= 1 && id <= kAttriTypeCount ? AttriTypeName(static_cast<AttriType>(id - 1)) : std::string();
}

int AttributePointsUI::IsFloatVal(int id) { return id == kCritDamage || id == kMagicCritDamage ? 1 : 0; }

int AttributePointsUI::GetRoleAttributeValue(int id) {
  return static_cast<int>(MainPlayer()->GetAttr(static_cast<PlayerAttr>(id + kAttrOffset)));
}

// The preview for an empty plan: the base attributes and what they convert into, all with a gain
// of 0, so the list has its rows before any point is planned.
AttributePointsUI::ValueMap AttributePointsUI::GetAdditionAttris() {
  ValueMap map;
  for (int type = 0; type < kAttriTypeCount; ++type) {
    map.Set(TableId(type), 0);
    if (const auto row = ConvertRow(TableId(type), std::nullopt)) {
      for (const auto& derived : row->attribute) map.Set(derived.Type, 0);
    }
  }
  return SortDic(map);
}

AttributePointsUI::ValueMap AttributePointsUI::GetAdditionAttris(const PointMap& values, int professionID) {
  ValueMap map;
  for (int type = 0; type < kAttriTypeCount; ++type) {
    const std::string name = AttriTypeName(static_cast<AttriType>(type));
    const uint32_t* planned = values.Find(name);
    if (!planned) continue;
    const auto add = static_cast<int32_t>(*planned);
    const int id = TableId(type);
    map.Set(id, add * kScale);
    const auto row = ConvertRow(id, professionID);
    if (!row) continue;
    const int32_t cur = GetRoleAttributeValue(id);
    // Only whole units count: a point that carries no derived attribute over the next unit adds nothing to it.
    for (const auto& derived : row->attribute) {
      // Each total is rounded down before subtracting. With 10 points now and a rate of 5000,
      // adding 1 gives 5 - 5 = 0, while adding 3 gives 6 - 5 = 1. Rounding the added points alone
      // would miss units completed by a fraction already held.
      const int32_t gain = (cur + add) * derived.Value / kScale - cur * derived.Value / kScale;
      // Accumulated rather than set, since several base attributes may feed the same derived one.
      map.GetOrAdd(derived.Type) += gain * kScale;
    }
  }
  return SortDic(map);
}

// Refills a new map in ascending id, because HandlerDic emits its rows in the order in which the
// map is walked.
AttributePointsUI::ValueMap AttributePointsUI::SortDic(const ValueMap& map) {
  List<std::pair<int, int>> entries;
  for (const auto& [id, value] : map) entries.Add({id, value});
  entries.Sort([](const auto& a, const auto& b) { return a.first < b.first; });
  ValueMap sorted;
  for (const auto& [id, value] : entries) sorted.Set(id, value);
  return sorted;
}

List<std::string> AttributePointsUI::HandlerDic(const ValueMap& map) {
  List<std::string> rows;
  for (const auto& [id, v] : map) {
    const auto row = ConfigMgr::GetAttributeAttributeCfg(id);
    if (!row) continue;
    const int value = GetRoleAttributeValue(id);
    const int gain = v / kScale;
    const int flag = IsFloatVal(id);
    const std::string shownValue = flag ? ToText(static_cast<float>(value) / 100) : ToText(value);
    const std::string shownGain = flag ? ToText(static_cast<float>(gain) / 100) : ToText(gain);
    // AttributeItemUI splits this text at the bars and needs all four parts, so an attribute name
    // must not contain a bar itself. A stored 250 with flag 1 is passed on as 2.5.
    rows.Add(Format("{0}:  |{1}|{2}|{3}", row->name, shownValue, shownGain, flag));
  }
  return rows;
}

List<std::string> AttributePointsUI::GetLeftContentsData() { return HandlerDic(GetAdditionAttris()); }

List<std::string> AttributePointsUI::GetLeftContentsData(const PointMap& values, int professionID) {
  return HandlerDic(GetAdditionAttris(values, professionID));
}

// Adds to total without clearing it, so the caller must start it at 0. Attributes with no spent
// points are included with a value of 0.
List<Attr> AttributePointsUI::GetAttributes(uint32_t& total) const {
  List<Attr> entries;
  for (int type = 0; type < kAttriTypeCount; ++type) {
    const std::string name = AttriTypeName(static_cast<AttriType>(type));
    Attr& entry = entries.Emplace();
    entry.set_AttrNum(static_cast<uint32_t>(GetAttrByName(name)));
    entry.set_Attrvalue(m_CurAttrs.GetOr(name));
    total += entry.Attrvalue();
  }
  return entries;
}

bool AttributePointsUI::Init() {
  // The icon node carries both the sprite and the button, so touching the picture opens the item's
  // tip.
  const Ref<Node> icon = m_WashPointObj->RequireChild("tips/icon");
  costItemIcon = icon->GetComponent<Sprite>();
  if (const auto item = ConfigMgr::GetItemItemCfg(itemId)) UIUtility::SetItemIcon(costItemIcon, item->icon);
  costItemCount = icon->RequireChild("itemCount")->GetComponent<sp2dUILabel>();
  costItemBtn = icon->GetComponent<Button>();
  costItemBtn->clicked += {this, &AttributePointsUI::OnCostItemClick};
  washButton = m_WashPointObj->RequireChild("sure_btn")->GetComponent<Button>();
  m_WashPointObj->SetActive(false);
  return IWin::Init();
}

void AttributePointsUI::Close() {
  GameData::Inst().IsResetDialogOpened = false;
  IWin::Close();
}

void AttributePointsUI::OnShown() {
  IWin::OnShown();
  // Counted once per showing, for ShowWash to display; point updates do not recount it.
  m_maxPoints = GetAttrsPointsCount();
  ShowManually();
  WhileShown::Of(this).Listen(enumGameEvent::Player_Point_Update, {this, &AttributePointsUI::OnPointUpdate});
}

void AttributePointsUI::OnHidden() {
  IWin::OnHidden();
  m_WashPointObj->SetActive(false);
  // Repeated from Close, since the window can also be hidden without going through it.
  GameData::Inst().IsResetDialogOpened = false;
}

void AttributePointsUI::OnPointUpdate(const Any&) { ShowManually(); }

// Keeps the stored number and its label in step, so changes should go through here. The same holds
// for set_m_AutoCount.
void AttributePointsUI::set_m_RemainderPoint(uint32_t value) {
  point = value;
  m_RemainderPointNum->SetText(ToText(value));
}

void AttributePointsUI::set_m_AutoCount(int value) {
  autoCount = value;
  m_CurAllPointNum->SetText(ToText(value));
}

void AttributePointsUI::ReadAutoPlan() {
  autoAttrisList.Clear();
  int64_t weights = 0;
  for (int type = 0; type < kAttriTypeCount; ++type) {
    const auto number = static_cast<uint32_t>(P_AUTO_ATTR_POWER) + static_cast<uint32_t>(type);
    const auto entry = New<Attr>();
    entry->set_AttrNum(number);
    entry->set_Attrvalue(MainPlayer()->GetAttr(static_cast<PlayerAttr>(number)));
    weights += entry->Attrvalue();
    autoAttrisList.Add(entry);
  }
  // Summed in 64 bits so that six unsigned values cannot overflow or wrap below zero. If the
  // constant were 10, weights of 7 would leave 3 and weights of 12 would leave 0.
  const int64_t unassigned = ConfigMgrEx::GetConstant(kPlanWeights) - weights;
  set_m_AutoCount(static_cast<int>(std::max<int64_t>(unassigned, 0)));
}

// The maps and counters are reset before the panel is switched back on, so rows that read them on
// being shown find the new numbers.
void AttributePointsUI::ShowManually() {
  clickCount = 0;
  m_CurAttrs.Clear();
  m_TempAttrs.Clear();
  for (int type = 0; type < kAttriTypeCount; ++type) {
    const std::string name = AttriTypeName(static_cast<AttriType>(type));
    m_CurAttrs.Set(name, MainPlayer()->GetAttr(static_cast<PlayerAttr>(GetAttrByName(name))));
    m_TempAttrs.Set(name, 0);
  }
  ReadAutoPlan();
  // Zeroed in place, not removed: the list shares these objects with whoever added them through
  // AddAttriToList.
  for (const Ptr<Attr>& entry : attrisList) entry->set_Attrvalue(0);
  set_m_RemainderPoint(PlayerAttrValue(P_ATTR_POINT));
  // Each slider row starts afresh when it is shown.
  m_ManuallyPointObj->SetActive(false);
  m_ManuallyPointObj->SetActive(true);
  m_Container->ShowNewItems(GetLeftContentsData());
}

void AttributePointsUI::AddAttriToList(const Ptr<Attr>& entry, List<Ptr<Attr>>& list) {
  // A second copy of an entry would be counted twice in the sum that SureBtnClick sends.
  if (!list.Contains(entry)) list.Add(entry);
}

// The value is the whole amount planned for the attribute, not a step. An id outside 1 to 6
// changes nothing in the plan. The caller keeps attrisList, clickCount and the remaining points in
// step, as none of them is touched here.
void AttributePointsUI::ChangeAttriVal(int id, uint32_t value) {
  const std::string name = GetAttrNameById(id);
  if (uint32_t* planned = m_TempAttrs.Find(name)) *planned = value;
  m_Container->ShowNewItems(GetLeftContentsData(m_TempAttrs, static_cast<int>(PlayerAttrValue(P_PROF))));
}

void AttributePointsUI::SureBtnClick() {
  // With nothing planned (a confirm that went through leaves the plan empty) the button says so.
  if (clickCount == 0) return AlertMgr::Inst().ShowMsg(kMsgNothingPlanned);
  if (!enableClick) return;
  // Locks the button until the timer calls EnableClick, so quick repeated touches do not send the
  // same plan again.
  enableClick = false;
  GameTimer::Inst().AddCallBack({this, &AttributePointsUI::EnableClick}, kConfirmLock);
  // The request gets a copy: it drops the empty entries, and the plan must keep them for a second confirm.
  List<Attr> plan;
  uint32_t sum = 0;
  for (const Ptr<Attr>& entry : attrisList) {
    plan.Add(*entry);
    sum += entry->Attrvalue();
  }
  GameData::Inst().RequestAttriPoint(sum, plan);
}

void AttributePointsUI::EnableClick() { enableClick = true; }

void AttributePointsUI::ShowAutomaticPoint() {
  // Rereads the automatic weights from the player, which drops edits that were not sent, and
  // clears the manual plan too.
  ShowManually();
  m_AutomaticPointObj->SetActive(true);
}

void AttributePointsUI::AutomaticPointBtnClick() {
  List<Attr> plan;
  // All six weights are sent, unchanged ones included, and the panel closes without waiting for an
  // answer.
  for (const Ptr<Attr>& entry : autoAttrisList) plan.Add(*entry);
  GameData::Inst().RequestAutoAttriPoint(1, plan);
  m_AutomaticPointObj->SetActive(false);
}

void AttributePointsUI::CloseAutoObj() { m_AutomaticPointObj->SetActive(false); }

void AttributePointsUI::RecommendedAddPointBtnClick() {
  ShowManually();
  const auto profession = static_cast<int>(PlayerAttrValue(P_PROF));
  const auto message = ConfigMgr::GetMsgMsgCfg(kMsgRecommendation);
  // The message holds the lead text and the separator, split by a bar: "Gives|, " with derived
  // names X and Y shows "Gives X, Y". Either part may be missing and is then empty.
  const std::vector<std::string> parts = Split(message ? message->content : std::string(), '|');
  const std::string lead = parts.empty() ? std::string() : parts[0];
  const std::string separator = parts.size() > 1 ? parts[1] : std::string();
  for (int index = 0; index < descriptions.Count(); ++index) {
    List<std::string> names;
    // Labels are matched by position, so descriptions must follow the order of AttriType: label 0
    // describes attribute id 1.
    if (const auto row = ConvertRow(index + 1, profession)) {
      for (const auto& derived : row->attribute) {
        if (derived.Type != 0) names.Add(AttributeName(derived.Type));
      }
    }
    descriptions[index]->SetText(Format("{0} {1}", lead, Join(names, separator)));
  }
  m_RecommendedAddObj->SetActive(true);
}

void AttributePointsUI::CloseReRecommendObj() { m_RecommendedAddObj->SetActive(false); }

void AttributePointsUI::ShowWash() {
  const auto unlock = ConfigMgr::GetFunctionunlockFunctionUnlockCfg(
      static_cast<int>(ProtoBuf::FunctionUnlock_ID_TYPE::FunctionUnlock_ID_TYPE_ADDPOINT));
  // A negative unlock level is raised to 0 before the cast; as an unsigned number it would be huge
  // and shut everyone out. Without an unlock row there is no level limit.
  if (unlock && MainPlayer()->level() < static_cast<uint32_t>(std::max(unlock->unlockLevel, 0))) {
    AlertMgr::Inst().ShowMsg(kMsgNeedsLevel, unlock->unlockLevel);
    return;
  }
  attrNum = 0;
  washAttrs = GetAttributes(attrNum);
  m_ResetPointNum->SetText(ToText(m_maxPoints));
  m_WashPointObj->SetActive(true);
  // Looked up at each opening, because the bag may have changed and OnCostItemClick may have left
  // an item of count 0 here.
  costItem = BagMgr::Inst().AllBagLibrary()->GetItemById(itemId, ItemBindType::All);
  const int count = costItem ? costItem->num : 0;
  costItemCount->SetText(UIUtility::HandlerFontColor(count < 1 ? 3 : 7, ToText(count)));
  UIUtility::SetUIItemState(washButton, count == 0, count != 0);
}

void AttributePointsUI::WashPointBtnClick() {
  if (attrNum != 0) {
    // These are the points as they stood when ShowWash opened the panel. A copy is sent, so
    // washAttrs stays as it was built.
    List<Attr> entries = washAttrs;
    GameData::Inst().RequestWashAttriPoint(attrNum, entries);
  } else {
    AlertMgr::Inst().ShowMsg(kMsgNothingToReset);
  }
  m_WashPointObj->SetActive(false);
}

void AttributePointsUI::CloseWash() { m_WashPointObj->SetActive(false); }

bool AttributePointsUI::isShowingWash() const { return m_WashPointObj->IsActiveSelf(); }

void AttributePointsUI::ManuallyAddClick() {
  // The slider rows put their entries back the next time the manual panel is shown.
  if (clickCount != 0) attrisList.Clear();
}

void AttributePointsUI::OnCostItemClick() {
  // The tip needs an item to describe even when the bag holds none, so one with a count of 0 is
  // made and kept until ShowWash looks again.
  if (!costItem) costItem = MakeBagItem<BagCommonItem>(itemId, 0);
  const auto operations = New<ItemOpParam>();
  operations->opList = {ItemOpType::Op_Source};
  TipsMgr::Inst().ShowTips(enumTipsType::ItemTips, costItemIcon->GetNode()->Position(), kTipOffset,
                           ETipsShowAlign::BottomRight, costItem, operations);
}

}  // namespace kelm
