/*
 * Appends the collected report to the log file, then resets text and indent.
 */
#include "game/aiming/ai/AILogging.h"

#include "engine/platform/Platform.h"

#include <fstream>

namespace glimmets
{

void AI::Logging::Logger::Write()
{
    std::ofstream(Platform::DataFolder() / LogFileName, std::ios::app) << builder.ToString();
    builder.Clear();
}

} // namespace glimmets
