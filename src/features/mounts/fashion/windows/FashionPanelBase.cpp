/*
 * Runs the parts of a fashion panel that do not depend on which window hosts it. BuildList fills
 * the list and has choices reported to ListEvent, which the derived panels override; they call
 * ShowAttributes, PlaceTexts and lastly FinishChoice. While the panel is shown, a ReFresh event
 * redraws the list and passes a FireEffect event on to the cells, and a repeating call keeps the
 * remaining time current. GetCurrentEquipType decides which position's collect bonuses, glow flag
 * and thresholds apply. The owned fashions and the glow flags live in the FashionData singleton,
 * not in the panel.
 */
#include "features/mounts/fashion/windows/FashionPanelBase.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "config/lookups/Texts.h"
#include "config/tables/Attribute.h"
#include "config/tables/Equip.h"
#include "core/events/GameEvent.h"
#include "core/utility/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/SubtreeBounds.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/mounts/RideMgr.h"
#include "features/mounts/fashion/FashionData.h"
#include "features/mounts/fashion/windows/BagFashionPanel.h"
#include "features/mounts/fashion/windows/UIFashion.h"
#include "protocol/Records.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ItemContainer.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

// The left_time of a fashion that never runs out; ShowTime shows no time for it.
constexpr int kForEver = -10000;
constexpr int kMsgCollectWindow = 100972;
constexpr int kMsgCollectAttr = 100975;
constexpr int kMsgCollectProgress = 100974;
constexpr int kMsgClothesNeed = 100970;  // "xxx clothes"
constexpr int kMsgWeaponsNeed = 101008;  // "xxx weapons"
constexpr int kAttributeRows = 6;

std::string Caption(int message) { return Utility::changeEnterString(Utility::getMsgContentFromId(message)); }

}  // namespace

COMPONENT(FashionPanelBase, SBasePanel,
          FIELDS(LI, LPropertyName, LPropertyValue, LGet, LGetPath, LTime, LTimeDes, m_collectAttrTitle, m_collectAttr,
                 m_collectProgressTitle, m_collectProgress, m_infoBg, m_collectBg, m_collectPreviewWindow,
                 m_collectPreviewContainer, m_collectWindowTitle, m_getSizeItem, m_lookBtnEffect),
          HANDLERS(OnClickLookBtn, OnClickCollectWindowBg));
COMPONENT(FashionCollectListUIItem, BaseItem, FIELDS(m_leftTxt, m_rightTxt), OPTIONAL(m_UIFashion, m_bagUIFashion));

int FashionPanelBase::GetCurrentEquipType() const { return FashionData::ClothesPosition; }

void FashionPanelBase::ListEvent(int, const Any&) {}

void FashionPanelBase::SetCaptions() {
  m_collectAttrTitle->SetText(Caption(kMsgCollectAttr));
  m_collectProgressTitle->SetText(Caption(kMsgCollectProgress));
  m_collectWindowTitle->SetText(Caption(kMsgCollectWindow));
}

void FashionPanelBase::ListenWhileShown() {
  WhileShown& shown = WhileShown::Of(this);
  shown.Listen(enumGameEvent::UIFashionEvent, {this, &FashionPanelBase::OnFashionEvent});
  shown.Repeat(1, 1, {this, &FashionPanelBase::CountDownTime});
  CountDownTime();
}

void FashionPanelBase::BuildList(int position) {
  const List<Row<EquipFashionConfig>> list = FashionData::Instance().FashionListData(position);
  int index = list.FindIndex([](const Row<EquipFashionConfig>& row) {
    const auto record = FashionData::Instance().GetFashionInfo(static_cast<uint32_t>(row->id));
    return record && record->is_dress();
  });
  // No dressed fashion gives a negative index, which becomes 0. With an empty list 0 points at
  // nothing, and the ListEvent overrides check the index before they use it.
  if (index < 0) index = 0;
  LI->m_selIndexRes += {this, &FashionPanelBase::ListEvent};
  LI->selIndex = index;
  LI->clickSelIndex = index;
  LI->BindData(list);
  LI->Show();
}

int FashionPanelBase::ShowAttributes(const EquipFashionConfig& config, float perCharacter) {
  int shown = 0;
  for (int i = 0; i < kAttributeRows && i < LPropertyName.Count() && i < LPropertyValue.Count(); ++i) {
    const Ref<sp2dUILabel>& name = LPropertyName[i];
    const Ref<sp2dUILabel>& value = LPropertyValue[i];
    const auto attribute = config.attribute.HasIndex(i) && config.attribute[i].type >= 1
                               ? ConfigMgr::GetAttributeAttributeCfg(config.attribute[i].type)
                               : nullptr;
    // Rows without an attribute are blanked, since the labels still hold the text of the fashion
    // chosen before. They are not counted, so the result is the number of filled rows.
    if (!attribute) {
      name->SetText("");
      value->SetText("");
      continue;
    }
    name->SetText(attribute->name);
    value->SetText(Format("+{0}", config.attribute[i].value));
    // The name's length in UTF-16 units sets the gap: at 20 per unit, a name of four moves its
    // value 80 to the right of the name's position.
    const Vec3 at = name->GetNode()->LocalPosition();
    value->GetNode()->SetLocalPosition(
        {at.x + perCharacter * static_cast<float>(Utf16Length(attribute->name)), at.y, at.z});
    ++shown;
  }
  return shown;
}

void FashionPanelBase::PlaceTexts(int rows) {
  // Each filled row takes 25 units: three rows put the labels at 125, none at 200.
  const float y = 200 - 25.0f * static_cast<float>(rows);
  for (const auto& label : {LGetPath, LGet, LTime, LTimeDes}) label->GetNode()->SetLocalY(y);
}

void FashionPanelBase::ShowTime(const Ptr<ProtoBuf::FashionProtoInfo>& record) {
  const bool timed = record && record->left_time() != kForEver;
  LTime->SetText(timed ? FashionData::TimeDHM(record->left_time()) : std::string());
  LTime->GetNode()->SetActive(timed);
  LTimeDes->GetNode()->SetActive(timed);
}

void FashionPanelBase::PreviewEvent(const Row<EquipFashionConfig>& config) {
  const auto property = GameData::playerProperty();
  if (property) property->prevFashion(config, nullptr, property->resIntBody, property->resIntWeapon);
}

void FashionPanelBase::FinishChoice(const Row<EquipFashionConfig>& config) {
  if (UIFashion::Preview) {
    PreviewEvent(config);
  } else {
    UIFashion::Preview = true;
  }
  FashionData& data = FashionData::Instance();
  const int type = GetCurrentEquipType();
  m_collectAttr->SetText(data.GetFashionCollectAttr(type));
  m_collectProgress->SetText(data.GetFashionCollectProgress(type));
  // Must follow the SetText calls above, because the layout is measured from the text of
  // m_collectAttr.
  ShowCollectInfo();
  m_lookBtnEffect->SetActive(type == FashionData::WeaponPosition ? data.getNewWeaponCollectAttr
                                                                 : data.getNewClothesCollectAttr);
}

void FashionPanelBase::CountDownTime() {
  const auto record = FashionData::Instance().GetFashionInfo(CurrentFashionId);
  ShowTime(record);
}

void FashionPanelBase::OnFashionEvent(const Any& event) {
  const auto notice = As<FashionData::FashionUIEvent>(event);
  // The FireEffect event sent below comes back to this handler as well; letting only ReFresh pass
  // keeps it from sending itself without end.
  if (!notice || notice->EventType != FashionData::FashionUIEventType::ReFresh) return;
  // Cells listen only while shown, so the list is shown before the effect is announced.
  LI->Show();
  auto fire = New<FashionData::FashionUIEvent>();
  fire->EventType = FashionData::FashionUIEventType::FireEffect;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UIFashionEvent, fire);
  CountDownTime();
}

// Lays the blocks out in turn: the background of the details, the progress line, the background of
// the collect block, then the block's place under the details. The bonus text is measured by its
// plus signs, taken as one for each line.
void FashionPanelBase::ShowCollectInfo() {
  const std::string text = m_collectAttr->GetText();
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '+'));
  // Three bonuses give a = 2, so the progress stands at -80.72 and the background is 119.72 high;
  // an empty text counts as one line and gives -32.72 and 71.72.
  const float a = static_cast<float>(std::max(lines - 1, 0));
  const Ref<Node> details = m_infoBg->GetNode()->Parent() ? m_infoBg->GetNode()->Parent()->Child(1) : nullptr;
  if (details) {
    m_infoBg->SetDimensions({m_infoBg->Dimensions().x, SubtreeBounds(*details).size.y + 15});
  }
  if (const Ref<Node> progress = m_collectProgress->GetNode()->Parent()->Parent()) {
    progress->SetLocalPosition({0, -24 * a - 32.72f, 0});
  }
  m_collectBg->SetDimensions({m_collectBg->Dimensions().x, 24 * a + 59.72f + 12});
  const Ref<Node> block = m_collectBg->GetNode()->Parent();
  if (!details || !block || !block->Parent()) return;
  const Node& space = *block->Parent();
  const Bounds above = SubtreeBounds(*details, space, Inactive::Include);
  const Bounds own = SubtreeBounds(*block, *block, Inactive::Include);
  // Puts the top of the block 10 units under the bottom edge of the details. If that edge is at
  // -100 and the block's own top lies 20 above its origin, the block goes to -130.
  block->SetLocalY(above.center.y - above.size.y / 2 - own.center.y - own.size.y / 2 - 10);
}

void FashionPanelBase::OnClickLookBtn() {
  FashionData& data = FashionData::Instance();
  // Opening the list counts as having seen the new bonus, so the flag of this position alone is
  // cleared; the other position keeps its glow.
  if (GetCurrentEquipType() == FashionData::WeaponPosition) {
    data.getNewWeaponCollectAttr = false;
  } else {
    data.getNewClothesCollectAttr = false;
  }
  m_lookBtnEffect->SetActive(false);
  m_collectPreviewContainer->clickSelIndex = 0;
  m_collectPreviewWindow->SetActive(true);
  ShowCollectAttrList();
}

void FashionPanelBase::ShowCollectAttrList() {
  const auto rows = FashionData::Instance().fashionCollect().GetOr(GetCurrentEquipType(), {});
  m_collectPreviewContainer->BindData(rows);
  m_collectPreviewContainer->Show();
}

void FashionPanelBase::OnClickCollectWindowBg() { m_collectPreviewWindow->SetActive(false); }

void FashionCollectListUIItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto row = As<EquipCollectConfig>(data);
  if (!row) return;
  // Both panel references are optional. With neither set, the nearest panel above the cell is
  // used, and clothes are assumed if there is none.
  Ref<FashionPanelBase> panel =
      m_UIFashion ? Ref<FashionPanelBase>(m_UIFashion) : Ref<FashionPanelBase>(m_bagUIFashion);
  if (!panel) panel = GetNode()->GetComponentInParent<FashionPanelBase>();
  const int type = panel ? panel->GetCurrentEquipType() : FashionData::ClothesPosition;
  // Owning exactly the needed number counts: 5 of 5 is reached, while 4 of 5 leaves both texts
  // gray.
  const bool reached = FashionData::Instance().GetActiveFashionNumber(type) >= row->collectNum;
  const int message = type == FashionData::ClothesPosition ? kMsgClothesNeed : kMsgWeaponsNeed;
  const std::string need = Utility::changeEnterString(Utility::getMsgContentFromId(message, ToText(row->collectNum)));
  m_leftTxt->SetText((reached ? "[fefefe]" : "[999999]") + need + "[-]");
  std::string bonuses;
  for (const auto& entry : row->collect) {
    if (!bonuses.empty()) bonuses += "\n";
    bonuses += RideMgr::BonusText(entry.Att, entry.Count);
  }
  m_rightTxt->SetText((reached ? "[48e127]" : "[999999]") + bonuses + "[-]");
}

}  // namespace kelm
