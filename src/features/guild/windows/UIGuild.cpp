/*
 * Hosts the guild panels and switches between them as events, buttons and opening parameters ask.
 * Open publishes the window in Instance, hides the panels and shows the hall or the list; after
 * that GuildUIEvent turns each GuildData event into a call on one or more panels. The kPanels
 * table drives hiding and the spreading of rights. Going back depends on GuildData's BackStack,
 * which CloseUI takes apart one step at a time.
 */
#include "features/guild/windows/UIGuild.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/guild/GuildData.h"
#include "features/guild/WPGuild.h"
#include "features/guild/windows/GuildChangeBadge.h"
#include "features/guild/windows/GuildCoup.h"
#include "features/guild/windows/GuildCreate.h"
#include "features/guild/windows/GuildDissolveDialog.h"
#include "features/guild/windows/GuildGuide.h"
#include "features/guild/windows/GuildHall.h"
#include "features/guild/windows/GuildList.h"
#include "features/guild/windows/GuildSetup.h"
#include "features/guild/windows/GuildTransferDialog.h"
#include "features/guild/windows/GuildUpgrade.h"
#include "features/guild/windows/members/GuildMemberListView.h"
#include "ui/framework/UIMgr.h"

namespace kelm {

COMPONENT(UIGuild, IWin,
          FIELDS(VGuildList, VGuildCreate, VGuildHall, VGuildMemberList, VGuildCoup, VGuildUpgrade, VGuildSetup,
                 VGuildChangeBadge, VGuildDissolveDialog, VGuildTransferDialog, VGuildGuide),
          HANDLERS(CloseUI));

using EventType = GuildData::GuildUIEventType;

// The window's panels, in the order in which they are hidden and told the player's rights: what hides each, and what
// tells it the rights (the guide follows none). A new panel is a row here and its field.
struct UIGuild::Panel {
  void (*hide)(UIGuild& window);
  void (*applyRights)(UIGuild& window) = nullptr;
};

// The field's class must have both Hide and Jurisdiction. The lambdas capture nothing, so they
// convert to the plain function pointers that Panel stores, and the window comes in as an
// argument.
#define RIGHTFUL(Field) \
  {[](UIGuild& window) { window.Field->Hide(); }, [](UIGuild& window) { window.Field->Jurisdiction(); }}

const UIGuild::Panel UIGuild::kPanels[] = {
    RIGHTFUL(VGuildCreate),
    RIGHTFUL(VGuildList),
    RIGHTFUL(VGuildMemberList),
    RIGHTFUL(VGuildCoup),
    RIGHTFUL(VGuildUpgrade),
    RIGHTFUL(VGuildSetup),
    RIGHTFUL(VGuildChangeBadge),
    RIGHTFUL(VGuildHall),
    RIGHTFUL(VGuildDissolveDialog),
    RIGHTFUL(VGuildTransferDialog),
    {[](UIGuild& window) { window.VGuildGuide->Hide(); }},
};

#undef RIGHTFUL

void UIGuild::Open(const Ptr<IWinParam>& winParam) {
  // Set before any panel is shown, as panels such as GuildSetup reach their dialogs through
  // Instance.
  Instance = Ref<UIGuild>(this);
  // Clears whatever the panels last showed, so it has to come before the requested one is
  // initialised.
  HideAll();
  if (const auto param = As<WPGuild>(winParam)) {
    if (param->CurrentOpenType == WPGuild::OpenType::HALL) {
      VGuildHall->Init();
    } else if (param->CurrentOpenType == WPGuild::OpenType::GUILDLIST) {
      VGuildList->Init();
    }
  }
  // Runs after the hall or list has been started, so a waiting upgrade request opens in addition
  // to it.
  OpenQueue();
  IWin::Open(winParam);
}

void UIGuild::Close() {
  // Tested so that closing this window can't clear an Instance that already points to another one.
  if (Instance.Get() == this) Instance = nullptr;
  IWin::Close();
}

void UIGuild::Register() { Listen(enumGameEvent::UIGuildEvent, {this, &UIGuild::GuildUIEvent}); }

void UIGuild::HideAll() {
  for (const Panel& panel : kPanels) panel.hide(*this);
}

void UIGuild::OpenQueue() {
  auto& queue = GuildData::Inst().UIQueue;
  if (queue.IsEmpty()) return;
  // Takes the oldest request only; the rest stay queued for a later opening. A request of a type
  // other than UPGRADE is removed without opening anything.
  const Ptr<WPGuild> request = queue.RemoveAt(0);
  if (request && request->CurrentOpenType == WPGuild::OpenType::UPGRADE) OpenGuildUpgrade(request->UpgradeBuildingType);
}

void UIGuild::GuildUIEvent(const Any& payload) {
  // A payload of another type is ignored. The events without a case below end in the default
  // branch and change nothing.
  const auto event = As<GuildData::GuildUIEvent>(payload);
  if (!event) return;
  switch (event->EventType) {
    case EventType::OpenGuildList:
      return OpenGuildList();
    case EventType::ReFreshGuildList:
      return VGuildList->ReFresh();
    case EventType::OpenGuildHall:
      return OpenGuildHall();
    case EventType::OpenApplyList:
      return OpenGuildApplyListView();
    case EventType::ClearApplyList:
      return VGuildMemberList->ClearApplyList();
    case EventType::OpenMemberList:
      return OpenGuildMemberListView();
    case EventType::ReFreshGuildHallInfo:
      VGuildHall->InitGuildInfo();
      VGuildHall->InitGuildManage();
      return;
    case EventType::ReFreshGuildBuildingInfo: {
      VGuildHall->InitGuildInfo();
      VGuildHall->InitGuildManage();
      const auto type = As<int>(event->Data);
      // The event's data is the building type. The upgrade panel is redrawn only while visible,
      // because ReFresh would otherwise rebuild a list nobody sees; the hall is brought up to date
      // either way.
      if (type && VGuildUpgrade->GetNode()->IsActiveInHierarchy()) VGuildUpgrade->ReFresh(*type);
      return;
    }
    case EventType::ReFreshMyJurisdiction:
      return ApplyRights();
    case EventType::ReFreshMemberList:
      return VGuildMemberList->ReFreshMemberList();
    case EventType::OpenGuildCoup:
      return OpenGuildCoup();
    case EventType::ReFreshGuildCoup:
      return VGuildCoup->ReFresh();
    case EventType::QuitGuild:
      // Must come first: with steps left on the stack CloseUI would go back to a member page
      // instead of closing the window.
      GuildData::Inst().BackStack.Clear();
      return CloseUI();
    default:
      return;
  }
}

// Tells the panels again what the player's post allows, hidden ones included. The null test passes
// over the guide, whose row has no such function.
void UIGuild::ApplyRights() {
  for (const Panel& panel : kPanels) {
    if (panel.applyRights) panel.applyRights(*this);
  }
}

// The step taken off names the page to return to. MemberList means the guild list is left, and its
// Back asks for the members again; any other step leaves the member page, whose Back asks for the
// hall. An empty stack closes the window.
void UIGuild::CloseUI() {
  auto& stack = GuildData::Inst().BackStack;
  if (stack.IsEmpty()) return UIMgr::Inst().Close(WinID::Guild);
  const GuildData::GuildViewName step = stack.RemoveLast();
  if (step == GuildData::GuildViewName::MemberList) {
    VGuildList->Back();
  } else {
    VGuildMemberList->Back();
  }
}

void UIGuild::OpenGuildList() { VGuildList->Init(); }

void UIGuild::OpenGuildHall() {
  // The list is hidden first so that it doesn't stay up together with the hall.
  VGuildList->Hide();
  VGuildHall->Init();
}

void UIGuild::OpenGuildApplyListView() { VGuildMemberList->Init(GuildMemberListView::ListType::ApplyList); }

void UIGuild::OpenGuildMemberListView() {
  // While the hall is active the member page does not open, so the hall has to be hidden before
  // this event arrives. The applicants' page has no such condition.
  if (VGuildHall->IsActiveSelf()) return;
  VGuildMemberList->Init(GuildMemberListView::ListType::MemberList);
}

void UIGuild::OpenGuildCoup() { VGuildCoup->Init(); }

void UIGuild::OpenGuildUpgrade(int buildingType) {
  // Set before InitView because GuildUpgrade::InitComponent reads this static to decide which
  // building is chosen first.
  GuildUpgrade::CurrentBuildingType = buildingType;
  VGuildUpgrade->InitView();
}

void UIGuild::OpenGuildCreate() { VGuildCreate->Init(); }

void UIGuild::OpenGuildSetup() { VGuildSetup->Init(); }

void UIGuild::OpenGuildChangeBadge() { VGuildChangeBadge->Init(); }

void UIGuild::OpenGuildDissolveDialog() { VGuildDissolveDialog->InitView(); }

void UIGuild::OpenGuildTransferDialog() { VGuildTransferDialog->InitView(); }

void UIGuild::OpenGuildActivity() {
  // The guide's page is picked before its view is initialised; OpenGuildWelfare does the same with
  // the other page.
  VGuildGuide->Index = GuildGuide::GuideType::Activity;
  VGuildGuide->InitView();
}

void UIGuild::OpenGuildWelfare() {
  VGuildGuide->Index = GuildGuide::GuideType::Welfare;
  VGuildGuide->InitView();
}

}  // namespace kelm
