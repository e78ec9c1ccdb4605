// Faults of the kernel at a chosen step, for a test's child process: the nth opening of a file fails, or the
// nth write to it, or the process is killed just before the nth rename onto it. A thread of the process hears
// each such call before the kernel makes it, counts those that touch the file, and answers the chosen one.
#pragma once

#include <string>

namespace faults {

enum class Step {
  Read,    // opening the file to read it
  Write,   // writing to its draft, `file` + ".tmp"
  Rename,  // renaming a draft onto it
};

// Answers a step with death rather than an error.
constexpr int kKill = -1;

// From now on the `nth` step of that kind, counted from 1, is answered with `answer`: an `errno`, or kKill.
// Every other call goes ahead. It lasts until the process ends.
void injectAt(Step step, const std::string& file, int nth, int answer);
// Whether the chosen step came, and was answered.
bool injected();

}  // namespace faults
