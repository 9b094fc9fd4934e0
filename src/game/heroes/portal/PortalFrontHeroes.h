// The front of the portal stage, behind the hub: the player's three-hero squad, each on a pedestal.
#pragma once

#include "game/heroes/portal/HeroBase.h"

namespace glimmets
{

class UIGlimmet;

class PortalFrontHeroes : public Component
{
public:
    struct FrontStageHero
    {
        static void Describe(Type<FrontStageHero>& type);

        Handle<Transform> baseLocator;
        Handle<UIGlimmet> glimmetHandler;
        HeroBase base;
    };

    static void Describe(Type<PortalFrontHeroes>& type);

    /// Ends with the pedestals in place; the heroes follow once their looks have loaded.
    Routine ShowSquad();
    void HideSquad();

private:
    void Update() override;
    void SpawnHeroes();
    std::vector<std::string> SquadTags() const;

    Color ambientColor = Color::FromBytes(128, 128, 128);
    std::vector<FrontStageHero> frontHeroes;
    bool waitingForAssetsToShowHeroes = false;
};

} // namespace glimmets
