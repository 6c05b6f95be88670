/*
 * Runs a function in a forked child under a memory cap and a deadline, and brings its result back
 * through a pipe. The parent reads until the end of the pipe or the deadline, kills a child that
 * is not done, reaps it, and accepts the bytes only after a normal exit with status 0.
 */
#include "runner/image/bounded_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace {

std::size_t TailleActuelle()
{
    std::size_t pages = 0;
    // The first field of statm is the total size of the address space, in pages.
    std::ifstream("/proc/self/statm") >> pages;
    return pages * std::size_t(::sysconf(_SC_PAGESIZE));
}

[[noreturn]] void Enfant(int fd, const std::function<std::string()>& travail, std::size_t memoire)
{
    // RLIMIT_AS counts the whole address space, including what fork copied from the parent, so the
    // allowance is added to the present size.
    const rlim_t taille = TailleActuelle() + memoire;
    const rlimit limite{taille, taille};
    ::setrlimit(RLIMIT_AS, &limite);
    const std::string resultat = travail();
    // A pipe may take fewer bytes than offered, so the loop goes on from what was written.
    for (std::size_t fait = 0; fait < resultat.size();) {
        const ssize_t n = ::write(fd, resultat.data() + fait, resultat.size() - fait);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ::_exit(1);
        fait += std::size_t(n);
    }
    ::_exit(0);
}

// Reads until the end or the deadline; false when the deadline came first or a read failed.
bool LitJusquAuBout(int fd, std::chrono::steady_clock::time_point fin, std::string& lu)
{
    char buf[65536];
    for (;;) {
        // The time left is computed again on each pass, so interruptions and small reads do not
        // extend the deadline. Less than a millisecond rounds down to 0 and counts as expired.
        const auto reste =
            std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
        if (reste.count() <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, int(reste.count()));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // The end comes only when every write end is closed, which is why the parent closes its
        // own before reading.
        if (n == 0) return true;
        lu.append(buf, std::size_t(n));
    }
}

}  // namespace

std::optional<std::string> DansUnProcessusBorne(const std::function<std::string()>& travail,
                                                std::size_t memoire, std::chrono::milliseconds delai)
{
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) return std::nullopt;
    const auto fin = std::chrono::steady_clock::now() + delai;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tube[0]);
        Enfant(tube[1], travail, memoire);
    }
    ::close(tube[1]);
    std::string lu;
    const bool complet = pid > 0 && LitJusquAuBout(tube[0], fin, lu);
    ::close(tube[0]);
    if (pid < 0) return std::nullopt;
    // The kill must come before waitpid, which would otherwise wait for a child still computing or
    // blocked on a full pipe.
    if (!complet) ::kill(pid, SIGKILL);
    int etat = 0;
    while (::waitpid(pid, &etat, 0) < 0 && errno == EINTR) {
    }
    // A child that crashes also closes the pipe, so a complete read does not prove success: the
    // exit status decides.
    if (!complet || !WIFEXITED(etat) || WEXITSTATUS(etat) != 0) return std::nullopt;
    return lu;
}
