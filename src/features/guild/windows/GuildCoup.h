// The guild window's panel of the leader coup: a start view while none runs, and a follow view with its starter,
// the answers so far and needed, the time left and, for a member who may still answer, the answer button.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace kelm {

class Button;
class sp2dUILabel;

class GuildCoup : public Component {
 public:
  // The server time at which the coup's seconds left arrived.
  static inline uint32_t InitTime = 0;
  // The player's position towards the coup, as the server gives it.
  static constexpr int kMayStart = 4;
  static constexpr int kMayAnswer = 2;

  void Init();
  void ReFresh();
  void ShowBegin();
  void ShowFollow();
  void CountDownTime();
  void BeginCoup();
  void FollowCoup();
  void Show();
  void Hide();
  void Jurisdiction();

  Ref<Node> VBegin;
  Ref<Node> VFollow;
  Ref<Button> BFollow;
  Ref<sp2dUILabel> LDes2;
  Ref<sp2dUILabel> LBeginName;
  Ref<sp2dUILabel> LFollowNum;
  Ref<sp2dUILabel> LLeftTime;

 protected:
  void OnShown() override;

 private:
  bool Initialized = false;
  // The three labels' own texts, which are their formats.
  std::string StrDes;
  std::string StrFollowNum;
  std::string StrLeftTime;
};

}  // namespace kelm
