/*
 * Draws one row of the set bonuses in one of three looks, chosen by the mode of the bound
 * DressPropertiesDataItem. BindData switches the three blocks off, then turns on and fills the one
 * that fits. Bonus texts go through ShowBonuses, and a tap on a class header goes back to
 * DressPropertiesUIMgr, which rebuilds the preview list. The panel also binds rows to a spare item
 * of this type just to measure them, so binding must not depend on what the item showed before.
 */
#include "features/bag/sheet/DressPropertiesListUIitem.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/Texts.h"
#include "config/tables/Attribute.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/bag/sheet/DressPropertiesDataItem.h"
#include "features/bag/sheet/DressPropertiesUIMgr.h"
#include "features/mounts/fashion/DressPropertiesMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/presentation/audio/AudioMgr.h"

namespace kelm {
namespace {

constexpr int kMsgPieces = 100925;     // class, count
constexpr int kMsgThreshold = 100926;  // count, class
constexpr int kMsgNoBonus = 100928;
constexpr int kSoundTap = 580140005;

}  // namespace

COMPONENT(DressPropertiesListUIitem, BaseItem,
          FIELDS(m_currentAttris, m_countInfoC, m_noSetBonus, m_attrisC, m_classAttris, m_className, m_unselectObj,
                 m_selectObj, m_PreviewAttris, m_countInfoP, m_attrisP),
          OPTIONAL(m_UImgr));

// Writes the bonuses into the labels in order, then blanks and hides the labels left over, so no
// text of an earlier row stays behind. With 8 labels and 3 bonuses, labels 0 to 2 are shown and 3
// to 7 hidden. Bonuses beyond the last label are dropped, and a null dictionary hides every label.
void DressPropertiesListUIitem::ShowBonuses(const List<Ref<sp2dUILabel>>& labels, const Dict<int, int>* bonuses) {
  int index = 0;
  if (bonuses) {
    for (const auto& [attribute, value] : *bonuses) {
      if (index >= labels.Count()) break;
      const auto row = ConfigMgr::GetAttributeAttributeCfg(attribute);
      // An attribute without a config row still shows its value, as "+5" with no name.
      labels[index]->SetText(Format("{0}+{1}", row ? row->name : "", value));
      labels[index]->GetNode()->SetActive(true);
      ++index;
    }
  }
  for (; index < labels.Count(); ++index) {
    labels[index]->SetText({});
    labels[index]->GetNode()->SetActive(false);
  }
}

void DressPropertiesListUIitem::BindData(const Any& data) {
  const auto row = As<DressPropertiesDataItem>(data);
  if (!row) return;
  // A cell of the panel's lists is made from its own template, so it finds its panel above it.
  if (!m_UImgr) m_UImgr = GetNode()->GetComponentInParent<DressPropertiesUIMgr>();
  m_currentAttris->SetActive(false);
  m_classAttris->SetActive(false);
  m_PreviewAttris->SetActive(false);
  mode = row->mode;
  const auto& dress = DressPropertiesMgr::Inst();
  switch (mode) {
    case DressPropertiesDataItem::kCurrent:
      m_currentAttris->SetActive(true);
      m_countInfoC->SetText({});
      m_noSetBonus->SetText({});
      if (row->noDressProperty) {
        m_noSetBonus->SetText(Utility::changeEnterString(Utility::getMsgContentFromId(kMsgNoBonus)));
      } else {
        m_countInfoC->SetText(Utility::changeEnterString(
            Utility::getMsgContentFromId(kMsgPieces, ToText(row->level), ToText(row->number))));
      }
      ShowBonuses(m_attrisC, &row->attributes);
      break;
    case DressPropertiesDataItem::kClass: {
      m_classAttris->SetActive(true);
      levelCl = row->level;
      // A class with no name, or an empty one, is shown by its number, so class 40 reads "40".
      const std::string* name = dress.dressPropertiesClasses.Find(levelCl);
      for (const auto& label : m_className) label->SetText(name && !name->empty() ? *name : ToText(levelCl));
      // selectLevel is 0 while no class is open, so then the header gets its closed look, as it
      // does without a panel.
      const bool open = m_UImgr && levelCl == m_UImgr->selectLevel;
      m_selectObj->SetActive(open);
      m_unselectObj->SetActive(!open);
      break;
    }
    case DressPropertiesDataItem::kThreshold: {
      m_PreviewAttris->SetActive(true);
      // The two texts take their arguments in opposite order: the count comes first here, the
      // class first in the current bonus.
      m_countInfoP->SetText(Utility::changeEnterString(
          Utility::getMsgContentFromId(kMsgThreshold, ToText(row->number), ToText(row->level))));
      // The row holds just the class and the count; the bonuses are looked up by class, then by
      // count. If either is missing, ShowBonuses gets null and clears the labels.
      const auto* thresholds = dress.dressPropertiesDictionary.Find(row->level);
      ShowBonuses(m_attrisP, thresholds ? thresholds->Find(row->number) : nullptr);
      break;
    }
    default:
      break;
  }
}

void DressPropertiesListUIitem::SetSelected() {
  BaseItem::SetSelected();
  // Bonus rows do nothing more on a tap; only a class header opens or closes.
  if (mode != DressPropertiesDataItem::kClass || !m_UImgr) return;
  m_UImgr->ShowPreviewAttributes(levelCl);
  AudioMgr::Inst().PlayAudioUI(kSoundTap);
}

}  // namespace kelm
