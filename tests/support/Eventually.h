// For what arrives over a socket unasked, which no count of pending work can wait for.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace engine
{

// Polls in real time until the condition holds. Answers whether it came to.
inline bool Eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace engine
