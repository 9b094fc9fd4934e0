/*
 * Loads the sound set that an actor's XML names and plays its sounds by tag through the shared
 * SoundManager, for direct callers and for actions in a list.
 */
#include "game/fx/audio/AudioDataComponent.h"

#include "game/actors/core/Actor.h"
#include "game/assets/VAMAPI.h"
#include "game/fx/audio/SoundManager.h"

namespace glimmets
{

REGISTER_TYPE(AudioAttributeSet);
REGISTER_TYPE(AudioDataComponent);

void AudioDataComponent::OnLoad()
{
    sfxSet = VAMAPI::GetAsset<ActorSFXSet>(Xml().SFXSetPath());
}

void AudioDataComponent::PlaySFX(ActorSFXTag tag) const
{
    SoundManager::Instance().SfxPlayer().Play(sfxSet->GetSoundGroup(tag));
}

void PlaySFXAction::Execute()
{
    MyActor()->Data().Get<AudioDataComponent>().PlaySFX(tag);
}

} // namespace glimmets
