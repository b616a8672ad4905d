/*
 * Fills a short list of recommended players and sends name searches and friend requests to the
 * social manager. Being shown builds the list in two steps: SetData copies recommendations from
 * the manager's library into datalists, then ShowData strikes out players already asked and binds
 * the rest to the container. Later notices from the manager repeat both steps or only the second,
 * so requests go out here and the list changes when a notice comes back.
 */
#include "features/social/friends/AddFriendUI.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/TextInput.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialMgr.h"
#include "features/social/cells/SocialItemData.h"
#include "ui/framework/AlertMgr.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/ListItemContainer.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {
namespace {

constexpr int kMsgNoName = 100191;
constexpr int kMsgOwnName = 100456;

SocialMgr& Social() { return SocialMgr::Inst(); }

}  // namespace

COMPONENT(AddFriendUI, Component, FIELDS(container, input), HANDLERS(Search, Change, AddFriend, ClearInput, Close));

void AddFriendUI::OnShown() {
  SetData();
  ShowData();
  WhileShown::Of(this).Listen(enumGameEvent::UI_SocialDataRefresh_Event, {this, &AddFriendUI::RefreshData});
}

void AddFriendUI::AddData() {
  const auto recommended = Social().SystemLibrary();
  recommended->SortOrder();
  for (const auto& entry : recommended->mList) {
    // The cap counts entries before the asked ones are struck out, so with five taken and two of
    // them asked, three cells remain.
    if (datalists.Count() >= kShown) break;
    datalists.Add(entry);
  }
}

void AddFriendUI::SetData() {
  datalists.Clear();
  AddData();
}

void AddFriendUI::ShowData() {
  for (const auto& asked : Social().HasAddLibrary()->mList) {
    const int index =
        datalists.FindIndex([&](const Ptr<SocialItem>& entry) { return entry->actorID == asked->actorID; });
    if (index >= 0) datalists.RemoveAt(index);
  }
  container->BindData(datalists);
  container->Show();
}

void AddFriendUI::RefreshData(const Any& change) {
  const auto notice = As<SocialMgr::SocialRetnObj>(change);
  if (!notice) return;
  switch (notice->type) {
    // This notice rebuilds the list from the library; the two below only need the asked player
    // struck from what is there, so the freed place is not filled again.
    case SocialMgr::SocialRetnType::AddFriendList:
      SetData();
      ShowData();
      break;
    case SocialMgr::SocialRetnType::AddFriend:
    case SocialMgr::SocialRetnType::ApplyAddFriend:
      ShowData();
      break;
    default:
      break;
  }
}

void AddFriendUI::Search() {
  const std::string text = input->GetText();
  if (text.empty()) return AlertMgr::Inst().ShowMsg(kMsgNoName);
  const auto self = GameData::playerProperty();
  if (self && text == self->name) return AlertMgr::Inst().ShowMsg(kMsgOwnName);
  Social().SearchUserRequest(text, 0);
}

void AddFriendUI::Change() { Social().RefreshListRequest(true); }

void AddFriendUI::AddFriend(const Ref<Node>& button) {
  const auto cell = button ? button->GetComponentInParent<SocialItemData>() : nullptr;
  const auto entry = cell ? cell->Entry() : nullptr;
  if (!entry) return;
  entry->apply = true;
  Social().ApplyRelationRequest(entry->actorID, SocialGroupType::Friend, "");
  Social().HasAddFriend(entry);
}

void AddFriendUI::ClearInput() { input->SetText(""); }

void AddFriendUI::Close() { GetNode()->Destroy(); }

}  // namespace kelm
