// Hands each tap on a link of a rich text to those who listen for that type of link.
//
// A link's parameter is "type,data". A listener gets a RichTextCallBack whose `param` is the data alone.
#pragma once

#include <string>

#include "base/Ref.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "core/events/EventBase.h"

namespace kelm {

class Node;
class RichText;

enum class enumRichTextLinkType {
  BagItem,
  EquipItem,
  PlayPosition,
  Emoji,
  TaskTracker,
  RoomInstance,
  Pet,
  Supplies,
  Team,
  Record,
  Compete,
  GuildTotem,
  NUMBER,
};

struct RichTextCallBack : Object {
  Ref<Node> parent;
  Ref<Node> trans;  // the link's own node
  std::string param;
  Ref<RichText> self;
};

class RichTextManager : public ISingleton<RichTextManager>, public IModule, public EventBase<enumRichTextLinkType> {
 public:
  bool Init() override;
  bool UnInit() override;

 private:
  void OnLinkClicked(const Any& argument);
};

}  // namespace kelm
