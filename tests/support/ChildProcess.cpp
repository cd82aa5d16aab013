/*
 * Forks the test process, runs one function in the child and lets the parent collect the child's
 * exit code and whatever the child wrote to a pipe. When the pipe cannot be made, nothing is
 * forked and the pid stays -1. The destructor kills and reaps a child that was never waited for.
 * reports() reads until end of file, so it returns only once every holder of the write end has
 * closed it.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace hallwise::test {

ChildProcess::ChildProcess(const std::function<int(int reportFd)>& body) {
    int fds[2];
    if (::pipe(fds) != 0)
        return;
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(fds[0]);
        const int code = body(fds[1]);
        ::_exit(code); // no atexit handlers or static destructors of the parent's state
    }
    ::close(fds[1]);
    // The parent closed its copy of the write end just above, so only the child holds it and reads
    // see end of file when the child exits.
    m_readFd = fds[0];
}

ChildProcess::~ChildProcess() {
    if (m_pid > 0 && !m_waited)
        kill();
    if (m_readFd >= 0)
        ::close(m_readFd);
}

int ChildProcess::wait() {
    if (m_pid <= 0)
        return -1;
    if (!m_waited) {
        // Retries waitpid when a signal interrupts it. m_waited is set even when waitpid fails for
        // another reason, so later calls never wait again.
        while (::waitpid(m_pid, &m_status, 0) < 0 && errno == EINTR) {
        }
        m_waited = true;
    }
    // A child ended by a signal, such as the one kill() sends, gives -1.
    return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
}

void ChildProcess::kill() {
    // Once the child has been reaped, no signal is sent to its pid.
    if (m_pid > 0 && !m_waited)
        ::kill(m_pid, SIGKILL);
    wait();
}

std::string ChildProcess::reports() {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_readFd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

void writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // A partial write continues from where it stopped; a failed or zero-byte write drops the
        // rest without a report.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

} // namespace hallwise::test
