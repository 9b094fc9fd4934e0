// The part of ActorUtils that turns, places, shows and names actors.
#include "game/actors/ActorUtils.h"
#include "game/actors/combat/ElementDataComponent.h"
#include "game/actors/core/Layer.h"
#include "game/actors/model/AppearanceDataComponent.h"
#include "game/battle/hud/ArenaMenu.h"
#include "game/battle/hud/status/ActorStatusUI.h"
#include "game/data/Database.h"
#include "game/data/EngineDatabaseItem.h"
#include "game/data/actors/ActorsDatabaseItem.h"
#include "game/foundation/LocalizeUtils.h"
#include "game/heroes/GlimmetLevelProfileData.h"
#include "game/heroes/GlimmetManager.h"
#include "game/heroes/tables/HeroDevStatusData.h"
#include "game/net/version/VersionSettings.h"

namespace glimmets::ActorUtils
{
namespace
{

const ActorsDatabaseItem& Definitions()
{
    return Database::Instance().GetItem<ActorsDatabaseItem>();
}

const ActorModel* ModelOf(const Actor& actor)
{
    const auto* appearance = actor.Data().TryGet<AppearanceDataComponent>();
    return appearance ? appearance->Model() : nullptr;
}

// Fills the tag into the key and looks that up: the tag fox with GLIMMET_{0}_NAME asks for
// GLIMMET_fox_NAME.
std::string TextOf(std::string_view keyFormat, const std::string& actorTag)
{
    return LocalizeUtils::GetString(Format(keyFormat, actorTag));
}

// The level picks the appearance here; the caller then picks the element among its portraits.
const ElementalPortraitData& PortraitsOf(const ActorData& actorData, std::optional<int> evoLevel)
{
    return Require(actorData.Get<AppearanceAttributeSet>().TryGetAppearanceData(evoLevel), "AppearanceData")
        .defaultPortraitData;
}

// Reads the element set of the definition, not a live actor's ElementDataComponent. The set may be
// missing, hence TryGet.
std::string OriginalElementOf(const ActorData& actorData)
{
    const auto* set = actorData.TryGet<ElementAttributeSet>();
    return set ? set->originalElement : "";
}

} // namespace

// The amount turned depends on the frame time, so call it once a frame until it returns true.
// rotateSpeed must not be negative, since the step serves as both bounds of the clamp.
bool InterpolatedLookAt(const Handle<Actor>& actor, Vector3 position, float rotateSpeed)
{
    // True ends the wait of a caller that repeats the call until arrival; a dead or locked actor
    // would otherwise hold it up. The test also catches a null handle, so it has to come before
    // the dereference below.
    if (!IsActorAlive(actor) || IsActorLockedByStatusEffects(actor))
        return true;
    PivotPoint& pivot = *Require(ModelOf(*actor), "model").GetPivotPoint();
    // Level, as the pivot keeps only a heading and could never arrive at a point above or below it.
    const Vector3 wanted = (position - actor->GetTransform().Position()).WithY(0);
    // Straight above, below or at the actor there is no heading to turn to, so this counts as
    // arrived.
    if (wanted == Vector3::zero)
        return true;
    const float step = rotateSpeed * Time::DeltaTime();
    const float remaining = Math::DeltaAngle(pivot.GetPivotRotation(), wanted.Yaw());
    // At 180 degrees a second and a frame of 0.02 seconds the step is 3.6. With 10 degrees left
    // the pivot turns 3.6 and the result is false; with 3 left it turns exactly 3, without
    // overshooting, and the result is true.
    pivot.SetRotation(pivot.GetPivotRotation() + Math::Clamp(remaining, -step, step));
    return std::abs(remaining) <= step;
}

// Turns at once and, unlike InterpolatedLookAt, asks neither whether the actor is alive nor
// whether a status effect locks it.
void LookAtWithConstrainedY(const Handle<Actor>& actor, Vector3 position)
{
    Transform& transform = actor->GetTransform();
    if (const ActorModel* model = ModelOf(*actor))
        return LookAtWithConstrainedY(transform, *model, position);
    transform.LookAt(position);
    // LookAt can tilt the actor towards a higher or lower point; keeping only the y angle leaves
    // it upright.
    transform.SetEulerAngles({0, transform.EulerAngles().y, 0});
}

void LookAtWithConstrainedY(const Transform& actorTransform, const ActorModel& actorModel, Vector3 position)
{
    actorModel.GetPivotPoint()->SetDirection(position - actorTransform.Position());
}

void LookAtClosestEnemy(const Handle<Actor>& actor)
{
    if (const Handle<Actor> enemy = GetClosestAliveEnemyTo(actor))
        LookAtWithConstrainedY(actor, enemy->GetTransform().Position());
}

void EnforceGlimmetYValue(const Handle<Actor>& actor)
{
    actor->GetTransform().SetPosition(actor->GetTransform().Position().WithY(EnforcedGlimmetYValue));
}

void EnforceActiveGlimmetsYValue()
{
    std::ranges::for_each(GetAliveGlimmets(), EnforceGlimmetYValue);
}

int TryGetActorDefaultLayer(const Handle<Actor>& actor)
{
    static const std::map<ActorCategory, Layer> layers = {
        {ActorCategory::Hero, Layer::Hero},         {ActorCategory::Villain, Layer::Villain},
        {ActorCategory::Obstacle, Layer::Obstacle}, {ActorCategory::Projectile, Layer::Projectile},
        {ActorCategory::PowerUp, Layer::Powerups},  {ActorCategory::Construct, Layer::Construct}};
    const auto found = layers.find(actor->Category());
    return found == layers.end() ? -1 : found->second.Value();
}

void TrySetActorToDefaultLayer(const Handle<Actor>& actor)
{
    // Without the test, a category missing from the map would pass -1 on as a layer number.
    if (const int layer = TryGetActorDefaultLayer(actor); layer != -1)
        SetActorToLayer(actor, layer);
}

void SetActorToLayer(const Handle<Actor>& actor, int layer)
{
    actor->GetObject().SetLayer(layer);
    if (auto* appearance = actor->Data().TryGet<AppearanceDataComponent>())
        appearance->SetLayer(layer);
}

void SetActorVisible(const Handle<Actor>& actor, bool show)
{
    // The appearance component is a must here, while the arena menu and the status widgets may be
    // missing and are then skipped.
    actor->Data().Get<AppearanceDataComponent>().SetVisible(show);
    if (const Handle<ArenaMenu> arenaMenu = ArenaMenu::Find())
        arenaMenu->ShowCombatStatusIndicatorForActor(actor, show);
    if (auto* widgets = actor->Data().TryGet<ActorStatusUIDataComponent>())
        widgets->SetActive(show);
}

bool ShouldShowGlamourShot(const Handle<Actor>& actor)
{
    return IsActorPlayerOwned(actor);
}

std::string GetLocalizedName(const std::string& actorTag)
{
    return TextOf("GLIMMET_{0}_NAME", actorTag);
}

std::string GetLocalizedShortDescription(const std::string& actorTag)
{
    return TextOf("GLIMMET_{0}_SHORT_DESCRIPTION", actorTag);
}

std::string GetLocalizedMediumDescription(const std::string& actorTag)
{
    return TextOf("GLIMMET_{0}_MEDIUM_DESCRIPTION", actorTag);
}

std::string GetLocalizedLongDescription(const std::string& actorTag)
{
    return TextOf("GLIMMET_{0}_LONG_DESCRIPTION", actorTag);
}

std::string GetLocalizedElementDescription(const std::string& actorTag)
{
    return TextOf("GLIMMET_{0}_ELEMENT_DESCRIPTION", actorTag);
}

std::string GetPortraitPath(const std::string& actorTag, std::optional<int> evoLevel, const std::string& element)
{
    return GetPortraitPath(Definitions().GetActor(actorTag), evoLevel, element);
}

std::string GetPortraitPath(const ActorData& actorData, std::optional<int> evoLevel, const std::string& element)
{
    return PortraitsOf(actorData, evoLevel).GetPortraitPath(element.empty() ? OriginalElementOf(actorData) : element);
}

std::string GetPortraitPath(const std::string& actorTag)
{
    // Asks the portraits without naming an element, so the actor's original element is not looked
    // up, unlike in the overloads above.
    return PortraitsOf(Definitions().GetActor(actorTag), std::nullopt).GetPortraitPath();
}

std::string GetHeroElement(const std::string& heroTag)
{
    static const std::map<std::string, std::string> names = {
        {"fire", "Fire"}, {"water", "Water"}, {"tech", "Tech"}, {"magic", "Magic"}};
    const auto found = names.find(OriginalElementOf(Definitions().GetActor(heroTag)));
    // Anything outside the four keys becomes Earth. The match is case-sensitive: water gives
    // Water, but WATER would give Earth.
    return found == names.end() ? "Earth" : found->second;
}

LoadActorContext GenerateHeroLoadingContext(const std::string& heroTag)
{
    LoadActorContext context;
    // The hero must have level data in the GlimmetManager, as EvoLevel is read straight from the
    // result.
    context.Add(EvoContextItem(GlimmetManager::Instance().GetGlimmetLevelData(heroTag)->EvoLevel()));
    context.Add(ElementContextItem(OriginalElementOf(Definitions().GetActor(heroTag))));
    return context;
}

std::vector<std::string> GetAllHeroTagsWithActiveDevStatus()
{
    const HeroDevStatusData& statuses = *EngineDatabaseItem<HeroDevStatusData>::GetData();
    std::vector<std::string> tags = Definitions().GetAllActorTagsForCategory(ActorCategory::Hero);
    std::erase_if(tags, [&](const std::string& tag) {
        const EDevStatus status = statuses.GetDevStatusForHero(tag);
        // DEV_ACTIVE heroes stay only in internal builds; INACTIVE ones go in every build, and any
        // other status is kept.
        return status == EDevStatus::INACTIVE || (status == EDevStatus::DEV_ACTIVE && !VersionSettings::IsInternal);
    });
    return tags;
}

} // namespace glimmets::ActorUtils
