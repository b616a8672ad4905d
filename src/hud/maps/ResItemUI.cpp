#include "hud/maps/ResItemUI.h"

#include "config/lookups/Texts.h"
#include "config/tables/Map.h"
#include "core/utility/Texts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/framework/effects/UIEffectMgr.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/scene/routing/MapFindCross.h"

namespace kelm {

COMPONENT(ResItemUI, BaseItem, FIELDS(m_Icon, m_NameTxt, m_Effect));

constexpr int kMsgLevel = 100146;
constexpr float kLabelZoom = 1.5f;
constexpr Color kAreaColor = Color32(201, 187, 143, 255);
constexpr Color kTeleporterColor{0.95686275f, 0.43137255f, 0.21176471f, 1};

void ResItemUI::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto point = As<ResItemInfo>(data);
  if (!point) return SetBlankItem();
  info = *point;
  if (const Ref<BoxCollider> box = GetNode()->GetComponent<BoxCollider>()) {
    box->SetEnabled(info->resType != enumResItemType::Normal);
  }
  ClearUIEffect();
  m_Effect->SetActive(!info->EffectPath.empty());
  if (!info->EffectPath.empty()) effect = UIEffectMgr::Inst().CreateEffect(info->EffectPath, m_Effect);
  m_Icon->GetNode()->SetActive(!info->Icon.empty());
  if (!info->Icon.empty()) UIUtility::SetCommonIcon(m_Icon, info->Icon);

  std::string name = info->Name;
  if (info->Lv != 0) name += "(" + Utility::getMsgContentFromId(kMsgLevel, info->Lv) + ")";
  m_NameTxt->SetText(Utility::changeEnterString(name));
  const enumMapFindCrossType kind = info->crossType;
  m_NameTxt->SetColor(kind == enumMapFindCrossType::Area   ? kAreaColor
                      : kind == enumMapFindCrossType::Tele ? kTeleporterColor
                                                           : kWhite);
  // A creature's name stands above its mark, and every other name below its own: a place is named after what roams
  // it, at the same spot, and the two names would otherwise be drawn over one another.
  const Ref<Node> label = m_NameTxt->GetNode();
  const Vec3 labelAt = label->Position();
  const float drop = std::abs(labelAt.y);
  label->SetPosition({labelAt.x, kind == enumMapFindCrossType::Monster ? drop : -drop, labelAt.z});
  const Vec3 at = GetNode()->Position();
  GetNode()->SetPosition({info->Pos.x, info->Pos.y, at.z});
  UpdateScale(1);
}

void ResItemUI::UpdateScale(float fCur) {
  if (!info) return;
  const enumMapFindCrossType kind = info->crossType;
  const kelm::Row<MapMapConfig> map = info->mapConfig();
  const bool shown = (kind == enumMapFindCrossType::Area && map && map->showArea == 1) ||
                     kind == enumMapFindCrossType::Tele || kind == enumMapFindCrossType::None || fCur >= kLabelZoom;
  m_NameTxt->GetNode()->SetActive(shown);
}

void ResItemUI::ClearUIEffect() {
  if (effect) UIEffectMgr::Inst().RemoveEffect(effect);
  effect = nullptr;
}

}  // namespace kelm
