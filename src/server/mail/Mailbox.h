#pragma once

#include "server/core/Routes.h"

namespace server
{

namespace Mailbox
{

/// Puts a message into a player's mailbox: {headerTag, messageTag, messageArgs, rewards: [{type, id, amount}]}, with
/// headerText or messageText for a text that is no key. The rewards are granted when the player collects it.
void Send(Context& context, AccountId recipient, const Json& message);

} // namespace Mailbox

} // namespace server
