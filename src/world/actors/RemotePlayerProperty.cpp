/*
 * Binds the birth row after each completed batch and keeps the title as the guild's name.
 */
#include "world/actors/RemotePlayerProperty.h"

namespace kelm {

void RemotePlayerProperty::SetAttrComplete() {
  Property::SetAttrComplete();
  BindBornRow("RemotePlayerProperty");
}

void RemotePlayerProperty::ExecTitleName(const std::string& title) { unionName = title; }

}  // namespace kelm
