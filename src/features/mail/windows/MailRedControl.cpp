/*
 * Shows or hides an unread-mail dot by asking the manager, once on showing and again on refresh
 * events for new or cleared mail.
 */
#include "features/mail/windows/MailRedControl.h"

#include "engine/scene/Registration.h"
#include "features/mail/MailMgr.h"
#include "ui/framework/WhileShown.h"

namespace kelm {

using Retn = MailMgr::MailRetnType;

COMPONENT(MailRedControl, Component, FIELDS(redObject));

void MailRedControl::OnShown() {
  Component::OnShown();
  // Without a dot nothing is listened to, so RedShow is not reached with a null redObject.
  if (!redObject) return;
  RedShow({});
  WhileShown::Of(this).Listen(enumGameEvent::UI_MailRefresh_Event, {this, &MailRedControl::UpdateRedShow});
}

void MailRedControl::UpdateRedShow(const Any& retn) {
  const Ptr<MailMgr::MailRetnObj> change = As<MailMgr::MailRetnObj>(retn);
  if (!change || (change->type != Retn::Notify && change->type != Retn::Clear)) return;
  RedShow(retn);
}

void MailRedControl::RedShow(const Any&) { redObject->SetActive(MailMgr::Inst().MailRedShow()); }

}  // namespace kelm
