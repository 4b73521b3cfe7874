/*
 * Runs work in a forked child and brings its numbers, or its error message, back through a pipe.
 * The child writes a signed count and then the payload, and exits; the parent reads both, reaps
 * the child, and returns or throws. Both sides are copies of one process, so raw long and double
 * bytes need no conversion.
 */
#include "ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>
#include <stdexcept>

namespace quorvex::bench {
namespace {

// The answer on the pipe: a count, then that many numbers; or minus one minus
// the length of an error message, then the message.
void WriteAll(int fd, const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    // A pipe may take fewer bytes than offered, so the rest is sent in further rounds.
    const ssize_t written = write(fd, bytes, size);
    if (written <= 0) return;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
}

bool ReadAll(int fd, void* data, std::size_t size) {
  char* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t got = read(fd, bytes, size);
    // End of file or an error before all the bytes came counts as no answer.
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

[[noreturn]] void AnswerAndExit(int fd, const std::function<std::vector<double>()>& work) {
  int status = 0;
  try {
    const std::vector<double> numbers = work();
    const long count = static_cast<long>(numbers.size());
    WriteAll(fd, &count, sizeof count);
    WriteAll(fd, numbers.data(), numbers.size() * sizeof(double));
  } catch (const std::exception& failure) {
    const std::string message = failure.what();
    // The extra one keeps an empty message (-1) apart from an empty list (0). A message of 2
    // characters is sent as -3, and the parent gets back 3 - 1 = 2.
    const long count = -static_cast<long>(message.size()) - 1;
    WriteAll(fd, &count, sizeof count);
    WriteAll(fd, message.data(), message.size());
    status = 1;
  }
  close(fd);
  // Leave without running this copy's exit handlers and static destructors, which belong to the parent.
  std::fflush(nullptr);
  _exit(status);
}

}  // namespace

std::vector<double> RunInChildProcess(const std::function<std::vector<double>()>& work) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    close(fds[0]);
    AnswerAndExit(fds[1], work);
  }
  // While the parent held this end open, a child that died early would never show up as end of
  // file.
  close(fds[1]);
  long count = 0;
  bool answered = false;
  std::vector<double> numbers;
  std::string message = "the measuring process ended without an answer";
  if (ReadAll(fds[0], &count, sizeof count)) {
    if (count >= 0) {
      numbers.resize(static_cast<std::size_t>(count));
      answered = ReadAll(fds[0], numbers.data(), numbers.size() * sizeof(double));
    } else {
      message.assign(static_cast<std::size_t>(-count - 1), '\0');
      ReadAll(fds[0], message.data(), message.size());
    }
  }
  close(fds[0]);
  int status = 0;
  // Waiting comes after reading, since a child with more to say than the pipe holds blocks until
  // it is read.
  waitpid(child, &status, 0);
  if (!answered) throw std::runtime_error(message);
  return numbers;
}

}  // namespace quorvex::bench
