// The resident size of this process, for the long sweeps that watch their memory over a run.
#pragma once

namespace kelm {

double ResidentMegabytes();

}  // namespace kelm
