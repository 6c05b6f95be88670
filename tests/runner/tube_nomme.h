#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// A named pipe standing where a file is expected, with a watchdog: should the code under test still
// wait on it after the patience, the pipe is opened for writing once, which releases a reader blocked in
// its open or its read, and the test learns that it blocked instead of hanging.
class TubeNomme {
public:
    explicit TubeNomme(std::string chemin, std::chrono::seconds patience = std::chrono::seconds(5))
        : chemin_(std::move(chemin))
    {
        cree_ = ::mkfifo(chemin_.c_str(), 0600) == 0;
        garde_ = std::thread([this, patience] {
            std::unique_lock lock(m_);
            if (cv_.wait_for(lock, patience, [this] { return fini_; })) return;
            bloque_ = true;
            const int fd = ::open(chemin_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
        });
    }
    ~TubeNomme() { Fin(); }

    bool cree() const { return cree_; }

    // The code under test has returned: stops the watchdog. True when it had to release a reader.
    bool Fin()
    {
        {
            std::lock_guard lock(m_);
            fini_ = true;
        }
        cv_.notify_all();
        if (garde_.joinable()) garde_.join();
        return bloque_;
    }

private:
    std::string chemin_;
    bool cree_ = false;
    bool fini_ = false;
    bool bloque_ = false;
    std::mutex m_;
    std::condition_variable cv_;
    std::thread garde_;
};
