// The model of a hero's star shard, in the hero's element and with its portrait.
#pragma once

#include "game/Prelude.h"
#include "game/ui/displays/ActorPortrait.h"

namespace glimmets
{

class HeroStarShard : public Component
{
public:
    static void Describe(Type<HeroStarShard>& type);

    void SetHero(const std::string& heroTag);
    /// Stands still, and faces the battle's camera.
    void ConfigureForTreasureChest();

private:
    Handle<ActorPortraitBase> portrait;
};

} // namespace glimmets
