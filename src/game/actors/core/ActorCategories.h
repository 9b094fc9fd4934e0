// The kinds of actor, and the names that the actor list gives them.
#pragma once

#include "game/Prelude.h"

namespace glimmets::ActorCategories
{

enum class eCategory
{
    Hero,
    Villain,
    Obstacle,
    Projectile,
    Aura,
    Trail,
    Blast,
    PowerUp,
    AnimationRelay,
    Construct,
    Zone
};
ENUM_NAMES(eCategory, Hero, Villain, Obstacle, Projectile, Aura, Trail, Blast, PowerUp, AnimationRelay, Construct, Zone)

std::string GetString(eCategory category);
// Any text that is not exactly a category's name gives Hero.
eCategory GetCategoryFromString(std::string_view text);

} // namespace glimmets::ActorCategories

namespace glimmets
{
using ActorCategory = ActorCategories::eCategory;
} // namespace glimmets
