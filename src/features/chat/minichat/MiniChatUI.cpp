/*
 * Rebuilds the strip's rows from the merged chat library when it is shown and again on each chat
 * notice of type Refresh. A rebuild picks the lines, sets the direction the view grows in to match
 * their order, and then binds the list to the table. The list order and the view's two direction
 * flags belong together and must be changed together.
 */
#include "features/chat/minichat/MiniChatUI.h"

#include "core/Log.h"
#include "core/events/GameEvent.h"
#include "engine/scene/Registration.h"
#include "features/chat/ChatItem.h"
#include "features/chat/ChatLibrary.h"
#include "features/chat/ChatMgr.h"
#include "login/sdk/VorskSDKManager.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIStack.h"
#include "ui/framework/WhileShown.h"
#include "ui/widgets/lists/TableItemContainer.h"

namespace kelm {

COMPONENT(MiniChatUI, Component, FIELDS(tableItemContainer), HANDLERS(OpenChatWindow, ChangeChannel));

void MiniChatUI::OnShown() {
  WhileShown::Of(this).Listen(enumGameEvent::UI_ChatRefresh, {this, &MiniChatUI::ChatDataChange});
  BindData();
}

void MiniChatUI::ChatDataChange(const Any& notice) {
  const auto refresh = As<ChatMgr::ChatRefreshObj>(notice);
  // Notices of another type, or with another payload, do not rebuild the rows.
  if (refresh && refresh->type == ChatMgr::ChatRefreshType::Refresh) BindData();
}

void MiniChatUI::BindData() {
  const Ptr<ChatLibrary> merged = ChatMgr::Inst().MergeLibrary();
  dataLists.Clear();
  const int count = merged->GetItemCount();
  const Ref<sp2dUIGridView> view = tableItemContainer->gridView();
  // With 10 lines the loop adds indexes 9, 8, 7 and 6, newest first, so the view is reversed and
  // its scroll value put back to 0. With fewer than four lines the list keeps the library's order
  // and the view scrolls to its end instead.
  if (count >= kRows) {
    // The newest at the bottom, growing upwards.
    for (int i = count - 1; i >= count - kRows; --i) dataLists.Add(merged->GetItemAtIndex(i));
    if (view->Value() != 0) view->SetValue(0);
    view->isYRevertPos = true;
    tableItemContainer->isScrollToEnd = false;
  } else {
    dataLists = merged->mList;
    view->isYRevertPos = false;
    tableItemContainer->isScrollToEnd = true;
  }
  // An empty list resets the table and skips the binding below.
  if (dataLists.IsEmpty()) return tableItemContainer->Reset();
  tableItemContainer->tableItemSizeDelegate = {this, &MiniChatUI::TableItemSize};
  tableItemContainer->BindData(dataLists);
  tableItemContainer->Show();
  view->UpdateContentLength();
}

Vec2 MiniChatUI::TableItemSize(Ref<TableItemContainer>, int) {
  // Every row gets the same size here, whatever its table and index.
  return dataLists.IsEmpty() ? Vec2(0, 0) : GetChatTextArea();
}

void MiniChatUI::OpenChatWindow() {
  // A tap while the chat is on top returns before the tracking call, so only taps that open the
  // window are counted.
  if (UIStack::Inst().TopUIState() == UIMgr::getUIState(WinID::Chat)) {
    Log::Info("The chat is open already");
    return;
  }
  UIMgr::Inst().Open(WinID::Chat, New<IWinParam>());
  VorskSDKManager::Inst().track().NormalTrack("ChatClick");
}

std::string MiniChatUI::ClearContent(const std::string& text) { return ChatItem::ClearMarkup(text); }

}  // namespace kelm
