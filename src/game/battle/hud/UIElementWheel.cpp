/*
 * Keeps one icon of the wheel visible, either an element's or the neutral wheel, and plays or
 * stops the alert on it. SetElement chooses the icon and has to run before an alert can show,
 * because the alert works on whichever icon is current. The two smaller components only answer
 * taps, one by hiding itself and the other by opening the element chart.
 */
#include "game/battle/hud/UIElementWheel.h"

#include "engine/animation/Animation.h"
#include "game/actors/ActorUtils.h"
#include "game/fx/animation/AnimationDataComponent.h"
#include "game/fx/animation/AnimationStateMachine.h"
#include "game/ui/menus/MenuManager.h"
#include "game/ui/popups/ElementWheelInfo.h"

namespace glimmets
{

REGISTER_TYPE(UIElementWheel, Component);
REGISTER_TYPE(UIElementWheelInfo, Component);
REGISTER_TYPE(UIBattleElementWheel, Component);

void UIElementWheel::Describe(Type<UIElementWheel>& type)
{
    type.Field("wheel", &UIElementWheel::wheel);
    type.Field("magic", &UIElementWheel::magic);
    type.Field("tech", &UIElementWheel::tech);
    type.Field("earth", &UIElementWheel::earth);
    type.Field("water", &UIElementWheel::water);
    type.Field("fire", &UIElementWheel::fire);
    type.Field("label", &UIElementWheel::label);
    type.Method("ShowWheelInfo", &UIElementWheel::ShowWheelInfo);
}

void UIElementWheel::SetElement(const std::string& element)
{
    // The alert has to stop while the old icon is still the current one. Otherwise isAnimating
    // would stay true for an icon that never played, and the next request to start would be
    // ignored.
    ActivateAlertAnimation(false);
    if (iconToDisplay)
        iconToDisplay->SetActive(false);
    iconToDisplay = IconOf(element);
    iconToDisplay->SetActive(true);
    label->SetActive(iconToDisplay != wheel);
}

void UIElementWheel::AnimateElementBonusAlert(const Handle<Actor>& attackingActor)
{
    const auto isAimedAtWithBonus = [&](const Handle<Actor>& enemy) {
        // An enemy counts only while its state machine is in the Targeted state, so a bonus
        // against others does not stir the wheel.
        return enemy->Data().Get<AnimationDataComponent>().StateMachine().CurrentStateID() == AnimStateID::Targeted &&
               ActorUtils::DoesActorHaveElementBonusAgainst(attackingActor, enemy);
    };
    // One such enemy is enough, and when none is left the same call stops the alert.
    ActivateAlertAnimation(std::ranges::any_of(ActorUtils::GetEnemyActors(attackingActor), isAimedAtWithBonus));
}

void UIElementWheel::ShowWheelInfo()
{
    MenuManager::Instance().Push<ElementWheelInfo>(std::make_shared<MenuContextData>(), false);
}

Handle<SceneObject> UIElementWheel::IconOf(const std::string& element) const
{
    const std::map<std::string, Handle<SceneObject>> icons{
        {"earth", earth}, {"fire", fire}, {"magic", magic}, {"tech", tech}, {"water", water}};
    // An unknown or empty name falls back to the neutral wheel, which is what ShowWheel relies on.
    const auto found = icons.find(element);
    return found == icons.end() ? wheel : found->second;
}

void UIElementWheel::ActivateAlertAnimation(bool enable)
{
    // Repeating a request must not restart the clip. The neutral wheel has no alert, and before
    // the first SetElement there is no icon at all.
    if (enable == isAnimating || !iconToDisplay || iconToDisplay == wheel)
        return;
    isAnimating = enable;

    // An icon's first clip is its entrance, and its second the alert.
    Animation& animation = *iconToDisplay->GetComponent<Animation>();
    // Each element icon needs at least two clips, since at() throws otherwise.
    const AnimationState& alert = animation.States().at(1);
    animation.clip = enable ? alert.Clip() : animation.States().at(0).Clip();
    if (enable)
    {
        animation.Play();
        return;
    }
    // Sampling the alert at time 0 puts the icon back in its starting pose; stopping alone would
    // leave it frozen partway.
    animation.Sample(alert.Name(), 0);
    animation.Stop();
}

void UIElementWheelInfo::Describe(Type<UIElementWheelInfo>& type)
{
    type.Method("OnClick", &UIElementWheelInfo::OnClick);
}

void UIBattleElementWheel::Describe(Type<UIBattleElementWheel>& type)
{
    type.Method("OnClick", &UIBattleElementWheel::OnClick);
}

void UIBattleElementWheel::OnClick()
{
    MenuManager::Instance().Push<ElementWheelInfo>(false);
}

} // namespace glimmets
