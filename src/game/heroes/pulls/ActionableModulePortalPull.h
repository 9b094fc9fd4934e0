// The hints that a portal has a free pull waiting: one for each pull set.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

namespace ActionableModulePortalPull
{
void Initialize();
std::string GetAllFreePortalPullPath();
std::string GetFreePortalPullPath(const std::string& name);
} // namespace ActionableModulePortalPull

} // namespace glimmets
