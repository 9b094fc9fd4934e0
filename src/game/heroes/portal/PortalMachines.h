// The summoning machine of the portal stage, and the prize ball that drops out of it.
#pragma once

#include "game/heroes/portal/HeroBase.h"

namespace engine
{
class Animator;
class MeshRenderer;
} // namespace engine

namespace glimmets
{

class UIColorWidgetCollection;

class PortalGlimmetMachine : public Component
{
public:
    static void Describe(Type<PortalGlimmetMachine>& type);

    void BeginSequence();

private:
    static constexpr const char* machineOpenPropertyName = "TrnsOn_Summon";

    Handle<Animator> mainKinetry;
};

/// It holds the pedestal of the hero to come, and takes on its material.
class PortalPrizeball : public Component, public IPublicAssetsBucket
{
public:
    static void Describe(Type<PortalPrizeball>& type);

    Routine Init(std::string rarity, std::string element);
    void BeginSequence();
    void Shutdown() { AssetsRegistrar::UnloadBucket(this); }

private:
    static constexpr const char* ballFallingPropertyName = "TrnsOn_Summon";

    Handle<Animator> mainKinetry;
    Handle<Transform> baseLocator;
    Handle<UIColorWidgetCollection> colorizer;
    std::vector<Handle<MeshRenderer>> materialsToSet;
    HeroBase base;
};

} // namespace glimmets
