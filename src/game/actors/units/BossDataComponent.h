// Marks a boss, and says where it stands in a series of appearances.
#pragma once

#include "game/actors/core/DataComponent.h"
#include "game/data/actors/AttributeSet.h"

namespace glimmets
{

class BossDataComponent;

struct BossRecurringInfo
{
    // From "number/total"; nothing for any other text.
    static std::optional<BossRecurringInfo> Parse(std::string_view text);
    std::string ToString() const { return fmt::format("{0}/{1}", number, total); }
    bool IsLastAppearance() const { return number == total; }
    bool operator==(const BossRecurringInfo&) const = default;

    int number = 0;
    int total = 0;
};

class BossAttributeSet : public AttributeSet<BossDataComponent>
{
};

class BossDataComponent : public XmlDataComponent<BossAttributeSet>
{
public:
    bool IsLastAppearance() const { return !recurringInfo || recurringInfo->IsLastAppearance(); }

    std::optional<BossRecurringInfo> recurringInfo;

private:
    void OnShutdown() override { recurringInfo.reset(); }
};

} // namespace glimmets
