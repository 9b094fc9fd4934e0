// Cheats that take the player out of a guild in one press, whatever their rank.
#pragma once

#if GLIMMETS_DEVELOPER

namespace glimmets::GuildCheats
{
void CheatDestroyGuild();
void CheatLeaveGuild();
/// Both ask the server first which guild the player is in; a player in none is left alone.
void DoDestroyGuild();
void DoLeaveGuild(int guildId);
} // namespace glimmets::GuildCheats

#endif
