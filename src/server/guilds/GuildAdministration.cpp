// Founding, finding and disbanding guilds, and changing their settings and permissions.

#include "engine/core/Strings.h"
#include "server/accounts/ReservedNames.h"
#include "server/core/Queries.h"
#include "server/core/Throttle.h"
#include "server/guilds/GuildEvent.h"

namespace server
{
namespace
{

namespace Strings = engine::Strings;

constexpr int MaxNameLength = 24;
constexpr int MaxDescriptionLength = 128;
constexpr int MaxLanguageLength = 8;
constexpr int MaxPageSize = 50;

const std::map<std::string, const char*> joinPolicyCodes{{JoinPolicies::Open, "o"},
                                                         {JoinPolicies::Closed, "c"},
                                                         {JoinPolicies::ByApplication, "a"},
                                                         {JoinPolicies::ByInvitation, "i"}};

/// Brackets would read as markup in the game's labels.
void CheckText(std::string& text, const char* what, int maxLength)
{
    text = Strings::Trim(Strings::Replace(text, "\n", " "));
    const auto isAllowed = [](char32_t c) {
        return !Strings::IsControl(c) && c != U'[' && c != U']' && c != U'\uFFFD';
    };
    if (Strings::Utf16Length(text) > maxLength || !std::ranges::all_of(Strings::ToUtf32(text), isAllowed))
        throw Refusal("BadText",
                      fmt::format("A guild's {} has at most {} characters, and no brackets.", what, maxLength));
}

/// The name as it is stored. `ownId` is the guild that may already have that name.
void CheckName(Context& context, std::string& name, int ownId)
{
    name = Strings::PlainSpaces(name);
    CheckText(name, "name", MaxNameLength);
    if (ReservedNames::IsInvisible(name) || ReservedNames::HasHiddenCharacters(name) ||
        ReservedNames::PilesUpMarks(name) || ReservedNames::PassesForComputer(name))
        throw Refusal("BadName", "A guild cannot have that name.");
    // Names are compared as players would read them, as display names are.
    if (Guild::IsNameTaken(context, name, ownId))
        throw Refusal("NameTaken", "Another guild has that name.");
}

/// The settings as they are stored. `ownId` is the guild that may already have that name. The name that the guild
/// has now is kept as it is, since rules made after it was given must not stop its officers from changing the rest.
GuildSettings Checked(Context& context, GuildSettings settings, int ownId = 0,
                      const std::optional<std::string>& nameNow = std::nullopt)
{
    if (settings.name != nameNow)
        CheckName(context, settings.name, ownId);
    CheckText(settings.description, "description", MaxDescriptionLength);
    CheckText(settings.language, "language", MaxLanguageLength);
    CheckText(settings.nation, "nation", MaxNameLength);
    if (!joinPolicyCodes.contains(settings.joinPolicy))
        throw Refusal("BadJoinPolicy", "There is no such join policy.");
    return settings;
}

/// How often each account, each address and everyone have named a guild lately.
struct GuildNamings : SharedThrottle
{
    explicit GuildNamings(Context& context)
        : SharedThrottle(context.options.guildNames, context.options.listen.networks)
    {
    }
};

/// Founding and renaming take names that no other guild may have, so they come at a rate. Called once the request is
/// known to be sound, as a refused one must not count, nor must one that a later step or the store refuses.
void TakeName(Call& call)
{
    call.context.State<GuildNamings>().TakeFor(
        call,
        Refusal("TooManyNames", "Guilds have been named too often lately. Try again later.", Refusal::TooManyRequests)
            .By("guildNames"));
}

Json Create(Call& call)
{
    const Json body = call.Body();
    const auto text = [&](const char* key) { return body.ValueOr(key, "").AsString(); };
    Guild guild =
        Guild::Create(call.context, Checked(call.context, {text("name"), text("description"), text("language"),
                                                           text("nation"), text("joinPolicy")}));
    guild.Add(call.account.Id(), Guild::LeaderRank);
    TakeName(call);
    return guild.Id();
}

Json Destroy(Call& call)
{
    Guild guild = Guild::OfCaller(call, call.Body().AsInt(), Permission::Destroy);
    guild.Destroy();
    return guild.Id();
}

/// Answers the value now in force.
Endpoint::Handler Change(const char* key, std::string GuildSettings::* setting, Permission needed)
{
    return [=](Call& call) {
        const Json body = call.Body();
        Guild guild = Guild::OfCaller(call, body.At("guildId").AsInt(), needed);
        GuildSettings settings = guild.Settings();
        const std::string nameNow = settings.name;
        settings.*setting = body.At(key).AsString();
        settings = Checked(call.context, settings, guild.Id(), nameNow);
        if (settings.name != nameNow)
            TakeName(call);
        guild.SetSettings(settings);
        return Json(settings.*setting);
    };
}

Json ChangeJoinPolicy(Call& call)
{
    const Json policy = Change("newJoinPolicy", &GuildSettings::joinPolicy, Permission::ChangeJoinPolicy)(call);
    return joinPolicyCodes.at(policy.AsString());
}

Json Summary(const Guild& guild)
{
    const GuildSettings settings = guild.Settings();
    return Json::Object{{"id", guild.Id()},
                        {"name", settings.name},
                        {"description", settings.description},
                        {"memberCount", guild.Members().size()},
                        {"joinPolicy", settings.joinPolicy},
                        {"nation", settings.nation}};
}

Json GetDetails(Call& call)
{
    const Guild guild = Guild::Get(call.context, call.Body().AsInt());
    const GuildMember leader = guild.Members().at(0);
    Json details = Summary(guild);
    details["language"] = guild.Settings().language;
    details["leaderId"] = leader.id;
    details["leaderDisplayName"] = leader.name;
    details["pendingMemberCount"] =
        call.db.Scalar("SELECT count(*) FROM guild_pendings WHERE guild_id = ?", guild.Id()).Int();
    details["creationDate"] = guild.CreatedAt();
    return details;
}

/// Those that the player may join or apply to, with room, in two orders taken in turn: all of them, the newest first,
/// and those that others have joined or whose members have scored in the running event (those with more members than
/// their founder first, then the most points, then the newest). A guild that a friend has just founded thus shows at
/// the top, while a crowd of new guilds of only their founder takes at most every other place of a page. A search that
/// comes too soon finds none.
Json GetJoinable(Call& call)
{
    const Json body = call.Body();
    Json guilds = Json::Array{};
    if (!TakeQuery(call))
        return Json::Object{{"guilds", guilds}};
    const int offset = std::max(body.At("offset").AsInt(), 0);
    const int count = std::clamp(body.At("count").AsInt(), 0, MaxPageSize);
    const std::optional<GuildEvent> event = GuildEvent::Current(call.context);
    // Each place of the page takes one guild of either order, or skips one already placed from the other, so twice
    // the places read from each order are enough.
    const int64_t read = 2 * (static_cast<int64_t>(offset) + count);
    const auto ids = [&](const std::vector<Row>& rows) {
        std::vector<int> listed;
        for (const Row& row : rows)
            listed.push_back(row[0].Int());
        return listed;
    };
    const int64_t eventId = event ? event->Id() : 0;
    const std::string language = body.At("language").AsString();
    const std::vector<int> joined = ids(call.db.Query(
        "SELECT id FROM (SELECT id, (SELECT count(*) FROM guild_members WHERE guild_id = id) AS members, "
        "(SELECT coalesce(sum(points), 0) FROM event_scores WHERE event_id = ? AND guild_id = id) AS points "
        "FROM guilds WHERE language = ? COLLATE NOCASE AND join_policy IN (?, ?)) "
        "WHERE members < ? AND (members > 1 OR points > 0) ORDER BY min(members, 2) DESC, points DESC, id DESC LIMIT ?",
        eventId, language, JoinPolicies::Open, JoinPolicies::ByApplication, Guild::MaxMembers, read));
    const std::vector<int> newest =
        ids(call.db.Query("SELECT id FROM guilds WHERE language = ? COLLATE NOCASE AND join_policy IN (?, ?) "
                          "AND (SELECT count(*) FROM guild_members WHERE guild_id = id) < ? ORDER BY id DESC LIMIT ?",
                          language, JoinPolicies::Open, JoinPolicies::ByApplication, Guild::MaxMembers, read));
    std::vector<int> page;
    std::set<int> placed;
    size_t nextJoined = 0, nextNewest = 0;
    bool fromJoined = false;
    while (page.size() < static_cast<size_t>(offset) + count &&
           (nextJoined < joined.size() || nextNewest < newest.size()))
    {
        const std::vector<int>& order = fromJoined ? joined : newest;
        size_t& next = fromJoined ? nextJoined : nextNewest;
        while (next < order.size() && placed.contains(order[next]))
            ++next;
        if (next < order.size())
        {
            placed.insert(order[next]);
            page.push_back(order[next++]);
        }
        fromJoined = !fromJoined;
    }
    for (size_t i = static_cast<size_t>(offset); i < page.size(); ++i)
        guilds.Append(Summary(Guild::Get(call.context, page[i])));
    return Json::Object{{"guilds", guilds}};
}

Json GetRankPermissions(Call& call)
{
    const Guild guild = Guild::OfCaller(call, call.Body().AsInt());
    Json ranks = Json::Array{};
    for (int rank = Guild::LeaderRank; rank <= Guild::MemberRank; ++rank)
        ranks.Append(Json::Object{{"rank", rank}, {"permissions", guild.PermissionsOf(rank)}});
    return Json::Object{{"guildId", guild.Id()}, {"rankPermissions", ranks}};
}

Json ChangeRankPermissions(Call& call)
{
    const Json body = call.Body();
    Guild guild = Guild::OfCaller(call, body.At("guildId").AsInt(), Permission::ChangeRankPermissions);
    const int rank = body.At("rank").AsInt();
    const int permissions = body.At("newPermissions").AsInt();
    const int ownRank = guild.Member(call.account.Id()).rank;
    if (rank <= ownRank || rank > Guild::MemberRank)
        RefuseAsForbidden("You can only change the permissions of a rank below your own.");
    if (permissions & ~guild.PermissionsOf(rank) & ~guild.PermissionsOf(ownRank))
        RefuseAsForbidden("You cannot grant a permission that you lack.");
    guild.SetPermissions(rank, permissions);
    return permissions;
}

const Endpoint create{"guilds/create", Create};
const Endpoint destroy{"guilds/destroy", Destroy};
const Endpoint getDetails{"guilds/getDetails", GetDetails};
const Endpoint getJoinable{"guilds/getJoinable", GetJoinable};
const Endpoint changeName{"guilds/changeName", Change("newName", &GuildSettings::name, Permission::ChangeName)};
const Endpoint changeDescription{"guilds/changeDescription",
                                 Change("newDescription", &GuildSettings::description, Permission::ChangeDescription)};
const Endpoint changeLanguage{"guilds/changeLanguage",
                              Change("newLanguage", &GuildSettings::language, Permission::ChangeLanguage)};
const Endpoint changeNation{"guilds/changeNation",
                            Change("newNation", &GuildSettings::nation, Permission::ChangeNation)};
const Endpoint changeJoinPolicy{"guilds/changeJoinPolicy", ChangeJoinPolicy};
const Endpoint getRankPermissions{"guilds/getRankPermissions", GetRankPermissions};
const Endpoint changeRankPermissions{"guilds/changeRankPermissions", ChangeRankPermissions};

} // namespace
} // namespace server
