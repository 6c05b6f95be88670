#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// Runs `travail` in a forked child and returns the bytes it produced. Nothing when the child fails,
// runs out of the address space it may add to its parent's (`memoire` bytes), or has not finished
// within `delai`, in which case it is killed. The child only computes and writes its result: it ends
// with _exit, running none of the parent's handlers.
std::optional<std::string> DansUnProcessusBorne(const std::function<std::string()>& travail,
                                                std::size_t memoire, std::chrono::milliseconds delai);
