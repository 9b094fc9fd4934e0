// The engine's everyday vocabulary, for game code to use unqualified.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Templates.h"

namespace glimmets
{
using namespace engine;
} // namespace glimmets
