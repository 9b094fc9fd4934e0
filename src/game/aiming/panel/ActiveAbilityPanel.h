// Leads the player through aiming a triggered ability, and then starts or cancels it. It is pushed over the battle's
// screens once the ability has been selected, and removes itself.
#pragma once

#include "game/aiming/panel/ActiveAbilityPanelSteps.h"
#include "game/ui/menus/MenuBase.h"

namespace glimmets
{

class PrefabCacheInstance;

class ActiveAbilityPanel : public MenuBase
{
public:
    struct Context : MenuContextData
    {
        Context(std::string heroTag, Handle<ITriggeredAbilityDataComponent> abilityData)
            : heroTag(std::move(heroTag)), abilityData(std::move(abilityData))
        {
        }

        std::string heroTag;
        Handle<ITriggeredAbilityDataComponent> abilityData;
        // Where the panel was when it hid.
        int currentStep = -1;
    };

    static void Describe(Type<ActiveAbilityPanel>& type);

    void Show(const MenuContext& menuContext) override;
    MenuContext Hide() override;
    void OnNavigationBack() override { ShowLastStep({}); }

private:
    Handle<Actor> User() const;
    void StartScreenEffect();

    void ShowCurrentStep(bool fromPreviousStep, const ActiveAbilityPanelStepContext& stepContext);
    void HideCurrentStep();
    void ShowNextStep(const ActiveAbilityPanelStepContext& stepContext);
    void ShowLastStep(const ActiveAbilityPanelStepContext& stepContext);
    void ClosePanel();

    void Initiate();
    void Cancel();
    void OnAbilityCancelled();
    void OnAbilitySelected(const ActorEvent& event);
    void StopFollowingSelection();
    void RemoveFromStack();

    Handle<ActiveAbilityComponents> components;
    Handle<SceneObject> screenFXTemplate;
    std::shared_ptr<Context> context;
    int currentStep = 0;
    ActiveAbilityPanelStep::Steps steps;
    std::shared_ptr<ActiveAbilityPanelStep::ActiveAbilityPanelStepBase> shownStep;
    Handle<PrefabCacheInstance> screenFX;
};

} // namespace glimmets
