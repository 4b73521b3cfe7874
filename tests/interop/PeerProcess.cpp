/*
 * Starts a child program, collects its standard output through a pipe and returns that text with
 * the exit code. The output is read to its end before the child is waited for; a child that fills
 * the pipe would otherwise block while the parent waits. An exit code of -1 means that the child
 * was not started or did not exit normally.
 */
#include "PeerProcess.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quorvex::testing {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

}  // namespace

PeerResult RunPeer(const std::string& mono, const std::string& assembly, const std::vector<std::string>& arguments) {
  PeerResult result;
  std::vector<std::string> argv = {mono, assembly};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  // The pointers refer into the strings of argv, so argv must not change from here until the
  // spawn. The list has to end with a null pointer.
  for (auto& argument : argv) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child performs these actions in the order added: standard output has to become the pipe
  // before the original descriptors are closed.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, mono.c_str(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // Reading reports the end only when every write end is closed, so keeping this copy open would
  // make the loop below wait forever.
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    return result;
  }
  char chunk[kReadChunk];
  for (;;) {
    const ssize_t got = read(pipeEnds[0], chunk, sizeof chunk);
    // A signal can interrupt the read before any data arrives; that is not the end of the output.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    result.output.append(chunk, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace quorvex::testing
