/*
 * Keeps the current module, the row of tabs and the page title in step. Open and a tab tap both
 * lead to SetModuleType, which alone changes the current module, and that ends in ShowPage, which
 * draws whichever module is then current. The module's enum value doubles as the index into the
 * pages, the tabs and the titles, so the order of all four has to agree.
 */
#include "features/bag/windows/BagUI.h"

#include "combat/windows/PlayerSkillInfoUI.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/ToggleGroup.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/bag/windows/PlayerAttrControlUI.h"
#include "features/guides/Unlocks.h"
#include "features/lifeskills/windows/ManufacturingSkillUI.h"
#include "hud/RedpointMgr.h"
#include "protocol/Attributes.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/UIMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/Property.h"

namespace kelm {
namespace {

using Function = ProtoBuf::FunctionUnlock_ID_TYPE;

constexpr auto kSkills = static_cast<Function>(640102002);
constexpr auto kGodship = static_cast<Function>(640109001);
constexpr auto kRefinement = static_cast<Function>(640170013);
constexpr int kMsgNeedsAGuild = 100761;
// Of WinMakeSkillParam: inside this window, and the two levels of refinement.
constexpr int kInCharacterWindow = 2;
constexpr int kNormalLevel = 1;
constexpr int kHighLevel = 2;

}  // namespace

COMPONENT(BagUI, IWin, FIELDS(m_playerSkillInfo, pages, pageTitleTxt, m_ButtonGroup),
          OPTIONAL(m_PlayerAttrControl, m_sillUpUI),
          HANDLERS(OnToggleChange, ClosedUI, TriggerCloseEvent, ClickCloseBtnEvent));

bool BagUI::Init() {
  // Kept for OnToggleChange, which reads the guild id from it at the moment of the tap.
  m_Property = GameData::playerProperty();
  return true;
}

void BagUI::Open(const Ptr<IWinParam>& winParam) {
  IWin::Open(winParam);
  const Ptr<WinBagParam> param = Param<WinBagParam>();
  // Both values are stored before SetModuleType runs, because it reads them. They stay in force
  // for later tab taps, until the next Open.
  m_secondType = param->m_secondType;
  m_isOpenHighSillUp = param->isOPenHighSillUp;
  SetModuleType(param->m_Type);
  if (param->isOpenPoint && m_PlayerAttrControl) m_PlayerAttrControl->GoToPoint();
}

// A page whose function is locked leaves the page before it in place; the unlock check tells the player why.
void BagUI::SetModuleType(ModuleType type) {
  switch (type) {
    case ModuleType::PlayerAttrsInfo:
      m_CurModuleType = type;
      if (m_PlayerAttrControl) m_PlayerAttrControl->InitData(GameData::playerProperty(), m_secondType, true);
      break;
    case ModuleType::Skill:
      if (!Utility::IsOpenSystem(kSkills, true)) break;
      m_CurModuleType = type;
      m_playerSkillInfo->InitData();
      RedpointMgr::Inst().RemoveNotice(RedpointType::Skill);
      break;
    case ModuleType::Godship:
      if (!Utility::IsOpenSystem(kGodship, true)) break;
      m_CurModuleType = type;
      RedpointMgr::Inst().RemoveNotice(RedpointType::Godship);
      break;
    case ModuleType::SillUp:
      if (!Utility::IsOpenSystem(kRefinement, true)) break;
      m_CurModuleType = type;
      if (m_sillUpUI) {
        const auto make = New<WinMakeSkillParam>();
        make->parentType = kInCharacterWindow;
        // The high level needs the flag and a second type other than 1: with the flag set, type 0
        // gives level 2 and type 1 gives level 1. Without the flag it is level 1 whatever the
        // type.
        make->truingType = m_secondType != 1 && m_isOpenHighSillUp ? kHighLevel : kNormalLevel;
        m_sillUpUI->OpenBindDate(make);
      }
      break;
  }
  // Runs even when a lock stopped the switch: the tapped tab is already selected by then, and
  // drawing the unchanged module again puts the row of tabs back.
  ShowPage(static_cast<int>(m_CurModuleType));
}

void BagUI::ShowPage(int index) {
  for (int i = 0; i < pages.Count(); ++i) pages[i]->SetActive(i == index);
  m_ButtonGroup->SetSelectedIndex(index);
  // An index without a title leaves the previous title sprite in place.
  if (index >= 0 && index < static_cast<int>(title.size())) pageTitleTxt->SetSprite(title[index]);
}

void BagUI::OnToggleChange() {
  const int chosen = m_ButtonGroup->SelectedIndex();
  if (chosen == static_cast<int>(m_CurModuleType)) return;
  // A union id of 0 means no guild. The tab is set back by hand, since returning here skips the
  // ShowPage that does so for a locked page.
  if (chosen == static_cast<int>(ModuleType::SillUp) && m_Property->unionID() == 0) {
    m_ButtonGroup->SetSelectedIndex(static_cast<int>(m_CurModuleType));
    AlertMgr::Inst().ShowMsg(kMsgNeedsAGuild);
    return;
  }
  SetModuleType(static_cast<ModuleType>(chosen));
}

// Acts on the page current at that moment, and only the skill and attribute pages are switched off
// this way.
void BagUI::TriggerCloseEvent() {
  if (m_CurModuleType == ModuleType::Skill) m_playerSkillInfo->SetEnabled(false);
  if (m_CurModuleType == ModuleType::PlayerAttrsInfo && m_PlayerAttrControl) m_PlayerAttrControl->SetEnabled(false);
}

void BagUI::ClosedUI() { UIMgr::Inst().Close(WinID::Bag); }

void BagUI::ClickCloseBtnEvent() { GetNode()->Destroy(); }

}  // namespace kelm
