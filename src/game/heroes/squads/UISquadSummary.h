// The slots of one squad, side by side; and the area of the squad editor that holds them.
#pragma once

#include "game/Prelude.h"
#include "game/heroes/SquadProfileData.h"

namespace engine
{
class ScrollView;
} // namespace engine

namespace glimmets
{

class UISquadHeroButton;

class UISquadSummary : public Component
{
public:
    static void Describe(Type<UISquadSummary>& type);

    /// A squad that the player has never edited is filled first.
    void Show(ESquadIndex index, int size);
    void UpdateSlot(int slot);
    void Refresh();
    /// Readies the slots for editing.
    void SetupHeroes();
    /// Dragging on a slot moves that view.
    void SetViewMode(const Handle<ScrollView>& scrollView);
    void DeselectAll();
    const std::vector<Handle<UISquadHeroButton>>& Slots() const { return slotList; }

private:
    void TryBuildSlots();

    ESquadIndex squadIndex = ESquadIndex::Tutorial;
    int squadSize = 0;
    Handle<SceneObject> slotPrefab;
    std::vector<Handle<Transform>> slotTransforms;
    std::vector<Handle<UISquadHeroButton>> slotList;
};

class UIHeroSquadSelect : public Component
{
public:
    static void Describe(Type<UIHeroSquadSelect>& type);

    void SetTeam(ESquadIndex teamID, int teamSize);
    void Refresh() { squadInfo->Refresh(); }
    void UpdateSlot(int slot) { squadInfo->UpdateSlot(slot); }
    void StartHeroSelect() { chooseHeroLabel->SetActive(true); }
    void EndHeroSelect() { chooseHeroLabel->SetActive(false); }

private:
    void Start() override { EndHeroSelect(); }

    Handle<SceneObject> squadInfoPrefab;
    Handle<UISquadSummary> squadInfo;
    Handle<SceneObject> chooseHeroLabel;
    Handle<Transform> SquadTransform;
};

} // namespace glimmets
