// The guide's side of the sandbox: the role's finished guide groups are kept in its `info`, and the functions whose
// row asks only for a level are unlocked as the role reaches it, at entry or on the way up. A new role of the sandbox
// program carries the wayfarer's letter, which its guide asks for; roles of the tests carry none unless asked.
#pragma once

namespace kelm {

class SandboxServer;

// In `server.State<T>()`.
struct SandboxGuideSetting {
  bool newRolesAreGuided = false;
};

namespace SandboxGuides {

void OpenAtItsLevel(SandboxServer& server);

}  // namespace SandboxGuides

}  // namespace kelm
