/*
 * Shows one row of the combination levels: attribute lines, an optional skill and the member
 * emblems of the same level. Open takes the row's ID from the parameter and sets up the level
 * strip, while RefreshData swaps the ID and fills the same window again. UpdateTable lays the
 * tables out and then pulls the window back onto the screen.
 */
#include "features/equipment/windows/EmblemItemTipsUI.h"

#include "combat/skills/SkillItemData.h"
#include "config/lookups/Texts.h"
#include "config/tables/Attribute.h"
#include "config/tables/Emblem.h"
#include "core/GlobalSettings.h"
#include "core/utility/Formulas.h"
#include "core/utility/Texts.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagMgr.h"
#include "features/emblems/EmblemMgr.h"
#include "features/equipment/tips/TipsPlacement.h"
#include "protocol/Attributes.h"
#include "ui/framework/tips/EmblemTipsButton.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/lists/BaseItem.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Layout.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

namespace {

constexpr int kMsgSkillName = 100214;
constexpr int kMsgCooldown = 100392;
constexpr int kMsgHpCost = 100393;
// The player's attributes that a skill's description may quote, in the order of its placeholders.
constexpr int kQuotedAttrs[] = {9, 206, 38, 204};
constexpr int kUnusedArgs = 6;

// An attribute without a config row still gets a line, with nothing before the colon.
std::string AttrLine(const EmblemZuhe_shengjiAttributeConfig& entry) {
  const auto attr = ConfigMgr::GetAttributeAttributeCfg(entry.ID);
  return (attr ? attr->name : "") + ":" + std::to_string(entry.Value);
}

}  // namespace

COMPONENT(EmblemItemTipsUI, BaseTipsUi,
          FIELDS(tipsButton, suitName, attriContainer, skillObj, skillName, skillDesc, cdObj, cdTxt, hpObj, hpTxt,
                 composeContainer),
          OPTIONAL(baseItem));

void EmblemItemTipsUI::Open(const Ptr<IWinParam>& winParam) {
  GetNode()->SetActive(true);
  tipParam = Cast<ItemTipsParam>(winParam);
  // The parameter carries the ID of a combination level here, not an item.
  currentItem = Cast<int>(tipParam->mObj);
  const auto level = ConfigMgr::GetEmblemZuhe_shengjiCfg(currentItem);
  tipsButton->ShowData(level->suitLv, level->suitType);
  BaseTipsUi::Open(winParam);
}

void EmblemItemTipsUI::RefreshData(int emblemComposeID) {
  currentItem = emblemComposeID;
  // The strip is left as Open set it up; only the content changes. The window is reused, so
  // ShowData has to switch its optional blocks off as well as on.
  ShowData();
}

void EmblemItemTipsUI::ShowData() {
  const auto level = ConfigMgr::GetEmblemZuhe_shengjiCfg(currentItem);
  if (baseItem) baseItem->BindData(Any(level->suitID), 0);
  suitName->SetText(level->suiName);

  List<std::string> lines;
  for (const auto& entry : level->attribute) {
    // Entries with ID 0 are empty slots of the row and give no line.
    if (entry.ID != 0) lines.Add(AttrLine(entry));
  }
  attriContainer->ShowNewItems(lines);

  skillObj->SetActive(level->skillID != 0);
  if (level->skillID != 0) {
    const SkillItemData skill(static_cast<uint32_t>(level->skillID), level->skillLv);
    skillName->SetText(Utility::getMsgContentFromId(kMsgSkillName, skill.skillName(), skill.curLevel));
    const auto& me = *GameData::playerProperty();
    // The description picks its arguments by position, so their order and number matter: the skill
    // level, the four quoted attributes, six zeros, then the player's level as the twelfth.
    // Dropping the zeros would shift that last one.
    List<int> args{skill.curLevel};
    for (const int attr : kQuotedAttrs) args.Add(static_cast<int>(me.GetAttr(attr)));
    for (int i = 0; i < kUnusedArgs; ++i) args.Add(0);
    args.Add(static_cast<int>(me.level()));
    skillDesc->SetText(Utility::changeEnterString(Utility::GetSkillDescription(skill.desciption(), args)));
    const float cd = skill.cd();
    // A cooldown or a health cost of 0 hides its block instead of showing a zero.
    cdObj->SetActive(cd != 0);
    if (cd != 0) cdTxt->SetText(Utility::getMsgContentFromId(kMsgCooldown, cd));
    const int cost = skill.curLoseHp();
    hpObj->SetActive(cost != 0);
    if (cost != 0) hpTxt->SetText(Utility::getMsgContentFromId(kMsgHpCost, cost));
  }

  List<Ptr<BagItem>> members;
  if (const auto suit = ConfigMgr::GetEmblemZuheCfg(level->suitType)) {
    for (const int sub : suit->needEmblemSubID) {
      if (sub == 0) continue;
      const Ptr<EmblemTypeID> kind = EmblemMgr::Inst().ConfigItemDict().GetOr(sub);
      // Levels count from 1 and the list from 0, so level 3 takes the entry at index 2. A kind
      // that is unknown or has no emblem of this level is left out, and the list is then shorter.
      if (!kind || !kind->emblemIDList.HasIndex(level->suitLv - 1)) continue;
      if (auto item =
              BagMgr::Inst().NewBagItemFromId(kind->emblemIDList[level->suitLv - 1], 0, ItemBindType::OutBind)) {
        members.Add(item);
      }
    }
  }
  composeContainer->ShowNewItems(members);
  BaseTipsUi::ShowData();
}

void EmblemItemTipsUI::UpdateTable() {
  if (const Ref<Node> content = showTableObj()) {
    // The tables go in the reverse of the order they are found in, so a table listed after the one
    // that contains it is laid out first and the outer one can use its final size.
    for (const auto& table : content->GetComponentsInChildren<UITable>().Reversed()) table->Reposition();
  }
  // Comes after the tables, because their layout can change the size that is measured.
  AdjustPosition();
}

void EmblemItemTipsUI::AdjustPosition() {
  // Only the background is measured, and the whole window is moved by the result. An edge brought
  // back ends up 20 inside, so calling this again moves nothing as long as the window fits the
  // screen with its margins.
  Bounds box = UIUtility::GetRendererBoundsInChildren(backObj->GetNode());
  box.center += GetNode()->Position();
  GetNode()->SetPosition(GetNode()->Position() + BackOntoScreen(box));
}

}  // namespace kelm
