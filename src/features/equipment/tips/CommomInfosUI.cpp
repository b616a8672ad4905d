/*
 * Fills the header of a tip from the EquipTipsUI around it, and also writes back to that object:
 * the worn piece into refEquipItem, and the wear or take-off button. The tip's equipData,
 * equipItem and m_PlayerProperty must be set before ShowData runs. The worn piece is stored before
 * GetCompareItem is asked for the piece that the arrows compare with.
 */
#include "features/equipment/tips/CommomInfosUI.h"

#include "config/tables/Equip.h"
#include "config/tables/Ui.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/BagOperateDataMgr.h"
#include "features/equipment/EquipItem.h"
#include "features/equipment/tips/EquipTipsUI.h"
#include "features/equipment/windows/EquipRefineStarUI.h"
#include "protocol/Enums.h"
#include "ui/framework/items/BaseItemUi.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "ui/widgets/utility/Icons.h"
#include "ui/widgets/utility/Lookups.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

namespace {

constexpr int kTextNoLevel = 15;  // of the common texts
constexpr int kPowerBase = 1;     // of the fight value texts
constexpr int kPowerRefine = 2;
constexpr int kPowerInlay = 3;

// A missing row gives an empty text, so the number after it is still written.
std::string Text(const Row<UiTipspowerConfig>& row) { return row ? row->notesContent : ""; }

}  // namespace

COMPONENT(CommomInfosUI, EquipBaseInfos,
          FIELDS(m_Name, m_Lv, m_Profession, m_FightForce, m_Score, m_QualityBg, m_WearState, m_ForceCompare,
                 m_ScoreCompare, forceTable, scoreTable, equipItemUI),
          OPTIONAL(m_Synthesize, m_PartName, starItem));

void CommomInfosUI::ShowData() {
  EquipTipsUI& tips = Tips();
  const EquipEquipConfig& row = *tips.equipData;
  const Ptr<EquipItem> piece = tips.equipItem;
  const PlayerProperty& me = *tips.m_PlayerProperty;
  equipItemUI->BindData(piece);
  isRandom = piece->identified;
  m_WearState->SetActive(piece->isPlayerEquip);
  m_QualityBg->SetSprite(UIUtility::GetQualityBg(row.quality));
  if (starItem) {
    // A god suit piece has its stars hidden; the counts are set all the same.
    starItem->SetActive(!piece->godSuit());
    starItem->SetStarsCount(piece->refinelev, piece->maxRefineLv(), piece->breakNum, row.refineLevel);
  }
  m_Name->SetText(UIUtility::HandlerQuilityTxt(row.quality, row.name));
  // A row whose equipWu is 0 shows the common text in place of a level. Otherwise the needed level
  // is red while the player is below it: for 50, level 49 gives red and level 50 white.
  if (row.equipWu != 0) {
    const bool tooLow = static_cast<int>(me.level()) < row.wearLevel;
    m_Lv->SetText(UIUtility::HandlerFontColor(tooLow ? UIUtility::kFontRed : UIUtility::kFontWhite,
                                              std::to_string(row.wearLevel)));
  } else {
    const auto none = ConfigMgr::GetUiCommonCfg(kTextNoLevel);
    m_Lv->SetText(none ? none->notesContent : "");
  }
  // The professions have to be equal. This colours the label and also decides whether a worn piece
  // is looked up below.
  const bool mine = row.profession == static_cast<int>(me.prof());
  m_Profession->SetText(UIUtility::HandlerFontColor(mine ? UIUtility::kFontWhite : UIUtility::kFontRed,
                                                    UIUtility::GetProfName(static_cast<uint32_t>(row.profession))));
  // Cleared first, so that a piece of another profession, or one whose place is empty, does not
  // keep the worn piece of the tip shown before.
  tips.refEquipItem = nullptr;
  if (mine) {
    Ptr<EquipItem> worn;
    // God suit pieces are looked up among the worn equipment of their own kind, so one is not set
    // against a normal piece at the same position.
    const auto kind = piece->godSuit() ? FashionData::EquipmentType::GEquip : FashionData::EquipmentType::NEquip;
    if (BagOperateDataMgr::Inst().IsPartEquip(static_cast<EEquipPos>(row.position), worn, me, kind)) {
      tips.refEquipItem = worn;
    }
  }
  // A tip with m_IsCompare set gets no button here. Elsewhere a worn piece asks for take-off and
  // any other for wear, and the button is added just when VerifyButton does not already answer
  // true for it.
  if (!tips.m_IsCompare) {
    const ItemOpType button = piece->isPlayerEquip ? ItemOpType::Op_Unload : ItemOpType::Op_Wear;
    if (!tips.VerifyButton(button)) tips.AddButtons(button);
  }
  m_FightForce->SetText(isRandom ? std::to_string(piece->comat()) : "???");
  ShowSynthesize(piece);
  m_Score->SetText(isRandom ? std::to_string(piece->score()) : "???");

  const Ptr<EquipItem> other = tips.GetCompareItem();
  m_ForceCompare->SetActive(other != nullptr);
  m_ScoreCompare->SetActive(other != nullptr);
  if (other && isRandom) {
    const int force = piece->comat();
    const int otherForce = other->comat();
    // Equal numbers hide the arrow, so the >= below matters just for unequal ones: 1200 against
    // 1000 passes true, 1000 against 1200 false. The score is handled in the same way, on its own,
    // so the two arrows can differ.
    m_ForceCompare->SetActive(force != otherForce);
    tips.SetCompareIcon(m_ForceCompare, force >= otherForce);
    const int score = piece->score();
    const int otherScore = other->score();
    m_ScoreCompare->SetActive(score != otherScore);
    tips.SetCompareIcon(m_ScoreCompare, score >= otherScore);
  }
  // The tables are laid out last, after the texts and arrows above have changed.
  forceTable->Reposition();
  scoreTable->Reposition();
}

void CommomInfosUI::ShowSynthesize(const Ptr<EquipItem>& item) {
  if (!m_Synthesize) return;
  // Each call switches on one of the three flags, and so asks for one share of the fight value.
  const int base = item->GetComat(true, false, false);
  const int refine = item->GetComat(false, true, false);
  const int inlay = item->GetComat(false, false, true);
  std::string text;
  // A share of 0 is left out with its text. Shares of 300, 0 and 50 give the base text with 300,
  // followed directly by the inlay text with 50; what parts them has to come from the texts
  // themselves.
  if (base != 0) text += Text(ConfigMgr::GetUiTipspowerCfg(kPowerBase)) + " " + std::to_string(base);
  if (refine != 0) text += Text(ConfigMgr::GetUiTipspowerCfg(kPowerRefine)) + " " + std::to_string(refine);
  if (inlay != 0) text += Text(ConfigMgr::GetUiTipspowerCfg(kPowerInlay)) + " " + std::to_string(inlay);
  m_Synthesize->SetText(text);
}

}  // namespace kelm
