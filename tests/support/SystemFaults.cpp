/*
 * Puts a seccomp filter on the process that hands a few file calls to a listener thread, while the
 * calling thread waits in the kernel. The injecting function starts that thread, installs the
 * filter and passes the listener's descriptor over through an atomic. The thread then loops until
 * the process ends, letting calls continue except for the chosen one.
 */
#include "tests/support/SystemFaults.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <thread>

namespace faults {
namespace {

struct Plan {
  Step step;
  std::string file;
  std::string draft;
  int nth;
  int answer;
  int seen = 0;
};

// Set before the answer is sent, so it is already true when the failed call returns to its caller.
std::atomic<bool> answered{false};

// A path matches by its ending: "save.json" fits "/tmp/a/save.json", but also
// "/tmp/a/oldsave.json".
bool endsWith(const char* text, std::string_view end) {
  return text && std::string_view(text).ends_with(end);
}

// The calls of this process go through here only, so their pointers can be read as they are.
bool touches(const Plan& plan, const seccomp_data& call) {
  const auto text = [&](int argument) { return reinterpret_cast<const char*>(call.args[argument]); };
  switch (call.nr) {
    case SYS_openat:
      // The mask leaves the access mode alone, so flags such as O_CLOEXEC make no difference, and
      // opening the file for writing does not count.
      return plan.step == Step::Read && (call.args[2] & O_ACCMODE) == O_RDONLY &&
             endsWith(text(1), plan.file);
    case SYS_write: {
      if (plan.step != Step::Write) return false;
      // Nothing here may allocate: the call that waits for the answer may hold the allocator's lock.
      std::array<char, 64> link{};
      // A write carries a descriptor and no path, so the path is read from the descriptor's link.
      // `readlink` adds no closing zero; the zeroed last byte of `target` serves as one.
      std::snprintf(link.data(), link.size(), "/proc/self/fd/%llu",
                    static_cast<unsigned long long>(call.args[0]));
      std::array<char, 4096> target{};
      return ::readlink(link.data(), target.data(), target.size() - 1) > 0 &&
             endsWith(target.data(), plan.draft);
    }
#ifdef SYS_rename
    case SYS_rename:
      return plan.step == Step::Rename && endsWith(text(1), plan.file);
#endif
    case SYS_renameat:
    case SYS_renameat2:
      // Argument 3 is the new path here, as argument 1 is for the plain rename.
      return plan.step == Step::Rename && endsWith(text(3), plan.file);
    default:
      return false;
  }
}

void answerCalls(Plan plan, const std::atomic<int>* listener) {
  int fd = -1;
  while ((fd = listener->load()) < 0) std::this_thread::yield();
  for (;;) {
    // Zeroed anew for each call, as the kernel requires of this struct.
    seccomp_notif call{};
    if (::ioctl(fd, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) continue;
    seccomp_notif_resp answer{.id = call.id, .val = 0, .error = 0, .flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE};
    // The count rises for matching calls alone. With `nth` 2 the first goes ahead, the second is
    // answered, and the third goes ahead again.
    if (touches(plan, call.data) && ++plan.seen == plan.nth) {
      if (plan.answer == kKill) ::kill(::getpid(), SIGKILL);
      // The kernel refuses an error together with the continue flag, so the flag must be cleared.
      answer.flags = 0;
      answer.error = -plan.answer;
      answered = true;
    }
    ::ioctl(fd, SECCOMP_IOCTL_NOTIF_SEND, &answer);
  }
}

int listenToCalls() {
  constexpr std::array kCalls = {
#ifdef SYS_rename
      SYS_rename,
#endif
      SYS_renameat, SYS_renameat2, SYS_openat, SYS_write};
  std::array<sock_filter, kCalls.size() + 3> steps{};
  std::size_t at = 0;
  steps[at++] = BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr));
  for (std::size_t index = 0; index < kCalls.size(); ++index) {
    // Each jumps to the last step, which hands the call to the listener.
    const auto toListener = static_cast<unsigned char>(kCalls.size() - index);
    // A jump counts from the step after it. With five calls the first test is step 1 and jumps 5
    // from step 2, to step 7, the last; a call that matches none falls through to the allowing
    // step 6.
    steps[at++] = BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(kCalls[index]), toListener, 0);
  }
  steps[at++] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
  steps[at++] = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF);
  const sock_fprog program{static_cast<unsigned short>(at), steps.data()};
  ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
  return static_cast<int>(
      ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
}

}  // namespace

void injectAt(Step step, const std::string& file, int nth, int answer) {
  // Static, because the detached thread keeps its address after this function returns.
  static std::atomic<int> listener{-1};
  // The thread starts before the filter, which holds only for this thread and those that it starts later.
  std::thread(answerCalls, Plan{step, file, file + ".tmp", nth, answer}, &listener).detach();
  listener = listenToCalls();
  // Without a listener no fault would ever come, and the test would prove nothing.
  if (listener < 0) std::abort();
}

bool injected() {
  return answered;
}

}  // namespace faults
