// Shows the numbers and words that float over actors as they are hit, healed and affected. Where the scene has no
// manager, such as in a menu's preview, nothing is shown.
#pragma once

#include "game/foundation/SingletonBehavior.h"

namespace glimmets
{

class Actor;
class UIFlyaway;
struct DamageResult;

enum class FlyawayStyle
{
    PhysicalDamage,
    PhysicalDamageCritical,
    EffectDamage,
    EffectDamageCritical,
    TrueDamage,
    TrueDamageCritical,
    ElementalBonus,
    ElementalWeakness,
    Healing,
    OnHitEffect
};
ENUM_NAMES(FlyawayStyle, PhysicalDamage, PhysicalDamageCritical, EffectDamage, EffectDamageCritical, TrueDamage,
           TrueDamageCritical, ElementalBonus, ElementalWeakness, Healing, OnHitEffect)

class FlyawayManager : public SingletonBehavior<FlyawayManager>
{
public:
    static void Describe(Type<FlyawayManager>& type);

    static void ShowDamageFlyaway(const DamageResult& damageResult);
    static void ShowHealingFlyaway(const Actor& actorToBeHealed, float amountToHeal);
    static void ShowOnHitEffectFlyaway(const std::string& text, const Actor& target);

    void PrecacheFlyaways() const;
    // Ends every text in flight.
    void Shutdown();

private:
    UIFlyaway& GetFlyaway(FlyawayStyle style, const std::string& text, const Actor& target,
                          const std::string& element = "");
    UIFlyaway& GetFlyaway(FlyawayStyle style, const std::string& text, Vector3 position,
                          const std::string& element = "");
    void OnFlyawayComplete(UIFlyaway& flyaway);

    OrderedMap<FlyawayStyle, Handle<SceneObject>> flyawayPrefabs;
    std::vector<Handle<UIFlyaway>> activeFlyaways;
};

} // namespace glimmets
