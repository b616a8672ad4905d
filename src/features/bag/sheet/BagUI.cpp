/*
 * Switches the character window between four pages and keeps the tab, the page and the title in
 * step. Open stores the choices in its parameter and hands the page to SetModuleType, which fills
 * the page if it is unlocked, records it in m_CurModuleType and leaves the display to ShowPage. A
 * tapped tab comes in through OnToggleChange and takes the same path. A refused page leaves
 * m_CurModuleType alone, so the window can fall back to it.
 */
#include "features/bag/sheet/BagUI.h"

#include "combat/windows/PlayerSkillInfoUI.h"
#include "core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/sheet/PlayerAttrControlUI.h"
#include "features/bag/sheet/PlayerBaseAttrsUI.h"
#include "features/guides/Unlocks.h"
#include "features/lifeskills/windows/ManufacturingSkillUI.h"
#include "hud/RedpointMgr.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/utility/Icons.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

using enum ProtoBuf::FunctionUnlock_ID_TYPE;

constexpr int kMsgNeedsGuild = 100761;
constexpr int kInTheCharacterWindow = 2;
constexpr int kNormalRefinement = 1;
constexpr int kHighRefinement = 2;

}  // namespace

COMPONENT(BagUI, IWin,
          FIELDS(m_PlayerAttrControl, m_playerSkillInfo, m_godshipInfo, m_sillUpPage, pageTitleTxt, m_ButtonGroup),
          OPTIONAL(m_sillUpUI), HANDLERS(OnToggleChange, ClosedUI, TriggerCloseEvent, ClickCloseBtnEvent));

bool BagUI::Init() {
  m_Property = GameData::playerProperty();
  // ShowPage picks from this list by number, so the order must match the ModuleType values, the
  // tabs and the title array.
  pages = {m_PlayerAttrControl->GetNode(), m_playerSkillInfo->GetNode(), m_godshipInfo, m_sillUpPage};
  return true;
}

bool BagUI::UnInit() { return true; }

void BagUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  const auto param = As<WinBagParam>(winParam);
  if (!param) {
    Log::Error("the character window needs to be told its page");
    return;
  }
  m_secondType = param->m_secondType;
  m_isOpenHighSillUp = param->isOPenHighSillUp;
  SetModuleType(param->m_Type);
  // Comes after SetModuleType, because filling the attribute page first switches the base panel
  // off, and that panel closes its points window when it is hidden.
  if (param->isOpenPoint) m_PlayerAttrControl->m_PlayerBaseInfo->GoToPoint();
}

void BagUI::Close() { IWin::Close(); }

void BagUI::SetModuleType(ModuleType module) {
  switch (module) {
    case ModuleType::PlayerAttrsInfo:
      m_CurModuleType = module;
      // m_secondType picks the sub-panel: 0 is the base attributes, 1 the details, and another
      // number keeps the current one.
      m_PlayerAttrControl->InitData(GameData::playerProperty(), m_secondType, true);
      break;
    case ModuleType::Skill:
      if (Utility::IsOpenSystem(FunctionUnlock_ID_TYPE_SKILL)) {
        m_CurModuleType = module;
        m_playerSkillInfo->InitData();
        RedpointMgr::Inst().RemoveNotice(RedpointType::Skill);
      }
      break;
    case ModuleType::Godship:
      if (Utility::IsOpenSystem(FunctionUnlock_ID_TYPE_EQUIP_STRENGER)) {
        m_CurModuleType = module;
        m_godshipInfo->SetActive(true);
        RedpointMgr::Inst().RemoveNotice(RedpointType::Godship);
      }
      break;
    case ModuleType::SillUp:
      if (Utility::IsOpenSystem(FunctionUnlock_ID_TYPE_UNIONPRACTICE)) {
        m_CurModuleType = module;
        m_sillUpPage->SetActive(true);
        if (m_sillUpUI) {
          const auto refinement = New<WinMakeSkillParam>();
          refinement->parentType = kInTheCharacterWindow;
          // The high refinement needs both the flag and a second type other than 1: type 0 with
          // the flag gives 2, type 1 with the flag still gives 1.
          refinement->truingType = m_secondType != 1 && m_isOpenHighSillUp ? kHighRefinement : kNormalRefinement;
          m_sillUpUI->OpenBindDate(refinement);
        }
      }
      break;
  }
  // Runs for a locked page too. m_CurModuleType is then still the old page, so tapping a locked
  // skill tab from the attributes shows the attributes again and moves the tab back.
  ShowPage(static_cast<int>(m_CurModuleType));
}

void BagUI::ShowPage(int index) {
  for (int page = 0; page < pages.Count(); ++page) {
    if (pages[page]) pages[page]->SetActive(page == index);
  }
  m_ButtonGroup->SetSelectedIndex(index);
  if (index >= 0 && index < static_cast<int>(title.size())) UIUtility::SetCommonIcon(pageTitleTxt, title[index]);
}

void BagUI::OnToggleChange() {
  const int selected = m_ButtonGroup->SelectedIndex();
  // ShowPage sets the tab itself after m_CurModuleType has changed, so a toggle event caused by
  // that ends here instead of filling the page twice.
  if (selected == static_cast<int>(m_CurModuleType)) return;
  if (selected == static_cast<int>(ModuleType::SillUp) && m_Property->unionID() == 0) {
    // The group has already moved to the tapped tab, so it is put back by hand; SetModuleType is
    // not reached on this path.
    m_ButtonGroup->SetSelectedIndex(static_cast<int>(m_CurModuleType));
    AlertMgr::Inst().ShowMsg(kMsgNeedsGuild);
    return;
  }
  SetModuleType(static_cast<ModuleType>(selected));
}

void BagUI::TriggerCloseEvent() {
  if (m_CurModuleType == ModuleType::Skill) m_playerSkillInfo->SetEnabled(false);
  if (m_CurModuleType == ModuleType::PlayerAttrsInfo) m_PlayerAttrControl->SetEnabled(false);
}

void BagUI::ClosedUI() { UIMgr::Inst().Close(WinID::Bag); }

void BagUI::ClickCloseBtnEvent() { GetNode()->Destroy(); }

}  // namespace kelm
