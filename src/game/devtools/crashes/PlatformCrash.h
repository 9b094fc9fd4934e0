// A crash that the developers raise on purpose, to see the crash reporter catch it.
#pragma once

namespace glimmets
{

namespace PlatformCrash
{
/// Always throws.
[[noreturn]] void DoCrash();
} // namespace PlatformCrash

} // namespace glimmets
