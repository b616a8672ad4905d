// The life skills' side of the sandbox: each role's gathering and making levels with their proficiency, the learned
// formulas, the gathering mastery and the guild practice it has trained, kept across restarts. Every role starts at
// level 1 of each skill. A gathering gives the collect row's item and a point of proficiency, a making two.
#pragma once

namespace kelm {

class SandboxServer;

namespace SandboxLifeSkills {

// After a gathering of that type finishes: the proficiency and level notice, and the gathered item.
void Gathered(SandboxServer& server, int collectRow);

}  // namespace SandboxLifeSkills

}  // namespace kelm
