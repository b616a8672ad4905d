// The guide's side of the sandbox: the role's finished guide groups are kept in its `info`, and the functions whose
// row asks only for a level are unlocked as the role reaches it, at entry or on the way up.
#pragma once

namespace kelm {

class SandboxServer;

namespace SandboxGuides {

void OpenAtItsLevel(SandboxServer& server);

}  // namespace SandboxGuides

}  // namespace kelm
