/*
 * Fills one head plate and switches its parts on and off. SetUpdateData stores a name, colour and
 * bar sprite for the next Update to lay out, while ShowName and ShowMarkedUpName write to the
 * label at once. Heat, visibility, effect and last data are remembered so that repeated calls
 * return early; whatever writes to the label by another way must therefore clear m_dataShown.
 */
#include "world/presentation/plates/PlayerTopInfo.h"

#include "core/utility/Nodes.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ProgressBar.h"
#include "engine/toolkit/sprites/ClippedSprite.h"
#include "features/guild/GuildBadge.h"
#include "ui/widgets/layout/UITable.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/plates/TopTimeInfo.h"

namespace kelm {

COMPONENT(PlayerTopInfo, Component, FIELDS(nameObj),
          OPTIONAL(hpProgressBar, heatBackProgressBar, mpProgress, campSign, titleName, specialTitle, specialTable,
                   titleTime, worldBoss, guildBadge, efxAnchor, m_sign, hpProgress, hpTxtObj, monsterHpProgressBar,
                   monsterIcon));

constexpr uint32_t kBestQuality = 5;
constexpr float kEffectSeconds = 1'000'000;

void PlayerTopInfo::hideAll() {
  const List<Ref<Component>> parts{nameObj,   m_sign,     hpProgress, hpTxtObj, hpProgressBar, monsterHpProgressBar,
                                   titleName, guildBadge, mpProgress, campSign, monsterIcon};
  for (const Ref<Component>& part : parts) _tools::SetActive(part, false);
}

// Stores blank data but drops the request to lay it out, so the label keeps its old text until new
// data comes. With both flags false, the next SetUpdateData is taken whatever it holds.
void PlayerTopInfo::ReSet() {
  SetUpdateData({}, kWhite, {});
  SetHeatState(false);
  SetEfx(0);
  dirty = false;
  m_dataShown = false;
}

// The plates of a whole crowd are refreshed at once, so these reach the nodes directly: a live part has a live node,
// and no handle to it need be made.

void PlayerTopInfo::Show(bool shown) {
  if (m_shown == shown) return;
  m_shown = shown;
  OwnNode().SetActive(shown);
}

void PlayerTopInfo::SetHeatState(bool heated) {
  if (m_heated == heated) return;
  m_heated = heated;
  if (heatBackProgressBar) heatBackProgressBar->OwnNode().SetActive(heated);
  // The ordinary fill gives way to the heat bar, so that one of the two shows at a time.
  if (hpProgressBar) hpProgressBar->fill->OwnNode().SetActive(!heated);
}

void PlayerTopInfo::UpdateSpecialTable() {
  if (specialTable) specialTable->Reposition();
}

void PlayerTopInfo::SetUpdateData(std::string_view name, Color color, std::string_view hpSprite) {
  // What is shown already, or will be with the next frame, is not laid out again.
  if ((dirty || m_dataShown) && tname == name && tcolor == color && tsprite == hpSprite) return;
  tname = name;
  tcolor = color;
  tsprite = hpSprite;
  dirty = true;
}

void PlayerTopInfo::Update() {
  if (!std::exchange(dirty, false)) return;
  SetName(tname, tcolor);
  if (hpProgressBar) hpProgressBar->fill->SetSprite(tsprite);
  m_dataShown = true;
}

// Clearing the flag lets a later SetUpdateData restore the stored name even with unchanged values.
// If data is still waiting, the next Update writes over this name.
void PlayerTopInfo::ShowName(std::string_view name, Color color) {
  m_dataShown = false;
  SetName(name, color);
}

void PlayerTopInfo::SetName(std::string_view name, Color color) {
  nameObj->SetSupportEncoding(false);
  nameObj->SetIsProcessText(false);
  nameObj->SetText(name);
  nameObj->SetColor(color.WithAlpha(nameObj->Alpha()));
}

// Sets no colour, so text without markup keeps the colour last given to the label. SetName turns
// the encoding off again.
void PlayerTopInfo::ShowMarkedUpName(std::string_view markup) {
  m_dataShown = false;
  nameObj->SetSupportEncoding(true);
  nameObj->SetIsProcessText(false);
  nameObj->SetText(markup);
}

void PlayerTopInfo::SetEfx(uint32_t quality) {
  // Every change of any attribute comes by here.
  if (!efxAnchor || (quality == m_efxQuality && efx)) return;
  m_efxQuality = quality;
  if (efx) EffectMgr::Inst().RemoveEffect(std::exchange(efx, nullptr));
  // The old effect is gone by now, so a quality of 0 or 6 leaves the plate without one; 3 loads
  // efx_camp_03.
  if (quality < 1 || quality > kBestQuality) return;
  efx = EffectMgr::Inst().CreateEffect(fmt::format("Effect/Task/efx_camp_{:02}", quality), kEffectSeconds);
  efx->transform()->SetParent(efxAnchor);
  efx->transform()->ResetLocal();
}

void PlayerTopInfo::OnShown() { m_listing.Join(this); }

void PlayerTopInfo::OnHidden() { m_listing.Leave(); }

void PlayerTopInfo::OnDestroyed() { SetEfx(0); }

}  // namespace kelm
