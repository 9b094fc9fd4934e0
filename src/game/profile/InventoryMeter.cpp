/*
 * Rolls a label from the shown amount to the real one. Inventory events set the target and the
 * speed, Update moves the shown count, and Show writes it.
 */
#include "game/profile/InventoryMeter.h"

#include "game/foundation/LocalizeUtils.h"
#include "game/net/boot/Game.h"
#include "game/profile/User.h"

namespace glimmets
{

REGISTER_TYPE(InventoryMeter);

void InventoryMeter::Describe(Type<InventoryMeter>& type)
{
    type.Field("inventoryId", &InventoryMeter::inventoryId);
    type.Field("inventoryItemLabel", &InventoryMeter::inventoryItemLabel);
}

void InventoryMeter::OnEnable()
{
    if (!Game::user())
        return;
    Game::user()->OnInventoryChange += {this, &InventoryMeter::OnInventoryChanged};
    // Starts level with the inventory, so that enabling the meter does not count up from 0.
    visualCount = actualCount = Game::user()->GetInventoryAmount(inventoryId);
    Show();
}

void InventoryMeter::Update()
{
    if (visualCount == actualCount)
        return;
    // At 100 counts a second, a frame of 0.25 s steps by 25. The minimum of 1 keeps a slow count
    // from rounding down to no movement, and the clamp stops it at the target in either direction.
    const auto step = static_cast<int64_t>(std::max(Time::DeltaTime() * spinSpeed, 1.0f));
    visualCount += static_cast<int>(std::clamp<int64_t>(actualCount - visualCount, -step, step));
    Show();
}

void InventoryMeter::OnDisable()
{
    // The user may be gone by now, and the subscription with it.
    if (Game::user())
        Game::user()->OnInventoryChange.RemoveAll(this);
}

void InventoryMeter::OnInventoryChanged(const std::string& itemId, int /*delta*/)
{
    if (itemId != inventoryId)
        return;
    actualCount = Game::user()->GetInventoryAmount(inventoryId);
    // By all that is left to count, so that a small change cannot slow a large one down.
    spinSpeed = static_cast<float>(std::abs(actualCount - visualCount)) / spinDuration;
}

void InventoryMeter::Show()
{
    inventoryItemLabel->SetText(ToText(visualCount, "N0", LocalizeUtils::Locale()));
}

} // namespace glimmets
