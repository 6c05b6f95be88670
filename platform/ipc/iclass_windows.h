#pragma once

#include <cstdint>
#include <string_view>

namespace ipc {

enum class SendResult { NoWindow, Handled, NoReply };

// Top-level windows found by class name, sent a message synchronously.
class IClassWindows {
public:
    virtual ~IClassWindows() = default;
    virtual SendResult SendToClass(std::string_view className, std::uint32_t message, std::uint32_t wParam,
                                   std::intptr_t lParam, std::string_view text) = 0;
};

}  // namespace ipc
