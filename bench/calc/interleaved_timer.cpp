// interleaved_timer ROUNDS -- COMMAND... [-- COMMAND...]: runs the commands one after another,
// ROUNDS times over, so that a load on the machine that comes and goes falls on all of them
// alike; each runs with standard input and output on /dev/null. Prints, one line for each
// command in its order, the median, the fastest and the slowest of its wall-clock times in
// seconds, then the median, the least and the greatest of its time over the first command's
// time of the same round. The commands of one round run close together in time, so those ratios
// keep still where the machine as a whole goes faster or slower for a while (a virtual machine
// may, for minutes at a time), which moves the medians of the commands apart.
// Built and run by run_script_bench.sh.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  const int rounds = std::atoi(argv[1]);
  std::vector<std::vector<char*>> commands;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) {
      commands.emplace_back();
    } else if (!commands.empty()) {
      commands.back().push_back(argv[i]);
    }
  }
  for (auto& command : commands) command.push_back(nullptr);
  std::vector<std::vector<double>> times(commands.size());
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t c = 0; c < commands.size(); ++c) {
      const auto start = std::chrono::steady_clock::now();
      pid_t pid;
      if (posix_spawnp(&pid, commands[c][0], &actions, nullptr, commands[c].data(), environ) != 0) {
        std::perror(commands[c][0]);
        return 1;
      }
      int status;
      waitpid(pid, &status, 0);
      times[c].push_back(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
  }
  for (const auto& t : times) {
    std::vector<double> ratios;
    for (std::size_t round = 0; round < t.size(); ++round)
      ratios.push_back(t[round] / times[0][round]);
    std::sort(ratios.begin(), ratios.end());
    std::vector<double> sorted = t;
    std::sort(sorted.begin(), sorted.end());
    std::printf("%.6f %.6f %.6f %.4f %.4f %.4f\n", sorted[sorted.size() / 2], sorted[0],
                sorted.back(), ratios[ratios.size() / 2], ratios[0], ratios.back());
  }
  return 0;
}
