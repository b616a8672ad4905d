/*
 * Finds the footstep sound for a position by casting a ray down, for water first and then for
 * ground. Where the ground has a material, the hit's texture coordinates select a cell in each
 * area's mask, and the first area with that bit set wins; otherwise the ground sounds as
 * `onearth`.
 */
#include "world/presentation/audio/SoundMaterial.h"

#include "base/Checked.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registration.h"
#include "world/presentation/LayerStatic.h"

namespace kelm {
namespace {

using SoundMask = SoundMaterial::BitArrayEx;
using SoundArea = SoundMaterial::Area;

constexpr int kWordBits = 32;
constexpr float kRayAboveFoot = 2;
constexpr float kRayBelowFoot = 0.2f;

// The coordinate wraps: with 8 cells, 2.75 and -0.25 both give cell 6. A tiny negative one can
// round up to a fraction of 1, which would be one cell too far, hence the return to 0.
int CellOf(float coordinate, int cells) {
  const int cell = TruncateToInt((coordinate - std::floor(coordinate)) * cells);
  return cell < cells ? cell : 0;
}

// The ray starts 2 above the foot and is 2.2 long, so ground up to 0.2 below still counts.
std::optional<RayHit> Underfoot(Vec3 foot, int layer) {
  return Physics::Raycast({foot + kUp * kRayAboveFoot, kDown}, kRayAboveFoot + kRayBelowFoot, Layer::Mask(layer));
}

}  // namespace

RECORD(SoundMask, FIELDS(datas));
RECORD(SoundArea, FIELDS(soundname, effname, type, masked, ArrayW, ArrayH, uv_utile, uv_vtile));
RECORD(SoundMaterial, FIELDS(Areas));
COMPONENT(SoundMaterialComponent, Component, FIELDS(material));

const SoundArea SoundMaterial::onearth{.soundname = "walkonearth", .type = 0};
const SoundArea SoundMaterial::onwater{.soundname = "walkonwater", .type = 1};

SoundMask SoundMask::OfLength(int bits) { return {List<uint32_t>::Filled(bits / kWordBits + 1)}; }

// Index 37 is bit 5 of word 1.
bool SoundMask::Get(int index) const { return datas.GetOr(index / kWordBits) >> (index & (kWordBits - 1)) & 1; }

void SoundMask::Set(int index, bool on) {
  const uint32_t bit = 1u << (index & (kWordBits - 1));
  uint32_t& word = datas[index / kWordBits];
  word = on ? word | bit : word & ~bit;
}

bool SoundArea::Covers(Vec2 uv) const {
  // With ArrayW 8, row 3 and column 6 give bit 30.
  return masked.Get(CellOf(uv.y * uv_vtile, ArrayH) * ArrayW + CellOf(uv.x * uv_utile, ArrayW));
}

const SoundArea& SoundMaterial::AreaAt(Vec2 uv) const {
  if (Areas.Count() == 1 && Areas.First().ArrayW == 0) return Areas.First();
  const int index = Areas.FindIndex([&](const Area& area) { return area.Covers(uv); });
  return index < 0 ? onearth : Areas[index];
}

std::optional<SoundArea> SoundMaterial::GetFootstepSound(Vec3 pos, Vec3& hitpos) {
  if (const auto water = Underfoot(pos, LayerStatic::waterLayer)) {
    hitpos = water->point;
    return onwater;
  }
  const auto ground = Underfoot(pos, LayerStatic::collider);
  // `hitpos` is written even on a miss, as zero.
  hitpos = ground ? ground->point : kZero;
  if (!ground) return std::nullopt;
  const auto sounding = ground->node->GetComponent<SoundMaterialComponent>();
  return sounding ? sounding->material.AreaAt(ground->uv) : onearth;
}

}  // namespace kelm
