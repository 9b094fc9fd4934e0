/*
 * Declares a component that shows one account's figures in three labels.
 */
#pragma once

#include "game/Prelude.h"
#include "game/net/account/AccountDisplayData.h"

namespace engine
{
// A declaration is enough for the handles below; the source file includes the full type.
class Label;
}

namespace glimmets
{

/// One side of the account chooser.
class UIAccountDisplay : public Component
{
public:
    static void Describe(Type<UIAccountDisplay>& type);

    void DisplayAccountData(const AccountDisplayData& data);

private:
    Handle<Label> playerLevelLabel;
    Handle<Label> hardCurrencyLabel;
    Handle<Label> softCurrencyLabel;
};

} // namespace glimmets
