/*
 * Answers questions about the machine from uname, sysconf and the system's own text files, asked
 * afresh on each call. Two things are kept instead: the identifier, in a file in the data folder,
 * and the graphics description, which holds its defaults until SetGraphics replaces it.
 */
#include "engine/platform/DeviceInfo.h"

#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"

#include <fstream>
#include <sys/utsname.h>
#include <unistd.h>

namespace engine::DeviceInfo
{
namespace
{

GraphicsDeviceInfo graphicsDevice;

utsname SystemNames()
{
    utsname names{};
    ::uname(&names);
    return names;
}

// What follows `label` on the first line of a system file that starts with it.
std::optional<std::string> Lookup(const char* file, std::string_view label)
{
    std::ifstream input(file);
    for (std::string line; std::getline(input, line);)
    {
        if (!line.starts_with(label))
            continue;
        // Passes over the separators and an opening quote: `PRETTY_NAME="Some Linux"` gives `Some
        // Linux`. With no closing quote the length is larger than the line, and substr stops at
        // its end. A label with nothing after it lets the search go on.
        const std::size_t start = line.find_first_not_of(" \t:=\"", label.size());
        if (start != std::string::npos)
            return line.substr(start, line.find('"', start) - start);
    }
    return std::nullopt;
}

} // namespace

std::string Name()
{
    return SystemNames().nodename;
}

std::string Model()
{
    // The empty label matches every line, so the first line with any content is the answer.
    return Lookup("/sys/class/dmi/id/product_name", "").value_or("PC");
}

std::string OperatingSystem()
{
    return Lookup("/etc/os-release", "PRETTY_NAME").value_or(SystemNames().sysname);
}

std::string UniqueIdentifier()
{
    const auto file = Platform::DataFolder() / "device-id";
    if (!Files::Exists(file))
        Files::WriteText(file, Digest::RandomToken());
    return Files::ReadText(file);
}

std::string ProcessorType()
{
    return Lookup("/proc/cpuinfo", "model name").value_or(SystemNames().machine);
}

int ProcessorCount()
{
    return static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN));
}

int SystemMemoryMegabytes()
{
    return static_cast<int>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) / (1024 * 1024));
}

std::int64_t UsedMemory()
{
    // The kernel writes this figure in kB, and atoll stops at the space before the unit: `2048 kB`
    // becomes 2048 * 1024 = 2097152 bytes.
    return std::atoll(Lookup("/proc/self/status", "VmRSS").value_or("0").c_str()) * 1024;
}

const GraphicsDeviceInfo& Graphics()
{
    return graphicsDevice;
}

void SetGraphics(GraphicsDeviceInfo graphics)
{
    graphicsDevice = std::move(graphics);
}

} // namespace engine::DeviceInfo
