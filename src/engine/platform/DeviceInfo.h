// A description of this machine, for diagnostics and reports.
#pragma once

#include <string>

namespace engine
{

struct GraphicsDeviceInfo
{
    std::string name = "None";
    int id = 0;
    int memoryMegabytes = 0;
    // The shading language's version times ten.
    int shaderLevel = 0;
};

namespace DeviceInfo
{

std::string Name();
std::string Model();
std::string OperatingSystem();
// Random, made on first use and kept in the data folder, so it says nothing about the hardware.
std::string UniqueIdentifier();
std::string ProcessorType();
int ProcessorCount();
int SystemMemoryMegabytes();
// The memory that this process holds, in bytes.
std::int64_t UsedMemory();

const GraphicsDeviceInfo& Graphics();
// Called by the renderer once it has a context.
void SetGraphics(GraphicsDeviceInfo graphics);

} // namespace DeviceInfo
} // namespace engine
