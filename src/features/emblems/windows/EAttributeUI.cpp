/*
 * Draws the panel in two steps that share one flag. ShowEmbelemsAttr lists the summed attributes
 * of the inlaid emblems and raises isShowGroupEmbelm when there are none; ShowGroupAttr reads the
 * flag and may change it, so InitData lowers it and calls the two in this order. When the flag
 * ends up true, the suit part is replaced by its empty notice. Emblem events draw nothing here
 * directly but go through the parent EmblemUI.
 */
#include "features/emblems/windows/EAttributeUI.h"

#include "base/Format.h"
#include "combat/skills/SkillItemData.h"
#include "config/lookups/Texts.h"
#include "config/tables/Attribute.h"
#include "config/tables/Emblem.h"
#include "config/tables/Ui.h"
#include "core/Log.h"
#include "core/utility/Formulas.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/EmblemMgr.h"
#include "features/emblems/windows/EmblemUI.h"
#include "protocol/Attributes.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(EAttributeUI, Component,
          FIELDS(m_groupNameTxt, m_narrateTxt, next_cd_num, next_hp_num, m_noneSlotEmbelm, composeEmpty,
                 m_noneEmblemGroup, m_allGroupAttr, skillObj, groupObj, m_attributelist, m_emblemGroupItemList,
                 m_groupAttributelist, m_uiChildrTable, m_uitable));

namespace {

constexpr int kTextPreview = 15;
constexpr int kMsgCooldown = 100392;
constexpr int kMsgHpCost = 100393;
// The player's attributes that a suit skill's description may quote, in the order of its placeholders.
constexpr PlayerAttr kQuoted[] = {PlayerAttr::P_MAX_HP, PlayerAttr::P_MAX_STAMINA, PlayerAttr::P_HP,
                                  PlayerAttr::P_STAMINA};
constexpr int kUnusedArgs = 6;

// An id that the table lacks gives an empty name, so its bonus line still appears, for instance as
// ":120".
std::string AttributeName(int id) {
  const auto row = ConfigMgr::GetAttributeAttributeCfg(id);
  return row ? row->name : std::string();
}

}  // namespace

void EAttributeUI::OnShown() { WhileShown::Of(this).Listen(enumGameEvent::Emblem, {this, &EAttributeUI::OnEmblem}); }

// Every step re-chooses the slot, which redraws this panel.
void EAttributeUI::OnEmblem(const Any&) {
  if (const Ref<EmblemUI> window = mainUI()) window->SelSlot();
}

Ref<EmblemUI> EAttributeUI::mainUI() const { return GetNode()->GetComponentInParent<EmblemUI>(); }

int EAttributeUI::Group() const {
  const Ref<EmblemUI> window = mainUI();
  // The window's index is the grade, and EmblemComposeList turns a grade into its slot group.
  // Without a parent window, grade 0 is asked for.
  return EmblemMgr::Inst().EmblemComposeList().GetOr(window ? window->index() : 0);
}

void EAttributeUI::InitData() {
  isShowGroupEmbelm = false;
  ShowEmbelemsAttr();
  ShowGroupAttr();
}

void EAttributeUI::ShowEmbelemsAttr() {
  EmblemMgr& emblems = EmblemMgr::Inst();
  const List<Ptr<EmblemSlot>>* slots = emblems.EmblemLib().Find(Group());
  // A group that the library lacks counts as one without slots and ends in the empty branch below.
  m_curSlotList = slots ? *slots : List<Ptr<EmblemSlot>>();
  List<int> ids;
  for (const Ptr<EmblemSlot>& slot : m_curSlotList) {
    // An emblemID of 0 means that the slot holds no emblem, so it must not reach the sum.
    if (slot->item && slot->item->emblemID != 0) ids.Add(slot->item->emblemID);
  }
  if (ids.IsEmpty()) {
    // With no emblem inlaid there is no suit to look for either: the raised flag makes
    // ShowGroupAttr skip its body and show the empty notice.
    isShowGroupEmbelm = true;
    m_noneSlotEmbelm->SetActive(true);
    m_attributelist->SetActive(false);
    return;
  }
  List<std::string> lines;
  for (const auto& [name, value] : emblems.GetemblemAttrByEmblems(ids)) lines.Add(name + ": " + ToText(value));
  m_attributelist->SetActive(true);
  m_attributelist->ShowNewItems(lines);
  m_noneSlotEmbelm->SetActive(false);
}

void EAttributeUI::ShowGroupAttr() {
  if (!isShowGroupEmbelm) {
    EmblemMgr& emblems = EmblemMgr::Inst();
    const int group = Group();
    int suit = emblems.EmblemCompose().GetOr(group);
    bool preview = false;
    // A suit of 0 means that none is active. The tables are then asked for one that fits the
    // group, to be shown as a preview. The flag is raised first and lowered again once a level row
    // is found, so a group with neither suit ends with the empty notice.
    if (suit == 0) {
      isShowGroupEmbelm = true;
      suit = emblems.GetComposeIdByConfig(group);
      preview = true;
    }
    const auto row = suit != 0 ? ConfigMgr::GetEmblemZuhe_shengjiCfg(suit) : nullptr;
    if (suit != 0 && !row) Log::Error("the emblem suit {0} has no level row", suit);
    if (row) {
      isShowGroupEmbelm = false;
      // A member that the emblem tables lack is left out; the rest of the panel still shows.
      List<Ptr<BagItem>> members;
      if (const auto kind = ConfigMgr::GetEmblemZuheCfg(row->suitType)) {
        for (const int sub : kind->needEmblemSubID) {
          if (sub == 0) continue;
          const Ptr<EmblemTypeID> levels = emblems.ConfigItemDict().GetOr(sub);
          // Suit levels count from 1 and emblemIDList from 0, so a suit of level 3 takes entry 2
          // of each kind. The check covers a level of 0 as well as one past the end of the list.
          if (!levels || !levels->emblemIDList.HasIndex(row->suitLv - 1)) {
            Log::Error("suit {0} of level {1} names emblem kind {2}, which has no such level", row->suitType,
                       row->suitLv, sub);
            continue;
          }
          // The members are made from their ids instead of being looked up in the bag, so the list
          // does not depend on what the player holds.
          if (auto item =
                  BagMgr::Inst().NewBagItemFromId(levels->emblemIDList[row->suitLv - 1], 0, ItemBindType::OutBind)) {
            members.Add(item);
          }
        }
      }
      m_emblemGroupItemList->ShowNewItems(members);
      m_groupNameTxt->SetText(row->suiName);
      if (preview) {
        skillObj->SetActive(false);
        groupObj->SetActive(false);
        const auto text = ConfigMgr::GetUiEmblemUICfg(kTextPreview);
        composeEmpty->SetText(text ? text->notesContent : std::string());
        composeEmpty->SetActive(true);
        // A preview gives no bonus yet; the lines of a suit shown before it go.
        m_groupAttributelist->ShowNewItems(List<std::string>());
      } else {
        const bool skilled = row->skillID != 0;
        if (skilled) {
          const SkillItemData skill(static_cast<uint32_t>(row->skillID), row->skillLv);
          const PlayerProperty& me = *GameData::playerProperty();
          // The description takes its arguments by position: 0 is the skill level, 1 to 4 are the
          // attributes of kQuoted, 5 to 10 are zeros and 11 is the player's level. A change to the
          // length of kQuoted or to kUnusedArgs moves the player's level to another position,
          // which the table texts would not follow.
          List<int> args{skill.curLevel};
          for (const PlayerAttr attr : kQuoted) args.Add(static_cast<int>(me.GetAttr(attr)));
          for (int i = 0; i < kUnusedArgs; ++i) args.Add(0);
          args.Add(static_cast<int>(me.level()));
          m_narrateTxt->SetText(Utility::changeEnterString(Utility::GetSkillDescription(skill.desciption(), args)));
          next_cd_num->SetText(Utility::getMsgContentFromId(kMsgCooldown, skill.cd()));
          next_hp_num->SetText(Utility::getMsgContentFromId(kMsgHpCost, skill.curLoseHp()));
        }
        // A suit without a skill hides both parts, so texts left from a suit shown before need no
        // clearing.
        skillObj->SetActive(skilled);
        groupObj->SetActive(skilled);
        composeEmpty->SetActive(false);
        m_uiChildrTable->Reposition();
        List<std::string> bonus;
        for (const auto& entry : row->attribute) {
          // An entry with ID 0 is an unused place in the row and gives no line.
          if (entry.ID != 0) bonus.Add(AttributeName(entry.ID) + ":" + ToText(entry.Value));
        }
        m_groupAttributelist->ShowNewItems(bonus);
      }
    }
  }
  m_noneEmblemGroup->SetActive(isShowGroupEmbelm);
  m_allGroupAttr->SetActive(!isShowGroupEmbelm);
  // The layout comes last, after the switches above have settled which parts are active.
  m_uitable->Reposition();
}

}  // namespace kelm
