/*
 * Shows floating texts for damage, healing and hit effects, taking each from the prefab cache by
 * its FlyawayStyle. The Show methods do nothing while no manager exists; otherwise they choose a
 * style and a text and call a GetFlyaway overload. The overload for an actor finds the point over
 * its model, passes it to the one for a position, and then bounds the text by the side walls.
 * activeFlyaways holds the texts in play: completion takes a text out, and Shutdown ends the rest.
 */
#include "game/fx/texts/FlyawayManager.h"

#include "engine/physics/Physics.h"
#include "game/actors/combat/Damage.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/combat/HealthDataComponent.h"
#include "game/actors/core/Actor.h"
#include "game/actors/core/Layer.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/assets/pool/PrefabCacheManager.h"
#include "game/battle/model/ArenaEntityManager.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/foundation/MathUtil.h"
#include "game/fx/texts/UIFlyaway.h"

namespace glimmets
{

namespace
{

constexpr const char* ElementBonusKey = "ELEMENT_BONUS2";
constexpr const char* ElementWeaknessKey = "ELEMENT_WEAKNESS";
constexpr const char* neutralColorCode = "none";
constexpr int PrecacheCount = 2;
// A number grows with the share of the target's health that it takes.
constexpr float smallestNumber = 0.75f;
constexpr float largestNumber = 2.5f;

// Damage to health hides the shield's part: 12.9 to health and 30 to the shield shows 12, while 0
// and 30 shows 30.
int GetDamageInt(const DamageResult& result)
{
    return Math::TruncateToInt(result.damageToHealth > 0 ? result.damageToHealth : result.damageToShield);
}

// A type other than Physical and Effect counts as true damage.
FlyawayStyle GetDamageStyle(const DamageResult& result)
{
    using enum FlyawayStyle;
    if (result.damageType == Damage::Type::Physical)
        return result.CriticalHit() ? PhysicalDamageCritical : PhysicalDamage;
    if (result.damageType == Damage::Type::Effect)
        return result.CriticalHit() ? EffectDamageCritical : EffectDamage;
    return result.CriticalHit() ? TrueDamageCritical : TrueDamage;
}

// A text over an actor may spring off sideways, but no farther than the field's side walls as they stand at the text's
// height: a number struck beside a wall stays over the field, and so on the screen.
void KeepOverTheField(UIFlyaway& flyaway, Vector3 actorPosition, float height)
{
    // The text must already be in its place, as its x decides which wall bounds which side.
    const float anchor = flyaway.GetTransform().Position().x;
    // A side on which no wall is hit stays unbounded.
    float left = -std::numeric_limits<float>::infinity();
    float right = std::numeric_limits<float>::infinity();
    for (const Vector3 direction : {Vector3::left, Vector3::right})
        if (const auto wall =
                Physics::Raycast({actorPosition, direction}, Physics::unlimited, Layer::Wall.Mask(), Triggers::Ignore))
        {
            const float x = MathUtil::WorldToHudPos(wall->point.WithY(height)).x;
            // Walls are sorted by where they land on the HUD and not by the ray's direction, so
            // the bounds hold even if the view swaps left and right. With the text at 100, walls
            // at 20 and 180 become its left and right limits.
            if (x < anchor)
                left = std::max(left, x);
            else
                right = std::min(right, x);
        }
    flyaway.KeepBetween(left, right);
}

} // namespace

REGISTER_TYPE(FlyawayManager, Component);

void FlyawayManager::Describe(Type<FlyawayManager>& type)
{
    type.Field("flyawayPrefabs", &FlyawayManager::flyawayPrefabs);
}

void FlyawayManager::ShowDamageFlyaway(const DamageResult& damageResult)
{
    if (!Exists())
        return;
    const Actor& target = *damageResult.target;
    // A bonus is shown in the attacker's element, so the attacker must have an
    // ElementDataComponent. This text comes in addition to the number below.
    if (damageResult.ElementBonus())
        Instance().GetFlyaway(FlyawayStyle::ElementalBonus, LocalizeUtils::GetString(ElementBonusKey), target,
                              damageResult.Attacker()->Data().Get<ElementDataComponent>().GetElement());
    else if (damageResult.ElementWeakness())
        Instance().GetFlyaway(FlyawayStyle::ElementalWeakness, LocalizeUtils::GetString(ElementWeaknessKey), target);

    const int amount = GetDamageInt(damageResult);
    // The cast keeps the fraction: 100 of 400 health is a share of 0.25, and so a scale of 0.75 +
    // 0.25 * 1.75, about 1.19.
    const float share = static_cast<float>(amount) / target.Data().Get<HealthDataComponent>().GetMaxHealth();
    UIFlyaway& number = Instance().GetFlyaway(GetDamageStyle(damageResult), std::to_string(amount), target);
    // Starts from OriginalScale, since a reused instance may still carry the scale of its last
    // number.
    number.GetTransform().SetLocalScale(number.OriginalScale() * Math::Lerp(smallestNumber, largestNumber, share));
}

// Healing appears at the actor's own position, with no added height and no wall bounds. An amount
// of 7.8 shows as +7.
void FlyawayManager::ShowHealingFlyaway(const Actor& actorToBeHealed, float amountToHeal)
{
    if (Exists())
        Instance().GetFlyaway(FlyawayStyle::Healing, fmt::format("+{0}", Math::TruncateToInt(amountToHeal)),
                              actorToBeHealed.GetTransform().Position());
}

void FlyawayManager::ShowOnHitEffectFlyaway(const std::string& text, const Actor& target)
{
    if (Exists())
        Instance().GetFlyaway(FlyawayStyle::OnHitEffect, text, target);
}

void FlyawayManager::PrecacheFlyaways() const
{
    for (const auto& [style, prefab] : flyawayPrefabs)
        PrefabCacheManager::Instance().CreateCachedInstances(prefab, PrecacheCount);
}

void FlyawayManager::Shutdown()
{
    // The list is emptied first, so a completion raised by a text's Shutdown cannot change the
    // vector that is being walked.
    for (const Handle<UIFlyaway>& flyaway : std::exchange(activeFlyaways, {}))
        if (flyaway)
            flyaway->Shutdown();
}

UIFlyaway& FlyawayManager::GetFlyaway(FlyawayStyle style, const std::string& text, const Actor& target,
                                      const std::string& element)
{
    const auto appearance = target.Data().TryGet<AppearanceDataComponent>();
    // Without a model the text starts at the actor's position.
    const float height = appearance && appearance->Model() ? appearance->MeshHeight() : 0;
    const Vector3 over = target.GetTransform().Position() + Vector3::up * height;
    UIFlyaway& flyaway = GetFlyaway(style, text, over, element);
    KeepOverTheField(flyaway, target.GetTransform().Position(), over.y);
    return flyaway;
}

UIFlyaway& FlyawayManager::GetFlyaway(FlyawayStyle style, const std::string& text, Vector3 position,
                                      const std::string& element)
{
    const Handle<Transform> parent = ArenaEntityManager::Instance().GetTransform();
    UIFlyaway& flyaway =
        *PrefabCacheManager::Instance().GetInstance(flyawayPrefabs.at(style), parent)->GetComponent<UIFlyaway>();
    flyaway.GetTransform().SetPosition(MathUtil::WorldToHudPos(position));
    // Subscribed and listed before Initialize, so that even a text that completes at once is taken
    // off the list.
    flyaway.OnFlyawayComplete += {this, &FlyawayManager::OnFlyawayComplete};
    activeFlyaways.emplace_back(flyaway);
    flyaway.Initialize(text, element.empty() ? neutralColorCode : element);
    return flyaway;
}

void FlyawayManager::OnFlyawayComplete(UIFlyaway& flyaway)
{
    std::erase(activeFlyaways, &flyaway);
}

} // namespace glimmets
