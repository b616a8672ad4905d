// The panel over the member page for one other member: look, chat and befriend always; appoint or relieve, and
// expel, as the rights of the player's post allow for that member's post. Its sub-menu lists the posts the member
// can be given with their free places, and the relief.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "features/guild/GuildData.h"
#include "protocol/Forward.h"

namespace kelm {

class Button;
class Sprite;
class sp2dUILabel;
enum class AlertReturnType;

class GMLPManagementOpPanel : public Component {
 public:
  // Backgrounds' sizes, in the template's units.
  static constexpr float kMainWidth = 180;
  static constexpr float kSubWidth = 260;

  void Init(const ProtoBuf::UnionMemInfoProto& member);
  void Jurisdiction();
  void ReFresh();
  void Show();
  void Hide();

  void OpPresident();
  void OpVicePresident();
  void OpElders();
  void OpElite();
  void OpMember();
  void SetMainOp(GuildData::Jurisdiction appoint, GuildData::Jurisdiction expel);
  void SetSubOp();
  void InitPostNum();
  void InitVicePost(int free);
  void InitElderPost(int free);
  void InitElitePost(int free);

  void LookEvent();
  void MessageEvent();
  void FriendEvent();
  void AppointDismissEvent();
  void KickoutEvent();
  void KickoutAnswer(AlertReturnType answer);
  void ViceEvent();
  void ElderEvent();
  void EliteEvent();
  void DismissEvent();
  void AppointReq(GuildData::GuildPost post);

  // The member acted on, as the stored member list now holds it.
  Ptr<ProtoBuf::UnionMemInfoProto> Member() const;

  Ref<Button> BLook;
  Ref<Button> BMessage;
  Ref<Button> BFriend;
  Ref<Node> BFriendUnavailable;
  Ref<Button> BAppointDismiss;
  Ref<Button> BKickout;
  Ref<Node> GSubPanel;
  Ref<Button> BVice;
  Ref<Button> BElder;
  Ref<Button> BElite;
  Ref<Button> BDismiss;
  Ref<Node> BViceUnavailable;
  Ref<Node> BElderUnavailable;
  Ref<Node> BEliteUnavailable;
  Ref<sp2dUILabel> LViceNum;
  Ref<sp2dUILabel> LElderNum;
  Ref<sp2dUILabel> LEliteNum;
  Ref<Sprite> mainSlicedSprite;
  Ref<Sprite> subSlicedSprite;

 private:
  void InitPost(const Ref<Button>& button, const Ref<Node>& unavailable, const Ref<sp2dUILabel>& label, int free);

  Ptr<ProtoBuf::UnionMemInfoProto> MemInfo;  // nothing until a member is touched
};

}  // namespace kelm
