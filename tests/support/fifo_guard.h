#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

// A named pipe under a file's name, for code that must refuse it rather than wait on it. Should the
// code under test block on the pipe anyway, a watchdog opens the pipe's other end after `bound`, which
// ends a blocked open or read with end-of-file: the test then fails on Released() instead of hanging.
class FifoGuard {
public:
    explicit FifoGuard(std::string path, std::chrono::milliseconds bound = std::chrono::seconds(3))
        : path_(std::move(path))
    {
        if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path_);
        watchdog_ = std::thread([this, bound] { watch(bound); });
    }
    ~FifoGuard()
    {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        watchdog_.join();
    }
    FifoGuard(const FifoGuard&) = delete;
    FifoGuard& operator=(const FifoGuard&) = delete;

    const std::string& path() const { return path_; }
    // True when something had opened the pipe and waited on it past the bound.
    bool Released() const { return released_; }

private:
    void watch(std::chrono::milliseconds bound)
    {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, bound, [this] { return stop_; })) return;
        // Keep releasing: the code may open the pipe again after each end-of-file.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stop_; })) {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                released_ = true;
                ::close(fd);
            }
        }
    }

    std::string path_;
    std::atomic<bool> released_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread watchdog_;
};
