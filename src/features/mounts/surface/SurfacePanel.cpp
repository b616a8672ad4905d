/*
 * Mirrors the looks held by FashionData in two tab groups and turns a tap on a tab into a request
 * to the server. InitTabs sets the chosen tabs first and then decides which ones can be tapped,
 * because the greying depends on the choice. It runs when the page is built and again whenever
 * FashionData calls SufRefresh, which is set while the page is shown. The turning model is a
 * separate panel on the same node, started and hidden along with the page.
 */
#include "features/mounts/surface/SurfacePanel.h"

#include "config/tables/Ui.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/equipment/EquipItem.h"
#include "features/mounts/fashion/FashionData.h"
#include "features/mounts/fashion/windows/UIModelPanel.h"
#include "protocol/Enums.h"
#include "ui/widgets/SToggleButton.h"
#include "ui/widgets/SToggleButtonGroup.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using Look = FashionData::EquipmentType;
constexpr int kTextIds[] = {16, 17, 18};  // normal equipment, god equipment, fashion

// The tab of a look the server names; an unknown one shows as the normal equipment.
int TabOf(uint32_t look) { return look <= static_cast<uint32_t>(Look::FEquip) ? static_cast<int>(look) : 0; }

bool WearsGodPiece(ProtoBuf::EEquipPos position) {
  return static_cast<bool>(FashionData::WornGodPiece(static_cast<int>(position)));
}

// Sets both the look and the clickability of one tab; an index the group lacks is ignored. It
// compares the tab's value with the group's, so the group must already hold its current choice.
void SetTabState(const Ref<SToggleButtonGroup>& tabs, int index, bool enabled) {
  if (!tabs->Buttons.HasIndex(index)) return;
  const Ref<SToggleButton>& tab = tabs->Buttons[index];
  // A tab keeps its chosen look; only the look of a tab not chosen turns grey.
  if (tab->Selected && tabs->Data() != tab->Data()) tab->Selected->SetActive(false);
  if (tab->UnSelected) {
    // The unselected look is switched on for tabs not chosen, but its sprite is greyed or cleared
    // either way, so it is right once the choice moves on.
    if (tabs->Data() != tab->Data()) tab->UnSelected->SetActive(true);
    if (const auto sprite = tab->UnSelected->GetComponent<Sprite>()) UIUtility::SetSpriteGray(sprite, !enabled);
  }
  if (const auto click = tab->GetComponent<Button>()) click->SetClickable(enabled);
}

}  // namespace

COMPONENT(SurfacePanel, SBasePanel, FIELDS(WTabs, CTabs));

Ref<UIModelPanel> SurfacePanel::ModelPanel() const { return GetNode()->GetComponent<UIModelPanel>(); }

void SurfacePanel::InitComponent() {
  for (const auto& tabs : {WTabs, CTabs}) {
    // A page can be built more than once, so the old captions are cleared or the new ones would be
    // appended behind them.
    tabs->Texts.Clear();
    for (const int id : kTextIds) {
      const auto row = ConfigMgr::GetUiCommonCfg(id);
      // A missing row still adds an empty caption. Without it, a missing 17 would move the fashion
      // text from index 2 to index 1.
      tabs->Texts.Add(row ? row->notesContent : std::string());
    }
  }
  if (const auto model = ModelPanel()) model->InitView();
  InitTabs();
}

void SurfacePanel::InitTabs() {
  // The current looks are shown without asking for them again.
  WTabs->action = {};
  WTabs->Init(TabOf(FashionData::CurDipW));
  // The handler is attached after Init, so from here a change of tab sends a request.
  WTabs->action = {this, &SurfacePanel::WTabsEvent};
  CTabs->action = {};
  CTabs->Init(TabOf(FashionData::CurDipC));
  CTabs->action = {this, &SurfacePanel::CTabsEvent};

  const int fashion = static_cast<int>(Look::FEquip), god = static_cast<int>(Look::GEquip);
  // Fashion needs a dressed piece, with 0 meaning none; the god look needs a god piece worn in
  // that position. The normal look needs nothing and stays open below.
  FashionData::CurDressC != 0 ? EnableTab(CTabs, fashion) : DisableTab(CTabs, fashion);
  FashionData::CurDressW != 0 ? EnableTab(WTabs, fashion) : DisableTab(WTabs, fashion);
  WearsGodPiece(ProtoBuf::EEquipPos::EEquipPos_weapon) ? EnableTab(WTabs, god) : DisableTab(WTabs, god);
  WearsGodPiece(ProtoBuf::EEquipPos::EEquipPos_clothes) ? EnableTab(CTabs, god) : DisableTab(CTabs, god);
  EnableTab(WTabs, 0);
  EnableTab(CTabs, 0);
}

void SurfacePanel::EnableTab(const Ref<SToggleButtonGroup>& tabs, int index) { SetTabState(tabs, index, true); }

void SurfacePanel::DisableTab(const Ref<SToggleButtonGroup>& tabs, int index) { SetTabState(tabs, index, false); }

void SurfacePanel::WTabsEvent(int data) { FashionData::Instance().SurfaceSelectReq(FashionData::WeaponPosition, data); }

void SurfacePanel::CTabsEvent(int data) {
  FashionData::Instance().SurfaceSelectReq(FashionData::ClothesPosition, data);
}

void SurfacePanel::OnShown() { FashionData::Instance().SufRefresh = {this, &SurfacePanel::InitTabs}; }

// Once hidden, the page no longer answers a change of looks; the next build reads the current
// ones.
void SurfacePanel::OnHidden() { FashionData::Instance().SufRefresh = {}; }

void SurfacePanel::Hide() {
  if (const auto model = ModelPanel()) model->Hide();
  SBasePanel::Hide();
}

}  // namespace kelm
