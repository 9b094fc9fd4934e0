// The cells of the hero list: a hero's card, which for a hero not yet owned shows the shards collected, and a heading.
#pragma once

#include "game/heroes/list/IHeroButton.h"

namespace engine
{
class Label;
class Material;
class SpriteWidget;
} // namespace engine

namespace glimmets
{

class ActionableBadge;
class ActorPortraitUI;
class StarRatingDisplay;
class UIColorWidgetCollection;

class HeroListCard : public Component, public IHeroButton
{
public:
    static void Describe(Type<HeroListCard>& type);

    std::string ActorTag() const override;
    /// The card changes a second later.
    void AssignHero(const ActorData& actorData) override;
    Vector2 GetSizeForContext(const std::any&) const override { return cellSize; }
    void OnPressed();

private:
    static constexpr const char* lockedColorID = "none";

    void OnDisable() override { CancelInvoke(); }
    void ShowContext() override { Redraw(); }
    void Redraw();
    void DrawPortrait(int evoLevel);
    void DrawShardMeter();

    Vector2 cellSize{208, 310};
    Handle<UIColorWidgetCollection> colorizer, lockedColorizer;
    Handle<Label> heroName, levelNumber, shardAmount, summonBannerText;
    Handle<ActorPortraitUI> actorPortrait;
    Handle<SpriteWidget> roleIcon, typeIcon, shardMeter;
    Handle<SceneObject> lockedGroup, shardMeterGroup, starsGroup, summonBannerGroup;
    /// Shown while the hero is in the squad being chosen.
    Handle<SceneObject> squadMark;
    /// The material that greys the portrait.
    Handle<Material> disabledShader;
    std::optional<Handle<Material>> portraitShader;
    Handle<StarRatingDisplay> starRating;
    Handle<ActionableBadge> actionableBadge;
    bool isLocked = false;
    bool isUpgradable = false;
};

/// Its item is a text key.
class HeroListCategory : public DynamicContent::Cell<std::string>
{
public:
    static void Describe(Type<HeroListCategory>& type);

    Vector2 GetSizeForContext(const std::any&) const override { return {640, 40}; }

private:
    void Show(const std::string& key) override;

    Handle<Label> nameLabel;
};

} // namespace glimmets
