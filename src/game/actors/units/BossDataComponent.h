// Marks a boss, and says where it stands in a series of appearances.
#pragma once

#include "game/actors/core/DataComponent.h"
#include "game/data/actors/AttributeSet.h"

namespace glimmets
{

class BossDataComponent;

struct BossRecurringInfo
{
    int number = 0;
    int total = 0;
};

class BossAttributeSet : public AttributeSet<BossDataComponent>
{
};

class BossDataComponent : public XmlDataComponent<BossAttributeSet>
{
public:
    bool IsLastAppearance() const { return !recurringInfo || recurringInfo->number == recurringInfo->total; }

    std::optional<BossRecurringInfo> recurringInfo;

private:
    void OnShutdown() override { recurringInfo.reset(); }
};

} // namespace glimmets
