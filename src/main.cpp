// The client's program. KeepFewAllocatorHeaps comes before anything that allocates.
#include "app/ClientProgram.h"
#include "base/Allocator.h"

int main(int argc, char** argv) {
  kelm::KeepFewAllocatorHeaps();
  return kelm::ClientProgram::Main(argc, argv);
}
