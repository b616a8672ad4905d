// One candidate of the vote window: portrait, level, name, declaration, the promised reward, the votes, and the vote
// button or the mark of the player's own vote.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class CampVoteItem;
class RichText;
class Sprite;
class sp2dUILabel;

class CampVoteItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void VoteButton();

 private:
  Ref<Sprite> head;
  Ref<sp2dUILabel> level;
  Ref<sp2dUILabel> name;
  Ref<sp2dUILabel> content;
  Ref<RichText> desc;
  Ref<sp2dUILabel> tickets;
  Ref<Button> voteButton;
  Ref<Node> hasVote;
  Ref<sp2dUILabel> consume;
  Ptr<CampVoteItem> candidate;
};

}  // namespace kelm
