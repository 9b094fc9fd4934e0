/*
 * Keeps one process-wide word list behind a mutex; the getter hands out a copy, so a later set
 * never changes a list already fetched.
 */
#include "engine/platform/CommandLine.h"

#include <mutex>

namespace engine::Platform
{
namespace
{
std::mutex commandLineMutex;
std::vector<std::string> commandLine;
} // namespace

std::vector<std::string> CommandLineArguments()
{
    const std::lock_guard lock(commandLineMutex);
    return commandLine;
}

void SetCommandLineArguments(std::vector<std::string> arguments)
{
    const std::lock_guard lock(commandLineMutex);
    commandLine = std::move(arguments);
}

} // namespace engine::Platform
