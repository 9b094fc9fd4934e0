// Adverts for one hero, who appears in a flash of lightning.
#pragma once

#include "game/adverts/AdvertUIBase.h"
#include "game/fx/animation/AnimTag.h"

namespace glimmets
{

class Actor;
class UIColorWidgetCollection;

class HeroAdvertUI : public AdvertUIBase
{
public:
    static void Describe(Type<HeroAdvertUI>& type);

    Routine Show(AdvertUIContext context) override;
    void Hide() override;

protected:
    /// Takes the advert off the stack without showing the menu below.
    void Leave();

    std::string heroId;

private:
    void SpawnHero();

    Handle<SceneObject> lightningTemplate;
    Handle<Transform> locator;
    Handle<UIColorWidgetCollection> colorWidgets;
    float startEffectsWait = 0.5f;
    float spawnHeroWait = 0.32f;
    Vector3 heroPosition{-0.15f, -0.24f, 0};
    Vector3 heroRotation{0, 180, 0};
    Vector3 heroScale{0.6f, 0.6f, 0.6f};
    AnimTag heroSpawnAnim = AnimTag::MenuIdle;
    Handle<Actor> actor;
};

/// Leads to the hero's summoning.
class HeroDetailAdvertUI : public HeroAdvertUI
{
public:
    static void Describe(Type<HeroDetailAdvertUI>& type);

    std::string GetTitleString() const override;
    std::string GetBodyString() const override;
    void ShowHeroDetail();
};

/// Leads to a trial battle with the hero.
class HeroDojoAdvertUI : public HeroAdvertUI
{
public:
    static void Describe(Type<HeroDojoAdvertUI>& type);

    std::string GetTitleString() const override;
    std::string GetBodyString() const override;
    void ShowBattle();
};

} // namespace glimmets
