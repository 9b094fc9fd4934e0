#pragma once

#include "game/fx/audio/SoundGroup.h"

namespace glimmets
{

// Plays a sound when its object is switched on, or when a control or a clip event asks for it.
class SoundPlayer : public Component
{
public:
    static void Describe(Type<SoundPlayer>& type);

    void OnEnable() override;
    void PlayDefaultSoundGroup() { PlaySoundGroup(defaultSoundGroup); }
    void PlaySoundGroup(Handle<SoundGroup> soundGroup);

    Handle<SoundGroup> defaultSoundGroup;
    bool playDefaultOnEnable = false;
};

} // namespace glimmets
