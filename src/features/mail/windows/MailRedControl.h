// The dot beside a mail button that shows while unread mail waits. Reading a mail does not clear it: it is worked out
// again when it is shown and when new mail arrives.
#pragma once

#include "base/Any.h"
#include "engine/scene/Component.h"

namespace kelm {

class MailRedControl : public Component {
 public:
  void UpdateRedShow(const Any& retn);
  void RedShow(const Any& param);

  Ref<Node> redObject;

 private:
  void OnShown() override;
};

}  // namespace kelm
