/*
 * Turns a hero, villain or boss into an asset id and hands it to LoadPortrait, which shows the
 * default portrait, starts the load and sets the texture when it arrives. Subclasses decide where
 * the texture goes: a UI widget or a renderer. The pending id is what ties a finished load to the
 * latest request.
 */
#include "game/ui/displays/ActorPortrait.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/ActorUtils.h"
#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"

namespace glimmets
{

REGISTER_TYPE(ActorPortraitBase, Component);
REGISTER_TYPE(ActorPortraitUI, ActorPortraitBase);
REGISTER_TYPE(ActorPortraitMesh, ActorPortraitBase);

void ActorPortraitBase::Describe(Type<ActorPortraitBase>& type)
{
    type.OptionalField("defaultPortrait", &ActorPortraitBase::defaultPortrait);
}

void ActorPortraitBase::ShowHero(const std::string& actorTag, int evoLevel)
{
    LoadPortrait(ActorUtils::GetPortraitPath(actorTag, evoLevel));
}

void ActorPortraitBase::ShowHero(const ActorData& actorData, int evoLevel)
{
    LoadPortrait(ActorUtils::GetPortraitPath(actorData, evoLevel));
}

void ActorPortraitBase::ShowVillain(const std::string& actorTag, const std::string& element)
{
    LoadPortrait(ActorUtils::GetPortraitPath(actorTag, std::nullopt, element));
}

void ActorPortraitBase::ShowBoss(const std::string& actorTag)
{
    LoadPortrait(ActorUtils::GetPortraitPath(actorTag));
}

void ActorPortraitBase::LoadPortrait(const std::string& assetId)
{
    if (defaultPortrait)
        SetTexture(defaultPortrait);
    // Stored before the load starts, so the callback finds its id even if it runs at once.
    pendingTexture = assetId;
    const auto show = [this, assetId] {
        // If A is asked for and then B, A's callback finds B pending and does nothing. The
        // exchange empties the pending id, so a second callback for the same asset is ignored too.
        if (assetId == pendingTexture)
            SetTexture(VAMAPI::GetAsset<Texture>(std::exchange(pendingTexture, {})));
    };
    const Handle<Component> bucket = PublicAssetsBucket::Find(*this);
    // The asset is booked to the shared bucket if one is found, otherwise to this component.
    // OnDestroy unloads only the component's own bucket.
    AssetsRegistrar::LoadAsset(bucket ? bucket.Get() : this, assetId, {this, show});
}

void ActorPortraitBase::OnDestroy()
{
    AssetsRegistrar::UnloadBucket(this);
}

void ActorPortraitUI::Describe(Type<ActorPortraitUI>& type)
{
    type.OptionalField("texture", &ActorPortraitUI::texture);
}

void ActorPortraitMesh::Describe(Type<ActorPortraitMesh>& type)
{
    type.Field("portraitRenderer", &ActorPortraitMesh::portraitRenderer);
}

void ActorPortraitMesh::SetTexture(const Handle<Texture>& portrait)
{
    // Sprites take the texture directly; other renderers take it as the main texture of their
    // material.
    if (const auto sprite = portraitRenderer.As<SpriteRenderer>())
        sprite->texture = portrait;
    else
        portraitRenderer->GetMaterial().SetMainTexture(portrait);
}

} // namespace glimmets
