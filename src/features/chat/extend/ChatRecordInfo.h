// The last inputs, newest at the top, each cut to the width of its line; a tap puts one back into the input.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class sp2dUILabel;

class ChatRecordInfo : public Component {
 public:
  static constexpr int kEntries = 8;

  void OnRecordClick(const Ref<Node>& control);
  // The text as it fits `maxWidth` of the label's font, with "..." where it was cut.
  static std::string Shorten(const sp2dUILabel& label, const std::string& text, int maxWidth);

  int MaxLenth = 590;

 private:
  void OnCreated() override;
  void OnShown() override;

  List<Ref<Node>> records;
  List<Ref<sp2dUILabel>> recordLabel;
};

}  // namespace kelm
