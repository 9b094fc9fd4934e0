// The application's version. Keep it equal to the one in CMakeLists.txt.
#pragma once

namespace engine::Version
{

constexpr int Major = 1;
constexpr int Minor = 0;
constexpr int Patch = 0;

} // namespace engine::Version
