// Namespaces of a test's own, for what it must not do to the machine: a network, mounts, folders.
#pragma once

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

namespace kelm {

// Where the machine gives no namespace of one's own, or a step of setting one up fails.
constexpr int kCannotIsolate = 2;

// Runs `body` in a child process with namespaces of its own (`kinds`, in a user namespace of its own whose
// administrator it is) and gives what it returns: 0 when every check held, `kCannotIsolate`, or the number of the
// check that failed (-1 if the child did not end by itself).
inline int InNamespacesOfItsOwn(int kinds, const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (unshare(CLONE_NEWUSER | kinds) != 0) _exit(kCannotIsolate);
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << user << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << group << " 1";
    _exit(body());
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace kelm
