/*
 * Instantiates each listed prefab under this object's parent, matches its layer and position to
 * this object, and hands its removal to a ParticleDestroy.
 */
#include "game/fx/effects/particles/KelvossEffectSpawner.h"

#include "game/fx/effects/particles/ParticleDestroy.h"

namespace glimmets
{

REGISTER_TYPE(KelvossEffectSpawner, Component);

void KelvossEffectSpawner::Describe(Type<KelvossEffectSpawner>& type)
{
    type.Field("_fxPrefabs", &KelvossEffectSpawner::fxPrefabs);
    type.Field("_destroyWhenDone", &KelvossEffectSpawner::destroyWhenDone);
    type.Field("_lifetime", &KelvossEffectSpawner::lifetime);
    type.Method("Play", &KelvossEffectSpawner::Play);
}

void KelvossEffectSpawner::Play()
{
    // The effects become siblings, not children, so this object must have a parent when Play is
    // called.
    Transform& parent = *GetTransform().Parent();
    for (const auto& prefab : fxPrefabs)
    {
        const auto effect = Instantiate(prefab, parent);
        // Clears the local pose under the new parent. The position is set only afterwards, since
        // this would undo it.
        effect->GetTransform().ResetLocal();
        effect->SetLayerRecursively(GetObject().Layer());
        effect->GetTransform().SetPosition(GetTransform().Position());
        effect->GetOrAddComponent<ParticleDestroy>()->Init(destroyWhenDone, lifetime);
    }
}

} // namespace glimmets
