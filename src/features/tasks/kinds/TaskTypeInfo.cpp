/*
 * Supplies the labels, icons and map names with which a task is shown, draws its rewards into item
 * slots and checks that they fit the bag. initAll fills the static tables, and GetAwardType finds
 * nothing until it has run. For the bag check, canSubmitWithBag empties the shared list _tmp,
 * AddSelfItems appends the player's own items, and CanGetTaskRewards tests the result. Since _tmp
 * is static, its content lasts only until the next check.
 */
#include "features/tasks/kinds/TaskTypeInfo.h"

#include <array>
#include <utility>

#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/quests/TaskComplex.h"
#include "config/quests/TaskConfigTable.h"
#include "config/quests/TaskDataConfig.h"
#include "config/tables/Attribute.h"
#include "config/tables/Choice.h"
#include "config/tables/Msg.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/chat/ChatMgr.h"
#include "features/tasks/TaskItemData.h"
#include "features/tasks/categories/TaskDynamicByType.h"
#include "features/tasks/kinds/TaskStatic.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/currency/CurrencyType.h"
#include "ui/framework/items/BaseItemUi.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

namespace {

constexpr int kErrorBagFull = 400;
constexpr int kMsgProgress = 1011;
constexpr int kMsgJoinTeam = 3001;
constexpr int kMsgFundReward = 100655;
constexpr int kGuildFund = 132;
constexpr int kChoiceCondition = 1201;

constexpr std::array<std::pair<enumTaskStatus, const char*>, 3> kSigns = {{
    {enumTaskStatus::Complete, "renwu_wenh"},
    {enumTaskStatus::HasGet, "renwu_wenh1"},
    {enumTaskStatus::CanGet, "renwu_tanh"},
}};

// A missing row gives an empty text, so a status label simply stays blank.
std::string Msg(int id) { return TaskStatic::getTaskmsg(id, ""); }

}  // namespace

void TaskTypeInfo::initAll() {
  // A filled type table marks both tables as done, so repeated calls cost nothing. The names are
  // built once from message rows, which must be loaded before the first call: a row missing then
  // leaves "[]" for good.
  if (m_typeInfo.Count() > 0) return;
  const auto add = [](int type, Color32 color) {
    TaskTypeInfo info;
    info.type = type;
    info.typeName = type == 0 ? "[-]" : "[" + Msg(type) + "]";
    info.typeColor = color;
    m_typeInfo.Set(type, info);
  };
  add(1, {255, 0, 0, 255});
  add(2, {0, 112, 192, 255});
  add(3, {0, 176, 80, 255});
  add(4, {255, 226, 112, 255});
  add(101, {196, 89, 17, 255});
  add(102, {112, 48, 160, 255});
  add(103, {128, 128, 128, 255});
  add(104, {189, 214, 238, 255});
  add(105, {0, 0, 0, 255});
  add(0, {0, 0, 255, 255});
  const std::pair<int, const char*> icons[] = {
      {106, "icon_cp_prize_exp"},
      {108, "icon_bag_money_coin2"},
      {109, "icon_bag_money_diamond_bind"},
      {110, "icon_bag_money_diamond"},
      {115, "icon_guild_devote"},
      {118, "icon_pk_military_exploit"},
      {119, "icon_pk_prestige"},
      {121, "icon_pk_money_military_exploit"},
      {132, "icon_gonghui_zijin_01"},
      {133, "icon_expedition_jiangl_004"},
      {134, "icon_expedition_jiangl_004"},
      {135, "icon_expedition_jiangl_004"},
      {136, "icon_expedition_jiangl_004"},
      {139, "icon_fame"},
  };
  for (const auto& [award, sprite] : icons) m_awardTypeIcon.Set(award, sprite);
}

std::string TaskTypeInfo::GetAwardType(int awardType) {
  if (const std::string* sprite = m_awardTypeIcon.Find(awardType)) return *sprite;
  return {};
}

// Having an icon does not make an award a currency: 121 and 132, for example, have icons above but
// give None here.
CurrencyType TaskTypeInfo::GetCurrencyType(int awardType) {
  switch (awardType) {
    case 106:
      return CurrencyType::Exp;
    case 108:
      return CurrencyType::Gold;
    case 109:
      return CurrencyType::BindDiamond;
    case 110:
      return CurrencyType::Diamond;
    case 115:
      return CurrencyType::Guild;
    case 118:
      return CurrencyType::Camp;
    case 119:
      return CurrencyType::Prestige;
    default:
      return CurrencyType::None;
  }
}

std::string TaskTypeInfo::getStatusIcon(enumTaskStatus status) {
  if (status == enumTaskStatus::Complete) return "renwu_wancrw";
  if (status == enumTaskStatus::Fail) return "renwu_renwsb";
  return {};
}

std::string TaskTypeInfo::GetTaskSign(enumTaskStatus status) {
  for (const auto& [sort, sprite] : kSigns) {
    if (sort == status) return sprite;
  }
  return {};
}

// With tracker set, the states CanGet, Submit and Abandon give no text, while Complete and Fail
// read the same in both places.
std::string TaskTypeInfo::getStatus(enumTaskStatus status, bool tracker, const Ptr<TaskItemData>& task) {
  switch (status) {
    case enumTaskStatus::CanGet:
      if (tracker) return {};
      return Msg(1001);
    case enumTaskStatus::HasGet:
      if (!tracker) return Msg(1005);
      // A null task is treated like one whose row sets tjteam. A task without a config row gives
      // an empty text.
      if (!task || (task->config && task->config->tjteam)) return TaskStatic::getTaskmsg(kMsgJoinTeam, "join a team");
      return {};
    case enumTaskStatus::Complete:
      return Msg(1003);
    case enumTaskStatus::Submit:
      if (tracker) return {};
      return Msg(1002);
    case enumTaskStatus::Fail:
      return Msg(1006);
    case enumTaskStatus::Abandon:
      if (tracker) return {};
      return Msg(1004);
    default:
      return {};
  }
}

std::string TaskTypeInfo::getMapName(const TaskItemData& task) {
  switch (task.status()) {
    case enumTaskStatus::CanGet:
      return TaskType::_mapbynpc(task.config ? task.config->recenpc : 0);
    case enumTaskStatus::HasGet: {
      // The row's own tracker record takes precedence over the condition being followed, and the
      // hand-in NPC is the last resort. The choice depends on which logic exists, not on its
      // answer, so an empty map name from a logic is returned as it is.
      if (task.config && task.config->m_tracker && task.config->m_tracker->logic) {
        return task.config->m_tracker->logic->mapName(*task.config->m_tracker);
      }
      if (const Ptr<TaskComplex> next = task.GetNeedTrackLogic(); next && next->logic)
        return next->logic->mapName(*next);
      return TaskType::_mapbynpc(task.subnpcId());
    }
    case enumTaskStatus::Complete:
      return TaskType::_mapbynpc(task.subnpcId());
    default:
      return {};
  }
}

std::string TaskTypeInfo::getCount(const TaskItemData& task) {
  std::string count;
  // A dynamic task with progress data does not fall back to the chapter text, even when its
  // progress is empty. For other tasks the braces are stripped, so "{3/10}" gives 3/10 after the
  // progress message, all in round brackets.
  if (task.dynamic && task.progressData) {
    count = task.progressData->progress();
  } else if (task.config) {
    count = ReplaceAll(ReplaceAll(task.config->chapterprogress, "{", ""), "}", "");
  }
  if (count.empty()) return {};
  return "(" + Msg(kMsgProgress) + count + ")";
}

// The returned list is in the order drawn: entry i belongs to slot i, so a caller can go from a
// slot back to its reward. A null slot is skipped but still uses up its index.
List<Ptr<TaskComplex>> TaskTypeInfo::renderItem(const TaskItemData& task, const List<Ref<BaseItemUi>>& slots,
                                                bool& isOptional, int prof, bool chapter) {
  static const List<Ptr<TaskComplex>> kNone;
  const List<Ptr<TaskComplex>>* source = &kNone;
  isOptional = false;
  if (chapter) {
    if (task.configChapter) {
      // A chapter that can still be accepted shows m_award; in other states it shows m_comAward.
      source = task.status() == enumTaskStatus::CanGet ? &task.configChapter->m_award : &task.configChapter->m_comAward;
    }
  } else if (task.config) {
    // Optional rewards replace the fixed ones in the display; the two lists are not mixed.
    isOptional = task.config->m_subOptional.Count() > 0;
    source = isOptional ? &task.config->m_subOptional : &task.config->m_sub;
  }
  List<Ptr<TaskComplex>> shown;
  for (const auto& reward : *source) {
    // The slots limit the choice in config order. The sort below only rearranges the rewards
    // already chosen.
    if (shown.Count() >= slots.Count()) break;
    const bool forAll = reward->type_0 == Task_item;
    // A param3_5 of 0 fits every profession; otherwise it must equal prof. With prof 2, records
    // with 0 and 2 are shown and one with 3 is left out.
    const bool forProfession = reward->type_0 == Task_profItem && (reward->param3_5 == 0 || reward->param3_5 == prof);
    if (forAll || forProfession) shown.Add(reward);
  }
  // Items for one profession come first.
  shown.Sort([](const Ptr<TaskComplex>& a, const Ptr<TaskComplex>& b) { return a->type_0 > b->type_0; });
  for (int i = 0; i < slots.Count(); ++i) {
    const Ref<BaseItemUi>& slot = slots[i];
    if (!slot) continue;
    // Slots beyond the rewards are hidden and keep their old binding, so this must run for each
    // slot, not only the used ones.
    slot->GetNode()->SetActive(i < shown.Count());
    if (i >= shown.Count()) continue;
    const Ptr<BagItem> item = BagMgr::Inst().NewBagItemFromId(shown[i]->id_1, 0, ItemBindType::OutBind);
    // The item is created with 0, and only counts above 1 are written to it, so a single item
    // keeps the 0.
    if (item && shown[i]->finValue_2 > 1) item->num = shown[i]->finValue_2;
    slot->BindData(item);
  }
  return shown;
}

// This does not ask whether the profession is the player's. A profession item with param3_5 0 is
// refused here, although IsSelfItemOrEquip accepts it.
bool TaskTypeInfo::NeedAttack(const TaskComplex& reward) {
  return reward.type_0 == Task_item || (reward.type_0 == Task_profItem && reward.param3_5 != 0);
}

bool TaskTypeInfo::IsSelfItemOrEquip(const TaskComplex& reward) {
  if (reward.type_0 == Task_item) return true;
  if (reward.type_0 != Task_profItem) return false;
  return reward.param3_5 == 0 || reward.param3_5 == static_cast<int>(GameData::playerProperty()->prof());
}

// With option set, each reward is tested alone, and one that does not fit fails the check, so
// there is room whichever is picked. Otherwise all are tested together. With one free slot, two
// rewards that each need a slot pass as options but fail as a set.
bool TaskTypeInfo::CanGetTaskRewards(const List<Ptr<TaskComplex>>& rewards, bool option, bool showMsg) {
  BagMgr& bag = BagMgr::Inst();
  bool fits = true;
  if (option) {
    for (const auto& reward : rewards) {
      if (bag.IsFullInBag(reward->id_1, reward->finValue_2)) {
        fits = false;
        break;
      }
    }
  } else {
    List<int> ids;
    List<int> counts;
    for (const auto& reward : rewards) {
      ids.Add(reward->id_1);
      counts.Add(reward->finValue_2);
    }
    // An empty list fits without asking the bag.
    fits = ids.Count() == 0 || !bag.IsFullInBag(ids, counts);
  }
  if (!fits && showMsg) {
    // Without the error row no message shows, but the answer is still false.
    if (const auto error = ConfigMgr::GetMsgErrorCfg(kErrorBagFull))
      AlertMgr::Inst().Show(AlertType::MSG, error->content);
  }
  return fits;
}

// Appends to what _tmp already holds, so a caller starting a new check must clear it first.
void TaskTypeInfo::AddSelfItems(const List<Ptr<TaskComplex>>& rewards) {
  for (const auto& reward : rewards) {
    if (IsSelfItemOrEquip(*reward)) _tmp.Add(reward);
  }
}

bool TaskTypeInfo::canSubmitWithBag(int taskId, bool showMsg) {
  const auto row = ConfigMgr::Inst().Task.GetData(taskId);
  // A task without a row has no known rewards and does not block the submission.
  if (!row) return true;
  _tmp.Clear();
  AddSelfItems(row->m_sub);
  // Handing in may lead straight to a following task, so the items given on accepting that one
  // must fit together with this task's rewards.
  if (const auto next = row->m_nextConfig()) {
    // Only without a fixed next task is a single choice condition looked at; its id_1 names the
    // choice row, which leads to the next task.
    AddSelfItems(next->m_receAdd);
  } else if (row->m_cond.Count() == 1 && row->m_cond[0]->type_0 == kChoiceCondition) {
    if (const auto choice = ConfigMgr::GetChoiceChoiceCfg(row->m_cond[0]->id_1)) {
      if (const auto chosen = ConfigMgr::Inst().Task.GetData(choice->nexttask)) AddSelfItems(chosen->m_receAdd);
    }
  }
  return CanGetTaskRewards(_tmp, false, showMsg);
}

void TaskTypeInfo::RewardShowInChatSystemChannel(const TaskItemData& task) {
  if (!task.config) return;
  for (const auto& reward : task.config->m_sub) {
    // The search does not stop at the first match, so each guild fund reward in the list gets its
    // own message.
    if (reward->id_1 != kGuildFund) continue;
    const auto attribute = ConfigMgr::GetAttributeAttributeCfg(kGuildFund);
    // A fund of 500 without its attribute row reads "500_132".
    const std::string what =
        std::to_string(reward->finValue_2) + (attribute ? attribute->name : "_" + std::to_string(kGuildFund));
    ChatMgr::Inst().ShowInChatByOther(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgFundReward, what)));
  }
}

void TaskTypeInfo::_addChoiceTaskBagItem(int choiceId) {
  const auto choice = ConfigMgr::GetChoiceChoiceCfg(choiceId);
  if (!choice) return;
  if (const auto task = ConfigMgr::Inst().Task.GetData(choice->nexttask)) {
    for (const auto& item : task->m_receAdd) _tmp.Add(item);
  }
}

// Unlike renderItem, this applies no profession test and expects every slot to be set. Rewards
// that stand for no item are left out and the rest close up: experience, award 115 and one item
// fill the first two slots.
void TaskTypeInfo::RenderAllReward(const List<Ref<BaseItemUi>>& slots, const List<Ptr<TaskComplex>>& rewards) {
  // Experience and coin show as the items that stand for them.
  constexpr int kExpAward = 106, kCoinAward = 108;
  constexpr int kExpItem = 180111001, kCoinItem = 180111002;
  List<Ptr<BagItem>> items;
  for (const auto& reward : rewards) {
    int itemId = 0;
    if (reward->type_0 == Task_item || reward->type_0 == Task_profItem) {
      itemId = reward->id_1;
    } else if (reward->type_0 == Task_value && reward->id_1 == kExpAward) {
      itemId = kExpItem;
    } else if (reward->type_0 == Task_value && reward->id_1 == kCoinAward) {
      itemId = kCoinItem;
    }
    if (itemId != 0) items.Add(BagMgr::Inst().NewBagItemFromId(itemId, 1, ItemBindType::OutBind));
  }
  // Items beyond the last slot are not shown, and spare slots are switched off.
  for (int i = 0; i < slots.Count(); ++i) {
    const bool used = i < items.Count();
    slots[i]->GetNode()->SetActive(used);
    if (used) slots[i]->BindData(Any(items[i]));
  }
}

}  // namespace kelm
