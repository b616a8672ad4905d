// The guild window's panel of the join conditions: the lowest level an applicant must have and whether a join waits
// for an officer. Closing it saves. For a post that may give the guild away it also leads to the transfer and
// dissolution dialogs.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class Button;
class sp2dUILabel;

class GuildSetup : public Component {
 public:
  enum class JoinCondition { NOCHECK = 0, CHECK = 1 };
  // The join types on the wire.
  static constexpr int kJoinAtOnce = 1;
  static constexpr int kJoinWithApproval = 2;
  static constexpr int kLevelStep = 5;

  // Fills the panel from the hall's guild record.
  void Init();
  void Jurisdiction();
  void Show();
  void Hide();
  void InitJoinCondition();

  void CloseEvent();
  void TransferGuildEvent();
  void DissolveGuildEvent();
  void ReduceEvent();
  void AddEvent();
  void NoCheckEvent();
  void CheckEvent();
  void SaveEvent();

  Ref<sp2dUILabel> LLevelLimit;
  Ref<Node> IMGNoCheckHook;
  Ref<Node> IMGCheckHook;
  Ref<Button> BSave;
  Ref<Node> POtherSet;

  int JoinLevel = 10;
  JoinCondition CurrentJoinCondition = JoinCondition::NOCHECK;

 private:
  // The highest level limit, from the constant table.
  int MaxJoinLevel() const;
};

}  // namespace kelm
