// `cmake --install` of this build puts the calculator and its manual page
// under the chosen prefix, and the installed calculator runs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/run_binary.hpp"
#include "support/temp_dir.hpp"

extern char** environ;

namespace rodheat::testing {
namespace {

// Runs a command with its standard output discarded and returns its exit
// status, or -1 when it could not be started or did not exit by itself.
int run_quietly(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (started != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(InstallLayout, PutsTheProgramAndItsManualPageUnderThePrefix) {
  const TempDir prefix;
  ASSERT_EQ(run_quietly(
                {RODHEAT_CMAKE_COMMAND, "--install", RODHEAT_BUILD_DIR, "--prefix", prefix.path()}),
            0);

  const std::string program = prefix.file("bin/rodheat");
  const std::string manual_page = prefix.file("share/man/man1/rodheat.1");
  EXPECT_EQ(::access(program.c_str(), X_OK), 0) << program;
  ASSERT_TRUE(file_exists(manual_page)) << manual_page;
  EXPECT_EQ(read_file(manual_page), read_file(RODHEAT_SOURCE_DIR "/rodheat.1"));

  const BinaryOutcome outcome =
      run_binary({"0\n", std::nullopt, std::nullopt}, kDefaultRunLimit, program);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_EQ(outcome.stderr_bytes, "");
  EXPECT_NE(outcome.stdout_bytes.find("Stop - Program terminated.\r\n"), std::string::npos);
}

}  // namespace
}  // namespace rodheat::testing
