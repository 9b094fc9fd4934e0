// The phone's file helper: how much room is left where the game keeps its data.
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"

namespace device
{
namespace
{

using namespace engine;

const NativeExport fileUtils("FileUtils", [](NativeMethods& methods) {
    methods.Add("getFileSystemFreeStorageBytes", [] { return Platform::FreeStorage(); });
});

} // namespace
} // namespace device
