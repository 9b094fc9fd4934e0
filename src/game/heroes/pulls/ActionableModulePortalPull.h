// The hints that a portal has a free pull waiting: one for each pull set.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

namespace ActionableModulePortalPull
{
inline constexpr auto allPortals = "root/portal";
inline constexpr auto allOfOnePortalFormat = "root/portal/{0}";

/// Also makes the portals' path, so that it can be listened to when no pull set is on offer.
void Initialize();
std::string GetAllFreePortalPullPath();
std::string GetFreePortalPullPath(const std::string& name);
} // namespace ActionableModulePortalPull

} // namespace glimmets
