// The cards of the squad that fought, each over a meter that fills from its experience before the battle to what it
// has now, once for every level gained.
#pragma once

#include "game/Prelude.h"

namespace engine
{
class Label;
class SpriteWidget;
} // namespace engine

namespace glimmets
{

class GlimmetLevelProfileData;
class UIColorWidgetCollection;

class PostBattleXPSquad : public Component
{
public:
    struct Slot
    {
        static void Describe(Type<Slot>& type);

        Handle<SceneObject> card;
        Handle<UIColorWidgetCollection> widgets;
        Handle<Transform> cardLocation;
        Handle<SpriteWidget> meterSprite;
        /// Shows, behind the meter, where that is heading.
        Handle<SpriteWidget> meterProgressSprite;
        Handle<Label> meterLabel;
        Handle<SceneObject> levelUp;

        /// In meters a second.
        float fillSpeed = 0;
        int shownLevel = 0;
        int targetLevel = 0;
        float targetFill = 0;
    };

    static void Describe(Type<PostBattleXPSquad>& type);

    void Show(const std::map<std::string, int>& heroXpBeforeRewards);
    const std::vector<Slot>& Slots() const { return slots; }

private:
    static constexpr float animationDelay = 0.5f;
    static constexpr float timeToFillWholeMeter = 1.5f;
    static constexpr float maxMeterFillDuration = 3;
    static constexpr float defaultMeterFillSpeed = 1 / timeToFillWholeMeter;

    static void StartMeter(Slot& slot, const GlimmetLevelProfileData& record, int previousXp);
    static void AimMeter(const Slot& slot);
    static void AdvanceMeter(Slot& slot);

    void Update() override;
    void ShowHero(Slot& slot, const std::string& heroTag, int previousXp) const;

    std::vector<Slot> slots;
    Handle<SceneObject> CardPrefab;
    float delayTimer = 0;
};

} // namespace glimmets
