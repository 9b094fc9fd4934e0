/*
 * Dresses a star shard's model in its hero's element colour and portrait, and can freeze and turn
 * it for a treasure chest.
 */
#include "game/items/gummies/HeroStarShard.h"

#include "engine/core/Strings.h"
#include "engine/widgets/tween/Tweener.h"
#include "game/actors/ActorUtils.h"
#include "game/actors/core/Layer.h"
#include "game/ui/colors/UIColorWidget.h"

namespace glimmets
{

REGISTER_TYPE(HeroStarShard, Component);

void HeroStarShard::Describe(Type<HeroStarShard>& type)
{
    type.Field("portrait", &HeroStarShard::portrait);
}

void HeroStarShard::SetHero(const std::string& heroTag)
{
    // The colour sets are looked up in lower case, so "Fire" becomes "fire".
    GetComponent<UIColorWidgetCollection>()->ShowColorType(Strings::ToLower(ActorUtils::GetHeroElement(heroTag)));
    portrait->ShowHero(heroTag, 1);
}

void HeroStarShard::ConfigureForTreasureChest()
{
    // Hidden children count too, or their tweens could start once they are shown.
    for (const auto& tween : GetComponentsInChildren<Tweener>(Inactive::Include))
        tween->SetEnabled(false);
    GetTransform().SetLocalEulerAngles({0, 180, 0});
    GetObject().SetLayerRecursively(Layer::Obstacle.Value());
}

} // namespace glimmets
