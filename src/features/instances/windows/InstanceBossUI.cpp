/*
 * Shows bosses page by page and sends the player to the chosen one. Open places the window as its
 * BossParam says and hands Show the boss as text. Show fills two parallel lists, ids for the
 * lookups and id-scale pairs for the model pages. SelIndexRes then rebuilds the rest for one page
 * from the config tables and WorldBossMgr: texts, skills, health stages, rewards and the travel
 * button. The model cells draw through slots of UIModelToTextureMgr, which they give back when
 * refilled or hidden.
 */
#include "features/instances/windows/InstanceBossUI.h"

#include "base/Format.h"
#include "base/Text.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Ai.h"
#include "config/tables/Monster.h"
#include "config/tables/Skill.h"
#include "core/Log.h"
#include "core/utility/Nodes.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/ScrollArea.h"
#include "features/bag/BagItem.h"
#include "features/bag/BagMgr.h"
#include "features/instances/bosses/WorldBossMgr.h"
#include "features/instances/windows/BossParam.h"
#include "protocol/Activities.h"
#include "resources/ResMgr.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/models/UIModelToTextureMgr.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Controls.h"
#include "ui/widgets/utility/Formats.h"
#include "ui/widgets/utility/Layout.h"
#include "world/actors/ActorStatic.h"
#include "world/scene/SceneMgr.h"
#include "world/scene/routing/MapFindCross.h"
#include "world/scene/routing/MapFindLogic.h"

namespace kelm {

COMPONENT(InstanceBossUI, IWin,
          FIELDS(bossNameObj, modelItemContainer, descObj, orignSkillItemContainer, stageItemConatainer,
                 rewardItemContainer, delObj, initTitleObj, titleObj, scrollArea, tableObj, transBtn),
          HANDLERS(closeBtn_OnClick, TransToMap));
COMPONENT(InstanceBossModelItemUI, BaseItem, FIELDS(posObj, bottomMaskObj, bottomMaskObj2, posObj2),
          OPTIONAL(topMaskObj));
COMPONENT(InstanceBossSkillItemUI, BaseItem, FIELDS(nameObj, descObj));
COMPONENT(InstanceBossStageItemUI, BaseItem, FIELDS(stageObj, skillItemContainer));

namespace {

constexpr int kMsgStage = 100292;      // "Stage xxx: below xxx% health"
constexpr int kMsgOnBossMap = 101151;  // already on the boss's map
constexpr int kAlive = 1;
constexpr float kModelDepth = -300;

// Pairs of monster id and model scale; a last piece without a partner is left out.
List<std::string> Pairs(const std::string& text) {
  const auto pieces = Split(text, ',');
  List<std::string> pairs;
  // "101,1.5,102" gives the single pair "101,1.5". Testing i + 1 keeps the second index in range.
  for (size_t i = 0; i + 1 < pieces.size(); i += 2) pairs.Add(pieces[i] + "," + pieces[i + 1]);
  return pairs;
}

// Every third piece from the first: the skill ids of an AI's triples.
void AddSkillIds(List<std::string>& skills, const std::string& triples) {
  const auto pieces = Split(triples, ',', EmptyPieces::Drop);
  // "11,1,5,12,1,5" gives 11 and 12. Empty pieces are dropped before the counting, so a triple
  // must have no empty member, or the ids after it shift.
  for (size_t i = 0; i < pieces.size(); i += 3) skills.Add(pieces[i]);
}

}  // namespace

void InstanceBossUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  param = As<BossParam>(winParam);
  // With a parameter of another type the window opens without new content, and param stays null.
  if (!param) return;
  if (param->parent) {
    GetNode()->SetParent(param->parent);
    // The layer is set along with the parent so that the window is drawn together with the node it
    // hangs under.
    Utility::SetLayer(GetNode(), param->parent->GetLayer());
    GetNode()->SetLocalPosition({0, 0, 0});
  } else {
    // An earlier Open may have left the window under a caller's node, so it is moved back to the
    // root.
    GetNode()->SetParent(ResMgr::Inst().root());
    GetNode()->SetLocalPosition({0, 0, kModelDepth});
  }
  // One boss in the pair form that Show takes apart again: id 5001 at scale 1.5 becomes
  // "5001,1.5".
  Show(Format("{0},{1}", param->bossid, ToText(param->scale)));
}

void InstanceBossUI::Register() { scrollArea->SetValue(0); }

void InstanceBossUI::Close() { IWin::Close(); }

void InstanceBossUI::Show(const std::string& bosses) {
  GetNode()->SetActive(true);
  bossIDList.Clear();
  bossList.Clear();
  // Both lists grow together, so one page index fits either of them. An id that cannot be read is
  // kept as 0 to hold its place.
  for (const std::string& pair : Pairs(bosses)) {
    bossIDList.Add(ParseInt(Split(pair, ',').at(0)).value_or(0));
    bossList.Add(pair);
  }
  modelItemContainer->SelPageRetn += {this, &InstanceBossUI::SelIndexRes};
  modelItemContainer->clickSelIndex = 0;
  modelItemContainer->selIndex = 0;
  modelItemContainer->BindData(bossList);
  modelItemContainer->Show();
  // Fills the details for the first page at once, without waiting for the list to report a page.
  SelIndexRes(0);
}

void InstanceBossUI::SelIndexRes(int index) {
  // Kept even when the lookups below fail, since TransToMap reads it later to find the boss.
  sel = index;
  const int id = bossIDList.GetOr(index);
  const auto monster = ConfigMgr::GetMonsterMonsterCfg(id);
  if (!monster) {
    Log::Error("No boss monster {0}", id);
    return;
  }
  const auto boss = WorldBossMgr::Inst().GetBInfoByMonsterid(id);
  UIUtility::SetUIItemState(transBtn, !(boss && boss->status() == kAlive));
  bossNameObj->SetText(monster->monsterName);
  descObj->SetText(UIUtility::changeEnterString(monster->monsterDesc));

  const auto ai = ConfigMgr::GetAiAiCfg(monster->specialAI);
  if (!ai) {
    Log::Error("No AI {0} for monster {1}", monster->specialAI, monster->monsterID);
    return;
  }
  skillList.Clear();
  // The two fields have different forms: initSkills holds triples and comes first, while
  // randomSklGroup is a plain list in which each piece is an id.
  if (ai->initSkills.empty()) {
    for (const std::string& skill : Split(ai->randomSklGroup, ',', EmptyPieces::Drop)) skillList.Add(skill);
  } else {
    AddSkillIds(skillList, ai->initSkills);
  }
  orignSkillItemContainer->BindData(skillList);
  orignSkillItemContainer->Show();

  // Dropping the zero stages before binding lets the cells number the rest without gaps: 700, 0,
  // 300 become stages 1 and 2.
  stageList = ai->hpPeriod.Where([](const AiAiHpPeriodConfig& stage) { return stage.Percentage != 0; });
  stageItemConatainer->BindData(stageList);
  stageItemConatainer->Show();

  // The order matters: the scroll length is measured from the table's bounds, so the table must be
  // laid out anew after the skill and stage lists are filled.
  tableObj->Reposition();
  scrollArea->SetContentLength(UIUtility::GetRendererBoundsInChildren(tableObj->GetNode()).size.y + 10);

  // What counts is whether the caller gave a list, not whether it has entries: an empty one still
  // shows the reward container and hides titleObj.
  if (param && param->rewards) {
    rewardItemContainer->SetActive(true);
    // The items made for the previous choice go back to BagMgr before new ones are added.
    BagMgr::Inst().MoveToCache(list);
    for (const std::string& reward : *param->rewards) {
      const auto itemId = ParseInt(reward);
      const auto item = itemId ? BagMgr::Inst().NewBagItemFromId(*itemId, 1, ItemBindType::OutBind) : nullptr;
      // A reward that is no number, or that yields no item, is left out, so the list gets no null
      // entries.
      if (item) list.Add(item);
    }
    rewardItemContainer->BindData(list);
    rewardItemContainer->Show();
    titleObj->SetActive(false);
  } else {
    rewardItemContainer->SetActive(false);
    titleObj->SetActive(true);
  }
}

void InstanceBossUI::TransToMap() {
  // The status is asked for again because the boss may have died since the page was filled. If it
  // is not alive there is no travel, but the window still closes.
  const auto boss = WorldBossMgr::Inst().GetBInfoByMonsterid(bossIDList.GetOr(sel));
  if (boss && boss->status() == kAlive) {
    if (boss->has_bossPos()) {
      // Where the server says the boss stands, the player is walked to it, also from elsewhere on its own map: the
      // map's birth point alone would leave the boss still to be found. She stops in front of it, as the map's walk
      // to a creature does.
      MapFindCross::Inst().Start(static_cast<int>(boss->bossMap()), ActorStatic::ToVector3(boss->bossPos()),
                                 enumMapFindCrossType::MapPoint, 0, M_monster::StopShortOf(bossIDList.GetOr(sel)),
                                 false, enumCallModule::None, MapFindCross::kWalk);
    } else if (SceneMgr::Inst().m_sceneID == static_cast<int>(boss->bossMap())) {
      AlertMgr::Inst().ShowMsg(kMsgOnBossMap);
    } else {
      MapFindCross::Inst().StartMapBorn(static_cast<int>(boss->bossMap()), MapFindCross::kWalk, 0);
    }
  }
  closeBtn_OnClick();
}

void InstanceBossUI::closeBtn_OnClick() { UIMgr::Inst().Close(WinID::BossUI); }

// --- The cells.

void InstanceBossModelItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  ShowActor();
}

void InstanceBossModelItemUI::ShowActor() {
  const auto entry = As<std::string>(m_Data);
  if (!entry) return;
  const auto pieces = Split(*entry, ',');
  const auto monster = ConfigMgr::GetMonsterMonsterCfg(ParseInt(pieces.at(0)).value_or(0));
  // The old slot is freed before the monster is checked, so a page reused for an unknown id shows
  // no stale figure. The exchange resets modelIndex, which keeps a later OnHidden from freeing the
  // same slot twice.
  UIModelToTextureMgr::Inst().RemoveByIndex(std::exchange(modelIndex, UIModelToTextureMgr::kNoSlot));
  if (!monster) return;
  const auto window = UIMgr::Inst().GetWinParam<BossParam>(WinID::BossUI);
  const bool rewards = window && window->rewards;
  ModelPlacement placement{.parent = rewards ? posObj2 : posObj,
                           .modelScale = pieces.size() > 1 ? ParseFloat(pieces[1]).value_or(1) : 1,
                           .rotationy = 180};
  // The top mask is optional, and the bottom one is read only with it, so the placement gets both
  // corners or neither.
  if (topMaskObj) {
    placement.topRightVector = topMaskObj->Position();
    placement.bottomLeftVector = (rewards ? bottomMaskObj2 : bottomMaskObj)->Position();
  }
  modelIndex = UIModelToTextureMgr::Inst().ShowByPath(monster->monsterResource, placement, 0);
}

void InstanceBossModelItemUI::SetSelected() {
  if (m_Container) m_Container->m_selIndexRes(m_Index, m_Data);
}

void InstanceBossModelItemUI::OnShown() {
  BaseItem::OnShown();
  // OnHidden gave the model away, so it is built anew here; before the first BindData there is
  // nothing to draw.
  if (m_Data) ShowActor();
}

void InstanceBossModelItemUI::OnHidden() {
  BaseItem::OnHidden();
  UIModelToTextureMgr::Inst().RemoveByIndex(std::exchange(modelIndex, UIModelToTextureMgr::kNoSlot));
}

void InstanceBossSkillItemUI::BindData(const Any& data) {
  const auto id = As<std::string>(data);
  const auto skill = id ? ConfigMgr::GetSkillSkillCfg(ParseInt(*id).value_or(0)) : nullptr;
  if (!skill) {
    Log::Error("The AI names no skill {0}", id ? *id : std::string());
    return;
  }
  nameObj->SetText(skill->name);
  descObj->SetText(UIUtility::changeEnterString(skill->desc));
}

void InstanceBossStageItemUI::BindData(const Any& data, int index) {
  BaseItem::BindData(data, index);
  const auto stage = As<AiAiHpPeriodConfig>(data);
  if (!stage) return;
  // The index counts from 0 and Percentage is in tenths of a percent: index 0 with 750 reads as
  // stage 1, below 75% health.
  stageObj->SetText(Utility::getMsgContentFromId(kMsgStage, index + 1, stage->Percentage / 10.0));
  // A reused cell still holds the skills of the stage it showed before.
  skillList.Clear();
  AddSkillIds(skillList, stage->AddSkills);
  skillItemContainer->BindData(skillList);
  skillItemContainer->Show();
}

}  // namespace kelm
