// The two pages about a hero as it is: its level, with the way to feed it, and its story.
#pragma once

#include "game/heroes/detail/HeroDetailTabPanelBase.h"

namespace engine
{
class Label;
} // namespace engine

namespace glimmets
{

class ActorData;
class UIButton;
class UIElementMeter;

class HeroProfilePanel : public HeroDetailTabPanelBase
{
public:
    static void Describe(Type<HeroProfilePanel>& type);

    std::string TabName() const override;
    void Load(const ActorData& hero) override;
    void OnFeedClicked() { ShowFeedPanel(); }
    void ShowFeedPanel();
    void OnReturnFromImprovements();

private:
    void Redraw();

    /// The feeding sheet is laid out in here, so that it moves with the hero's sheet.
    Handle<Transform> childsAttachPoint;
    Handle<Label> feedLevelText, feedProgressText;
    Handle<UIElementMeter> feedProgressMeter;
    Handle<UIButton> feedButton;
};

class HeroDescriptionPanel : public HeroDetailTabPanelBase
{
public:
    static void Describe(Type<HeroDescriptionPanel>& type);

    std::string TabName() const override;
    void Load(const ActorData& hero) override;

private:
    Handle<Label> descriptionBody, quote;
};

} // namespace glimmets
