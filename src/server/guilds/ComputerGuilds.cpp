// The guilds that the computer runs, so that one player alone has a guild to join and rivals to beat.

#include "server/guilds/Guild.h"

namespace server
{
namespace
{

constexpr const char* TablePath = "guilds/ComputerGuilds.json";

void FoundOnce(Call& call, Json&)
{
    if (!call.context.content.Exists(TablePath) || call.db.First("SELECT 1 FROM guild_members WHERE player_id < 0"))
        return;
    for (const Json& entry : call.context.content.Table(TablePath).AsArray())
    {
        Guild guild = Guild::Create(call.context, {.name = entry.At("name").AsString() + Guild::ComputerLabel,
                                                   .description = entry.At("description").AsString(),
                                                   .language = "en",
                                                   .nation = entry.At("nation").AsString(),
                                                   .joinPolicy = JoinPolicies::Open});
        int place = 0;
        for (const auto& [name, pace] : entry.At("members").AsObject())
            guild.AddComputerMember(name, std::min(Guild::LeaderRank + place++, Guild::MemberRank), pace.AsInt());
    }
}

const HelloFields foundOnce{"computer guilds", FoundOnce};

} // namespace
} // namespace server
