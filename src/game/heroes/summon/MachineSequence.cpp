/*
 * Brings the machine and its prize ball onto the stage, runs them and hides them again. The order
 * is LoadMachine, StartMachine, StopMachine; both later steps use the two instances without
 * checking them. Asset templates are loaded under this component as the key, and UnloadBucket
 * releases them by it. PortalPullSequence strings the steps together and holds the back key for
 * the whole run.
 */
#include "game/heroes/summon/MachineSequence.h"

#include "game/assets/AssetsRegistrar.h"
#include "game/assets/VAMAPI.h"
#include "game/heroes/portal/PortalMachines.h"
#include "game/heroes/portal/PortalStage.h"
#include "game/ui/colors/UIColorWidget.h"
#include "game/ui/menus/MenuManager.h"

namespace glimmets
{

REGISTER_TYPE(MachineSequence, Component);
REGISTER_TYPE(PortalPullSequence, MachineSequence);

void MachineSequence::Describe(Type<MachineSequence>& type)
{
    type.Field("machineLocator", &MachineSequence::machineLocator);
    type.Field("machinePrefabPath", &MachineSequence::machinePrefabPath);
    type.Field("prizeballPrefabPath", &MachineSequence::prizeballPrefabPath);
}

Routine MachineSequence::LoadMachine()
{
    // Only the templates of what is missing: kept instances need theirs no more.
    std::vector<std::string> paths;
    if (!machineInstance)
        paths.push_back(machinePrefabPath);
    if (!prizeballInstance)
        paths.push_back(prizeballPrefabPath);
    // With both instances kept, the list is empty and neither block below runs.
    co_await AssetsRegistrar::LoadAssetsRoutine(this, paths);
    if (!machineInstance)
    {
        machineInstance = Place(machinePrefabPath)->GetComponent<PortalGlimmetMachine>();
        co_await NextFrame();
    }
    if (!prizeballInstance)
    {
        prizeballInstance = Place(prizeballPrefabPath)->GetComponent<PortalPrizeball>();
        // Rarity and element reach the ball here, when it is made. A kept ball skips this, so set
        // them before the first load, or call DestroyMachine before loading again.
        co_await prizeballInstance->Init(rarity, element);
    }
}

// The template must already be loaded. The instance is hidden at once and stays so until
// StartMachine.
Handle<SceneObject> MachineSequence::Place(const std::string& path) const
{
    const auto instance = Instantiate(VAMAPI::GetAsset<SceneObject>(path), machineLocator);
    instance->SetActive(false);
    return instance;
}

void MachineSequence::StartMachine()
{
    for (SceneObject* part : {&machineInstance->GetObject(), &prizeballInstance->GetObject()})
    {
        // Both parts take the layer of the spot they stand on, whatever layer their templates
        // have.
        part->SetLayerRecursively(machineLocator->GetObject().Layer());
        part->SetActive(true);
    }
    if (const auto colors = machineInstance->GetComponent<UIColorWidgetCollection>(); colors && !element.empty())
        colors->ShowColorType(element);
    machineInstance->BeginSequence();
    prizeballInstance->BeginSequence();
    PortalStage::Instance().OpenHangarDoorsToSummon({});
}

void MachineSequence::StopMachine()
{
    machineInstance->GetObject().SetActive(false);
    prizeballInstance->GetObject().SetActive(false);
    prizeballInstance->Shutdown();
}

// Emptying the handles first lets LoadMachine see that new instances are needed, and makes a
// second call harmless.
void MachineSequence::DestroyMachine()
{
    if (const auto machine = std::exchange(machineInstance, nullptr))
        Destroy(machine->GetObject());
    if (const auto ball = std::exchange(prizeballInstance, nullptr))
        Destroy(ball->GetObject());
}

// The handler returns true whatever onPressed does, so a press counts as handled. There is room
// for one earlier handler: a second take before GiveBackKey would overwrite it with this one.
void MachineSequence::TakeBackKey(Callback onPressed)
{
    const Delegate<bool()> handler{this, [onPressed] {
                                       onPressed();
                                       return true;
                                   }};
    earlierBackHandler = std::exchange(MenuManager::Instance().OnSystemBackPressedClientHandler, handler);
}

// Call it once per take. A second call would put an empty handler in place of the one just
// restored.
void MachineSequence::GiveBackKey()
{
    MenuManager::Instance().OnSystemBackPressedClientHandler = std::exchange(earlierBackHandler, {});
}

void MachineSequence::OnDestroy()
{
    AssetsRegistrar::UnloadBucket(this);
}

void PortalPullSequence::Describe(Type<PortalPullSequence>& type)
{
    type.Field("beforePullReveal", &PortalPullSequence::beforePullReveal);
}

Routine PortalPullSequence::ExecuteSequence(Callback onDone)
{
    TakeBackKey();
    co_await LoadMachine();
    StartMachine();
    co_await Seconds(beforePullReveal);
    StopMachine();
    // The templates go but the hidden instances stay, so the next pull finds both and loads
    // nothing.
    AssetsRegistrar::UnloadBucket(this);
    // Comes before onDone, so whatever that opens finds the back key with its usual handler.
    GiveBackKey();
    onDone();
}

} // namespace glimmets
