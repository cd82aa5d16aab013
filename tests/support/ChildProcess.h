#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace hallwise::test {

/// A forked copy of the test process that runs one function and exits with its result, with a pipe on
/// which the child can report progress to the parent. For tests of several processes sharing files.
class ChildProcess {
public:
    /// Forks; the child runs the body with the write end of the pipe and exits with the body's result.
    explicit ChildProcess(const std::function<int(int reportFd)>& body);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_pid > 0; }
    /// Waits for the end; the exit code, or -1 when the child was killed or never started.
    int wait();
    /// SIGKILL, then waits.
    void kill();
    /// Everything the child wrote to its pipe (read after the child ended).
    std::string reports();

private:
    pid_t m_pid = -1;
    int m_readFd = -1;
    bool m_waited = false;
    int m_status = -1;
};

/// Writes the whole text to the descriptor (for children reporting through their pipe).
void writeAll(int fd, const std::string& text);

} // namespace hallwise::test
