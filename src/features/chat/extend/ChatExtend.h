// The input extensions of a chat input: emoji, the player's items and equipment, the last inputs and the player's
// position. A picker only raises an ExtendInput refresh; the open input makes text and a link of it.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class ChatBagDataBind;
class ChatPositionExtend;
class ChatRecordInfo;
class EmojiDataBind;

namespace ChatExtendNotice {
// The ExtendInput refresh, with the link kind first and the picker's values after it.
void Raise(List<Any> payload);
}  // namespace ChatExtendNotice

class ChatExtend : public Component {
 public:
  void EmojiButtonClick();
  void RecordButtonClick();
  void ObjectsButtonClick();
  void PositionButtonClick();
  void SpriteButtonClick();
  // With the closing animation.
  void Close();

 private:
  void OnCreated() override;
  void ShowPanel(const Ref<Node>& panel);
  void Hide();

  Ref<EmojiDataBind> emoji;
  Ref<ChatRecordInfo> record;
  Ref<ChatBagDataBind> objects;
  Ref<ChatPositionExtend> position;
  Ref<Node> current;
};

}  // namespace kelm
