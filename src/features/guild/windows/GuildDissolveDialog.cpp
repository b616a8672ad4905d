/*
 * Puts a typed phrase between the player and the request that dissolves the guild. The name
 * label's own text is kept as a format and filled with the guild's name and id. A change in the
 * input field is compared with the phrase and turns the confirm button on or off, and the confirm
 * handler compares once more before it sends the request.
 */
#include "features/guild/windows/GuildDissolveDialog.h"

#include "base/Format.h"
#include "config/lookups/Texts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/controls/Button.h"
#include "engine/toolkit/controls/TextInput.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/guild/GuildData.h"
#include "protocol/Guild.h"
#include "ui/widgets/UIUtility.h"
#include "ui/widgets/sp2dUILabel.h"

namespace kelm {

COMPONENT(GuildDissolveDialog, SBasePanel, FIELDS(LName, IConfirm, BConfirm), HANDLERS(ConfirmEvent));

namespace {
constexpr int kMsgDissolvePhrase = 100386;
}

std::string GuildDissolveDialog::Phrase() { return Utility::getMsgContentFromId(kMsgDissolvePhrase); }

void GuildDissolveDialog::Initialize() {
  // Must be read before InitComponent fills the label, or the format's placeholders would be lost.
  StrName = LName->GetText();
  IConfirm->changed += {this, &GuildDissolveDialog::OnTextChange};
}

void GuildDissolveDialog::InitComponent() {
  const auto hall = GuildData::Inst().UnionHallData();
  const ProtoBuf::UnionProto info = hall && hall->has_info() ? hall->info() : ProtoBuf::UnionProto();
  LName->SetText(Format(StrName, info.name(), info.union_id()));
}

void GuildDissolveDialog::LateShow() {
  // A phrase typed at an earlier showing does not carry over: the field starts empty and the
  // button dead.
  IConfirm->SetText("");
  SetConfirmable(false);
}

void GuildDissolveDialog::OnTextChange(const Ref<TextInput>& input) { SetConfirmable(input->GetText() == Phrase()); }

void GuildDissolveDialog::SetConfirmable(bool confirmable) {
  UIUtility::SetSpriteGray(BConfirm->GetNode()->GetComponent<Sprite>(), !confirmable);
  BConfirm->SetClickable(confirmable);
}

void GuildDissolveDialog::ConfirmEvent() {
  if (IConfirm->GetText() == Phrase()) GuildData::Inst().UnionDismissReq();
}

void GuildDissolveDialog::Jurisdiction() {}

}  // namespace kelm
