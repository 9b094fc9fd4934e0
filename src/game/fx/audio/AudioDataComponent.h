#pragma once

#include "game/actors/core/ActionList.h"
#include "game/actors/core/DataComponent.h"
#include "game/data/actors/AttributeSet.h"
#include "game/fx/audio/SoundGroup.h"

namespace glimmets
{

class AudioDataComponent;

// Names the actor's set of sounds.
class AudioAttributeSet : public AttributeSet<AudioDataComponent>
{
public:
    const std::string& SFXSetPath() const { return sfxSetPath; }
    void CollectAssetDependencies(AssetIdSet& assets, const LoadActorContext&) const override
    {
        assets.insert(sfxSetPath);
    }

private:
    void Map(const XmlFields& xml) override { xml.Required("sfxSetPath", sfxSetPath); }

    std::string sfxSetPath;
};

// Plays the sounds of an actor's set by their tags.
class AudioDataComponent : public XmlDataComponent<AudioAttributeSet>
{
public:
    void PlaySFX(ActorSFXTag tag) const;

private:
    void OnLoad() override;

    Handle<ActorSFXSet> sfxSet;
};

// Plays one of its actor's sounds.
class PlaySFXAction : public ActionBase
{
public:
    void Execute() override;

    ActorSFXTag tag = ActorSFXTag::ReceiveDamage;
};

} // namespace glimmets
