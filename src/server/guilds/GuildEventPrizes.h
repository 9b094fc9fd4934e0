#pragma once

#include "server/core/Routes.h"

namespace server
{

/// Mails the caller, once, the prizes of each event in which they scored and that was over by that time: for their
/// own rank, their guild's, and the boss's levels that the guild brought down. One who has left the guild gets none.
void SendGuildEventPrizes(Call& call, Timestamp overBy);

} // namespace server
