// What the chat window's message panel and the friend chat share: the list of lines, which holds still and counts
// what arrives while the player has scrolled away from its end; the input and the message being written, which both
// panels share through the chat manager; turning the input extensions' picks into text and links; and keeping the
// panel above the soft keyboard.
#pragma once

#include <cstdint>

#include "base/Math.h"
#include "engine/scene/Component.h"

namespace kelm {

class BagItem;
class ChatItem;
class ChatItemData;
class ChatLibrary;
class KeyboardToMove;
class ScrollArea;
class TableItemContainer;
class TextInput;
class sp2dUIGridView;
class sp2dUIGridViewCell;
class sp2dUILabel;

class BindBaseData : public Component {
 public:
  // In units of UIUtility::GetCharNum.
  static constexpr int kMaxInput = 100;

  BindBaseData();
  ~BindBaseData() override;

  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void AddEvent() {}
  virtual void RemoveEvent() {}
  // The base step of a send: filters the input and takes it into the message. False when it was refused for its
  // length, so that the caller sends nothing.
  virtual bool SendItemClick();
  virtual void RefreshData(const Any& /*obj*/) {}

  // The message being written, made on first use.
  Ptr<ChatItem> chatItem();
  void set_chatItem(const Ptr<ChatItem>& item) { pchatItem = item; }

  void TextInput(const Ref<kelm::TextInput>& field);
  void TextCut(const Ref<kelm::TextInput>& field);
  // True, with the message shown, when the input and `added` together are too long.
  bool VerifyTextInput(const std::string& added);
  // A hook that may refuse item and equipment links.
  virtual bool VerifyInputChanged() { return true; }
  // Whether what is being written is the chat manager's draft, which the chat window's channels take up. A whisper
  // to one person keeps its own, so that it never waits in a channel's input, ready to go to everybody.
  virtual bool SharesTheChatDraft() const { return true; }
  // Applies an extension's pick (ChatMgr::ChatRefreshObj of type ExtendInput).
  void InputChanged(const Any& notice);
  void SetChatData(const Ptr<ChatLibrary>& library);
  bool IsScrolledDown() const;
  bool IsUnFilled() const;
  Vec2 TableItemSize(Ref<TableItemContainer> table, int index);
  void TableTouchEnd(Ref<sp2dUIGridView> view, Ref<sp2dUIGridViewCell> cell);
  void RecountLockNum(Ref<ScrollArea> view);
  void RefreshLockNum();
  void ResetLockNum();
  void OnLockObjPressDown();
  void CopyToChatText(const std::string& text);
  void TopClick(const Ref<Node>& control);
  Vec2 GetAreaSize(const Ref<Node>& node) const;
  // A short description of an item: its id, or for equipment ten fields.
  static std::string EquipItemToString(const Ptr<BagItem>& item);
  void InitMove();

  List<Ptr<ChatItem>> dataLists;
  int lockNum = 0;
  uint64_t actorID = 0;  // the other player of a friend chat
  bool isScrollEnd = true;
  float leftHeightOffset = 65;
  float rightHeightOffset = 55;

 protected:
  void OnCreated() override;
  void OnShown() override;
  void OnHidden() override;

  Ref<TableItemContainer> tableItemContainer;
  Ref<Node> lockObj;
  Ref<sp2dUILabel> countLabel;
  Ref<kelm::TextInput> input;
  Ref<ChatItemData> prefSizeText;

 private:
  void AddLink(const List<Any>& payload, bool equipment);
  void BindList(const Ptr<ChatLibrary>& library, bool toEnd);

  Ptr<KeyboardToMove> move;
  Ptr<ChatItem> pchatItem;
  Vec3 moveInitPos{0};
  bool isInit = false;
};

}  // namespace kelm
