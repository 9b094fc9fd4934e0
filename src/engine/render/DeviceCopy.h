#pragma once

namespace engine
{

/// What the graphics device keeps for a mesh or a texture. It is made at the first draw, so assets need no window.
class DeviceCopy
{
public:
    virtual ~DeviceCopy() = default;
};

/// An asset's link to its device copy. A copied asset starts without one.
struct DeviceSlot
{
    DeviceSlot() = default;
    DeviceSlot(const DeviceSlot&) {}
    DeviceSlot& operator=(const DeviceSlot&) = delete;

    std::unique_ptr<DeviceCopy> copy;
    bool outdated = true;
};

} // namespace engine
