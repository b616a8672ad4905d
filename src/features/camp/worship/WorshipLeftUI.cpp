/*
 * Shows a god's figures from two sources: BindData reads the name, devotion and percentages from
 * the camp manager and config, while the attribute rows come by event through Refresh. Rows are
 * copies of the template `attr`, kept in `objs` and reused from one list to the next. Hiding the
 * component destroys the rows and removes the effect, so a new showing starts with none.
 */
#include "features/camp/worship/WorshipLeftUI.h"

#include "base/Format.h"
#include "config/ConfigMgr.h"
#include "config/lookups/FightPower.h"
#include "config/tables/Attribute.h"
#include "config/tables/Camp.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/camp/CampMgr.h"
#include "features/camp/worship/WorshipAttrItemUI.h"
#include "protocol/Camp.h"
#include "ui/framework/WhileShown.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/sp2dUILabel.h"
#include "ui/widgets/utility/Colors.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr char kDevotionRose[] = "efx120012";
constexpr char kDevotionStayed[] = "efx120013";
constexpr float kEffectSeconds = 1;

// The two replies carry attribute types of their own with the same getters; both become AttrLine,
// so that one path fills the rows.
template <class Attr>
List<WorshipLeftUI::AttrLine> LinesOf(const List<Attr>& attributes) {
  List<WorshipLeftUI::AttrLine> lines;
  for (const Attr& a : attributes) lines.Add({.attrId = a.attrId(), .attAdd = a.attAdd(), .attBase = a.attBase()});
  return lines;
}

}  // namespace

COMPONENT(WorshipLeftUI, Component, FIELDS(title, level, devout, currentAdd, maxAdd, attrTable, attr, helpObj),
          HANDLERS(OpenHelpObj, CloseHelpObj));

std::string WorshipLeftUI::CurrentAdd(uint32_t devotion, int attributeGain) {
  // Worked out in floats to keep the fraction: with whole numbers, 25 * 10 / 100 would give 2 and
  // not 2.5.
  const float bonus = static_cast<float>(devotion) * static_cast<float>(attributeGain) / 100.0f;
  return ToText(bonus) + "%";
}

void WorshipLeftUI::OnShown() {
  Component::OnShown();
  // The template itself is not a row, so it stays hidden; SetAttrName switches its copies on.
  attr->GetNode()->SetActive(false);
  WhileShown::Of(this).Listen(enumGameEvent::UI_CampRefresh_Event, {this, &WorshipLeftUI::Refresh});
}

void WorshipLeftUI::OnHidden() {
  UIEffectMgr::Inst().RemoveEffect(effect);
  RemoveRows();
  Component::OnHidden();
}

void WorshipLeftUI::BindData(int npcId) {
  npcID = npcId;
  BindData();
}

void WorshipLeftUI::BindData() {
  const auto self = GameData::playerProperty();
  level->SetText(ToText(self ? self->level() : 0));
  CampMgr& camp = CampMgr::Inst();
  const auto god = camp.GetGodsConfigByNpc(npcID);
  // For an NPC without a god only the level has been written by now, and the other labels keep
  // their texts.
  if (!god) return;
  camp.GetWorshipAttrInfo(god->godsId);
  title->SetText(god->godsName);
  const uint32_t devotion = camp.DevotionOf(static_cast<uint32_t>(god->godsId));
  devout->SetText(ToText(devotion));
  currentAdd->SetText(CurrentAdd(devotion, god->attributeGain));
  maxAdd->SetText(ToText(god->attributeGain) + "%");
}

void WorshipLeftUI::Refresh(const Any& obj) {
  const auto news = As<CampMgr::CampRetnObj>(obj);
  if (!news) return;
  switch (news->type) {
    case CampMgr::CampRetnType::WorshipEffect: {
      UIEffectMgr& effects = UIEffectMgr::Inst();
      // The old effect goes first, since `effect` can hold only one and a quick second worship
      // would otherwise lose track of it.
      effects.RemoveEffect(effect);
      const bool rose = As<bool>(news->obj).value_or(false);
      effect = effects.CreateEffect(rose ? kDevotionRose : kDevotionStayed, GetNode()->Parent(), kEffectSeconds);
      break;
    }
    case CampMgr::CampRetnType::Worship: {
      const auto prayed = As<List<ProtoBuf::Camp_PrayRsp::Attr>>(news->obj);
      // A reply without a list gives an empty one, which hides all rows; the WorshipAttr case
      // below leaves the rows as they are instead. BindData then reads the devotion again for the
      // labels.
      ShowAttributes(prayed ? LinesOf(*prayed) : List<AttrLine>());
      BindData();
      break;
    }
    case CampMgr::CampRetnType::WorshipAttr:
      if (const auto attributes = As<List<ProtoBuf::Camp_PrayAttrInfoRsp::Attr>>(news->obj)) {
        ShowAttributes(LinesOf(*attributes));
      }
      break;
    default:
      break;
  }
}

void WorshipLeftUI::ShowAttributes(const List<AttrLine>& lines) {
  for (int i = 0; i < lines.Count(); ++i) SetAttrName(i, lines[i]);
  // Rows left over from a longer list are hidden and kept: with five rows and three lines, rows 0
  // to 2 are rewritten and rows 3 and 4 go dark. The table is laid out last, when it is settled
  // which rows are active.
  for (int i = lines.Count(); i < objs.Count(); ++i) objs[i]->GetNode()->SetActive(false);
  attrTable->repositionNow();
}

void WorshipLeftUI::SetAttrName(int index, const AttrLine& line) {
  const std::string value =
      Format("{0}  {1}", line.attBase, UIUtility::setTextColor(Format("(+{0})", line.attAdd), Color(0, 1, 0)));
  const auto attribute = Utility::GetAttriConfigById(static_cast<int>(line.attrId));
  // ShowAttributes counts up from 0, so the index is at most one past the last row and a single
  // copy is enough. Another caller would have to keep to that order.
  if (index >= objs.Count()) {
    const Ref<Node> copy = attr->GetNode()->Instantiate(attrTable->GetNode());
    objs.Add(copy->GetComponent<WorshipAttrItemUI>());
  }
  const Ref<WorshipAttrItemUI>& row = objs[index];
  row->GetNode()->SetParent(attrTable->GetNode());
  row->GetNode()->SetActive(true);
  // An attribute unknown to the config still gets its row, with an empty name.
  row->BindData(attribute ? attribute->name : std::string(), value);
}

void WorshipLeftUI::RemoveRows() {
  for (const Ref<WorshipAttrItemUI>& row : objs) {
    if (row) row->GetNode()->Destroy();
  }
  objs.Clear();
}

void WorshipLeftUI::OpenHelpObj() { helpObj->SetActive(true); }

void WorshipLeftUI::CloseHelpObj() { helpObj->SetActive(false); }

}  // namespace kelm
