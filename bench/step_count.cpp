// Counts the instructions a program runs on this processor between two marks, by stepping each of
// its threads one instruction at a time under ptrace (Linux, x86-64). The program marks the start
// and the end of what is counted by raising SIGUSR1, which it ignores when it runs alone (a
// traced program still reports an ignored signal to its tracer). Slow, some tens of thousands of
// instructions a second here, but it counts whatever the processor runs, AVX-512 included, which
// valgrind 3.19 cannot: bench/callgrind_counts.sh uses it for the key search's AVX-512 kernels.
//
//   step_count PROGRAM [ARGUMENT...]    runs PROGRAM, then prints the instructions it ran between
//                                       its two marks
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: step_count PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  const pid_t child = fork();
  if (child == 0) {
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execvp(argv[1], argv + 1);
    std::perror("step_count: exec");
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);  // stopped at the exec
  ptrace(PTRACE_SETOPTIONS, child, nullptr,
         reinterpret_cast<void*>(PTRACE_O_TRACECLONE | PTRACE_O_EXITKILL));
  ptrace(PTRACE_CONT, child, nullptr, nullptr);
  bool stepping = false;
  int marks = 0;
  std::uint64_t steps = 0;
  int exitCode = 1;
  for (;;) {
    const pid_t thread = waitpid(-1, &status, __WALL);
    if (thread < 0) break;
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      if (thread == child) exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      continue;
    }
    int signal = WSTOPSIG(status);
    if (signal == SIGUSR1) {
      stepping = !stepping;
      ++marks;
      signal = 0;
    } else if (signal == SIGTRAP) {
      if (stepping && status >> 16 == 0) ++steps;
      signal = 0;  // a step or a new thread: nothing for the program
    } else if (signal == SIGSTOP) {
      signal = 0;  // a new thread's first stop
    }
    ptrace(stepping ? PTRACE_SINGLESTEP : PTRACE_CONT, thread, nullptr,
           reinterpret_cast<void*>(std::intptr_t{signal}));
  }
  if (marks != 2) {
    std::fprintf(stderr, "step_count: the program marked %d times, not twice\n", marks);
    return 1;
  }
  std::printf("%llu\n", static_cast<unsigned long long>(steps));
  return exitCode;
}
