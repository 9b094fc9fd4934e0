// What the device's services need to know of the program that hosts them.
#pragma once

#include <filesystem>
#include <string>

namespace device
{

// The server that checks accounts and carries chat, such as "http://127.0.0.1:8600". It holds until the run is reset.
void SetServer(std::string url);
const std::string& ServerUrl();

// A file of the device's own, in a folder that only this user can read.
std::filesystem::path PrivateFile(std::string_view name);

} // namespace device
