// Starts the floor program and the game's start-up probe in turn, RUNS times each, and prints
// the median time from just before each start to its first painted frame, the median peak
// memory, and the game's ratios to the floor.
// Usage: zunoria_startup_runner RUNS FLOOR_PROGRAM PROBE_PROGRAM SETTINGS_FILE
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  double milliseconds = 0;
  long peakKilobytes = 0;
  double cpuMilliseconds = 0;  // user and system time of the whole run
};

long long NowNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Runs the program once; exits the runner with a message when it does not report a frame.
Run Start(const std::vector<std::string>& command) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    std::perror("pipe");
    std::exit(1);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  pid_t pid = 0;
  const long long started = NowNanoseconds();
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::perror(argv[0]);
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);

  std::string output;
  char buffer[256];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);

  const std::string key = "first_frame_ns=";
  const std::size_t at = output.find(key);
  if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s reported no first frame (status %d): %s\n", argv[0], status,
                 output.c_str());
    std::exit(1);
  }
  const long long frame = std::stoll(output.substr(at + key.size()));
  // ru_maxrss is the process's peak resident set (VmHWM) in kilobytes.
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return {static_cast<double>(frame - started) / 1e6, usage.ru_maxrss,
          ms(usage.ru_utime) + ms(usage.ru_stime)};
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 5 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: %s RUNS FLOOR_PROGRAM PROBE_PROGRAM SETTINGS_FILE\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::vector<std::string> floor{argv[2]};
  const std::vector<std::string> game{argv[3], argv[4]};

  // One start of each first, not counted, so both find the libraries and fonts in the page
  // cache and neither pays for the first reading from disk.
  Start(floor);
  Start(game);

  std::vector<double> floorTimes, gameTimes;
  std::vector<long> floorPeaks, gamePeaks;
  std::vector<double> floorCpu, gameCpu;
  for (int i = 0; i < runs; ++i) {
    const Run f = Start(floor);
    const Run g = Start(game);
    floorTimes.push_back(f.milliseconds);
    floorPeaks.push_back(f.peakKilobytes);
    gameTimes.push_back(g.milliseconds);
    gamePeaks.push_back(g.peakKilobytes);
    floorCpu.push_back(f.cpuMilliseconds);
    gameCpu.push_back(g.cpuMilliseconds);
    std::fprintf(
        stderr,
        "run %2d: floor %7.2f ms (cpu %6.2f) %6ld KiB   game %7.2f ms (cpu %6.2f) %6ld KiB\n",
        i + 1, f.milliseconds, f.cpuMilliseconds, f.peakKilobytes, g.milliseconds,
        g.cpuMilliseconds, g.peakKilobytes);
  }
  const double floorTime = Median(floorTimes), gameTime = Median(gameTimes);
  const long floorPeak = Median(floorPeaks), gamePeak = Median(gamePeaks);
  std::printf("startup_floor_ms=%.2f\nstartup_game_ms=%.2f\nstartup_ratio=%.3f\n", floorTime,
              gameTime, gameTime / floorTime);
  std::printf("startup_cpu_floor_ms=%.2f\nstartup_cpu_game_ms=%.2f\n", Median(floorCpu),
              Median(gameCpu));
  std::printf("peak_rss_floor_kib=%ld\npeak_rss_game_kib=%ld\npeak_rss_ratio=%.3f\n", floorPeak,
              gamePeak, static_cast<double>(gamePeak) / static_cast<double>(floorPeak));
  return 0;
}
