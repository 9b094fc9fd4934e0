#pragma once

#include "engine/widgets/text/Label.h"
#include "game/Prelude.h"

namespace glimmets
{

/// Shows how much the player has of one item, and counts through a change of any size in about a second.
class InventoryMeter : public Component
{
public:
    static void Describe(Type<InventoryMeter>& type);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    std::string inventoryId;
    Handle<Label> inventoryItemLabel;

private:
    static constexpr float spinDuration = 1;

    void OnInventoryChanged(const std::string& itemId, int delta);
    void Show();

    int actualCount = 0;
    int visualCount = 0;
    /// In counts a second.
    float spinSpeed = 25;
};

} // namespace glimmets
