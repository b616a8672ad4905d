// The lost city's score board (72): the guild of each side with its leader, level, members, power and score, and the
// players of each side in the server's order. It shows the last board that came and does not refresh while open.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class GuildBadge;
class ListItemContainer;
class sp2dUILabel;

class UIGuildBattleRank : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;

  void InitView();
  void CloseUI();
  void ShowTip();
  void HideTip();

  Ref<Node> PTip;
  Ref<sp2dUILabel> LScoreL;
  Ref<sp2dUILabel> LScoreR;
  Ref<sp2dUILabel> LGuildNameL;
  Ref<sp2dUILabel> LGuildNameR;
  Ref<sp2dUILabel> LMasterNameL;
  Ref<sp2dUILabel> LMasterNameR;
  Ref<sp2dUILabel> LGuildLevelL;
  Ref<sp2dUILabel> LGuildLevelR;
  Ref<sp2dUILabel> LGuildMemberNumL;
  Ref<sp2dUILabel> LGuildMemberNumR;
  Ref<sp2dUILabel> LGuildPowerL;
  Ref<sp2dUILabel> LGuildPowerR;
  Ref<GuildBadge> GuildBadgeL;
  Ref<GuildBadge> GuildBadgeR;
  Ref<ListItemContainer> LiL;
  Ref<ListItemContainer> LiR;
};

}  // namespace kelm
