// What a portal pull and a summons share: the machine that comes onto the stage, and the prize ball that drops from it.
#pragma once

#include "game/Prelude.h"

namespace glimmets
{

class PortalGlimmetMachine;
class PortalPrizeball;

class MachineSequence : public Component
{
public:
    static void Describe(Type<MachineSequence>& type);

protected:
    /// Makes whichever of the two is missing, out of sight.
    Routine LoadMachine();
    void StartMachine();
    void StopMachine();
    void DestroyMachine();
    /// Keeps the back key from the menus until it is given back, as they wait unseen for the presentation's end.
    void TakeBackKey(Callback onPressed = {});
    void GiveBackKey();
    void OnDestroy() override;

    Handle<PortalGlimmetMachine> machineInstance;
    Handle<PortalPrizeball> prizeballInstance;
    std::string element = "none";
    std::string rarity = "Common";

private:
    Handle<SceneObject> Place(const std::string& path) const;

    Handle<Transform> machineLocator;
    std::string machinePrefabPath, prizeballPrefabPath;
    Delegate<bool()> earlierBackHandler;
};

/// Plays between paying for a pull and seeing its rewards. It keeps its machine for the next one.
class PortalPullSequence : public MachineSequence
{
public:
    static void Describe(Type<PortalPullSequence>& type);

    void PlaySequence(Callback onDone) { StartRoutine(ExecuteSequence(std::move(onDone))); }

private:
    Routine ExecuteSequence(Callback onDone);

    float beforePullReveal = 1;
};

} // namespace glimmets
