#include "hud/maps/ResItemUI.h"

#include <algorithm>
#include <limits>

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

namespace {

// Labels closer than this read as one.
constexpr float kNameGap = 12;
// Beside the mark, a label keeps this far from its middle.
constexpr float kBesideMark = 18;
// Below this the label's scale is taken as this, so that a label scaled to nothing divides by no zero.
constexpr float kMinScale = 1e-4f;
// The places a label may take around its mark, in the order they are tried: across (-1 left, 1 right of the mark)
// and down, in steps of the template's drop, towards the label's own side. A creature's name stands above its mark,
// and every other name below its own: a place is named after what roams it, at the same spot, and the two names
// would otherwise be drawn over one another. Then the other side, then beside the mark, then further out.
struct NamePlace {
  int across;
  float drops;
};
constexpr NamePlace kNamePlaces[] = {{0, 1},  {0, -1}, {1, 0},   {-1, 0}, {0, 2},  {0, -2}, {1, 1},
                                     {-1, 1}, {1, -1}, {-1, -1}, {0, 3},  {0, -3}, {1, 2},  {-1, 2}};

Vec3 NameOffset(enumMapFindCrossType kind, float drop, const NamePlace& place, float halfWidth, float z) {
  const float own = kind == enumMapFindCrossType::Monster ? drop : -drop;
  return {static_cast<float>(place.across) * (kBesideMark + halfWidth), place.drops * own, z};
}

}  // namespace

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
  if (info->Lv != 0) name += " (" + Utility::getMsgContentFromId(kMsgLevel, info->Lv) + ")";
  m_NameTxt->SetText(Utility::changeEnterString(name));
  const enumMapFindCrossType kind = info->crossType;
  m_NameTxt->SetColor(kind == enumMapFindCrossType::Area   ? kAreaColor
                      : kind == enumMapFindCrossType::Tele ? kTeleporterColor
                                                           : kWhite);
  if (nameDrop == 0) nameDrop = std::abs(m_NameTxt->GetNode()->LocalPosition().y);
  const Ref<Node> label = m_NameTxt->GetNode();
  label->SetLocalPosition(NameOffset(kind, nameDrop, kNamePlaces[0], 0, label->LocalPosition().z));
  const Vec3 at = GetNode()->Position();
  GetNode()->SetPosition({info->Pos.x, info->Pos.y, at.z});
  UpdateScale(1);
}

std::optional<Bounds> ResItemUI::PlaceName(const List<Bounds>& placed) {
  if (!info || !m_NameTxt->GetNode()->IsActiveInHierarchy()) return std::nullopt;
  const Ref<Node> label = m_NameTxt->GetNode();
  const float halfWidth = m_NameTxt->WorldBounds().Extents().x / std::max(label->WorldScale().x, kMinScale);
  // How far the label keeps from the nearest one placed: the larger of the gaps across and down.
  const auto clearance = [&] {
    const Bounds box = m_NameTxt->WorldBounds();
    float nearest = std::numeric_limits<float>::max();
    for (const Bounds& other : placed) {
      const Vec3 apart = glm::abs(box.center - other.center) - box.Extents() - other.Extents();
      nearest = std::min(nearest, std::max(apart.x, apart.y));
    }
    return nearest;
  };
  const float z = label->LocalPosition().z;
  const NamePlace* best = &kNamePlaces[0];
  float bestClearance = std::numeric_limits<float>::lowest();
  for (const NamePlace& place : kNamePlaces) {
    label->SetLocalPosition(NameOffset(info->crossType, nameDrop, place, halfWidth, z));
    const float clear = clearance();
    if (clear >= kNameGap) return m_NameTxt->WorldBounds();
    if (clear > bestClearance) {
      best = &place;
      bestClearance = clear;
    }
  }
  // A person's name crowded on every side is left out; any other goes where it is least crowded.
  if (info->crossType == enumMapFindCrossType::NPC) {
    label->SetActive(false);
    return std::nullopt;
  }
  label->SetLocalPosition(NameOffset(info->crossType, nameDrop, *best, halfWidth, z));
  return m_NameTxt->WorldBounds();
}

bool ResItemUI::Covers(Vec3 point) const {
  const auto under = [&](const Graphic& part) {
    if (!part.GetNode()->IsActiveInHierarchy()) return false;
    const Bounds box = part.WorldBounds();
    return box.Contains({point.x, point.y, box.center.z});
  };
  return under(*m_Icon) || under(*m_NameTxt);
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
