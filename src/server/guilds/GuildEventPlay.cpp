// Taking part in guild events: the game's poll, social nodes and battle scores.
#include "server/guilds/GuildEventPlay.h"

#include "engine/core/Parse.h"
#include "engine/io/Xml.h"
#include "server/guilds/GuildEvent.h"
#include "server/guilds/GuildEventPrizes.h"

namespace server
{
namespace
{

/// How long after its event or its social node has closed a battle still counts.
constexpr Timestamp BattleGrace = 30 * Minute;
/// The game's clock can run this far behind, and must still find a node open as soon as it is paid for.
constexpr Timestamp ClockLag = 5 * Second;
constexpr int SocialTileType = 2;
/// A won battle ends no sooner than this after the one before: the game holds a battle's end for 1.5 s before its
/// rewards, which the player taps through, and the next battle begins back on the map and is fought shot by shot.
constexpr Timestamp ShortestBattle = 5 * Second;
/// The game spends a battle's stamina as it begins, and the server counts it as its result comes, so it lets the
/// stamina that recharges while a long battle is fought come on top of the game's most.
constexpr Timestamp LongBattle = 30 * Minute;

enum class EventError
{
    GuildMismatch = 100,
    PlayerNotInAGuild = 105,
    MissionNotFound = 200,
    EventNotFound = 300,
    EventNotCurrent = 305,
    SocialNodeNotFound = 400,
    SocialNodeMismatch = 405,
    SocialNodeAlreadyActive = 410,
    SocialNodeNotEnoughCurrency = 415
};

const Schema schema{R"(
    CREATE TABLE IF NOT EXISTS event_node_progress (
        event_id INTEGER NOT NULL,
        account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        node_id TEXT NOT NULL,
        progress TEXT NOT NULL,
        PRIMARY KEY (event_id, account_id, node_id));
    CREATE TABLE IF NOT EXISTS event_social_nodes (
        event_id INTEGER NOT NULL,
        guild_id INTEGER NOT NULL REFERENCES guilds(id) ON DELETE CASCADE,
        node_id TEXT NOT NULL,
        starts_at INTEGER NOT NULL,
        ends_at INTEGER NOT NULL,
        opener_id INTEGER NOT NULL,
        opener_name TEXT NOT NULL,
        PRIMARY KEY (event_id, guild_id, node_id));
    CREATE TABLE IF NOT EXISTS event_debug_unlocks (
        account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
        unlocked_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS event_last_reports (
        account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
        report TEXT NOT NULL,
        reply TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS event_stamina (
        account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
        stamina INTEGER NOT NULL,
        recharge_began INTEGER,
        last_won_at INTEGER))"};

/// The event stamina's settings, from the configuration that the game reads them from too.
struct StaminaRules
{
    explicit StaminaRules(Context& context)
    {
        const engine::XmlNode rules =
            engine::XmlDocument::Parse(context.content.Configs().at("EventStaminaData"), "EventStaminaData").Root();
        most = engine::ParseInt(rules.RequireAttribute("defaultMax"));
        interval = engine::ParseInt(rules.RequireAttribute("rechargeInterval")) * Second;
        perInterval = engine::ParseInt(rules.RequireAttribute("amountPerRecharge"));
    }

    int64_t most = 0;
    Timestamp interval = 0;
    int64_t perInterval = 0;
};

[[noreturn]] void Refuse(EventError error, const char* message)
{
    throw Refusal(std::to_string(static_cast<int>(error)), message);
}

Guild CallersGuild(Call& call)
{
    const std::optional<Guild> guild = Guild::OfPlayer(call.context, call.account.Id());
    if (!guild)
        Refuse(EventError::PlayerNotInAGuild, "You are not in a guild.");
    return *guild;
}

GuildEvent RunningEvent(Call& call, int id, Timestamp grace)
{
    const std::optional<GuildEvent> event = GuildEvent::Find(call.context, id);
    if (!event)
        Refuse(EventError::EventNotFound, "There is no such event.");
    if (call.context.Now() < event->Start() || call.context.Now() >= event->End() + grace)
        Refuse(EventError::EventNotCurrent, "That event is not running.");
    return *event;
}

bool IsSocial(const Json& tile)
{
    return tile["eventTileType"] == Json(SocialTileType);
}

/// 0 for a node that was never opened.
Timestamp OpenUntil(Call& call, const GuildEvent& event, const Guild& guild, const std::string& nodeId)
{
    return call.db
        .Scalar("SELECT ends_at FROM event_social_nodes WHERE event_id = ? AND guild_id = ? AND node_id = ?",
                event.Id(), guild.Id(), nodeId)
        .Int64();
}

Json NodeProgress(Call& call, const GuildEvent& event)
{
    Json nodes = Json::Array{};
    for (const Row& row : call.db.Query(
             "SELECT progress FROM event_node_progress WHERE event_id = ? AND account_id = ? ORDER BY node_id",
             event.Id(), call.account.Id()))
        nodes.Append(Json::Parse(row[0].Text()));
    return nodes;
}

Json SocialNodes(Call& call, const GuildEvent& event, const Guild& guild)
{
    Json nodes = Json::Array{};
    for (const Row& row :
         call.db.Query("SELECT node_id, starts_at, ends_at, opener_id, opener_name FROM event_social_nodes "
                       "WHERE event_id = ? AND guild_id = ? ORDER BY node_id",
                       event.Id(), guild.Id()))
        nodes.Append(Json::Object{{"nodeID", row[0].Text()},
                                  {"startTime", FormatUtc(row[1].Int64() - ClockLag)},
                                  {"endTime", FormatUtc(row[2].Int64())},
                                  {"activatedByID", row[3].Int()},
                                  {"activatedByDisplayName", row[4].Text()}});
    return nodes;
}

bool HasNodeOpenedOrClosed(Call& call, const GuildEvent& event, const Guild& guild, Timestamp since)
{
    // A start is stored to the whole second.
    return call.db
        .First("SELECT 1 FROM event_social_nodes WHERE event_id = ?1 AND guild_id = ?2 AND (starts_at >= ?3 OR ends_at "
               "BETWEEN ?3 AND ?4)",
               event.Id(), guild.Id(), since - Second, call.context.Now())
        .has_value();
}

/// When the developers' tools last opened the caller's tiles; 0 for never.
Timestamp DebugUnlockOf(Call& call)
{
    return call.db.Scalar("SELECT unlocked_at FROM event_debug_unlocks WHERE account_id = ?", call.account.Id())
        .Int64();
}

/// The game waits for this at start-up, so it never refuses.
Json GetGuildEvents(Call& call)
{
    const Timestamp since = call.Body().At("lastUpdateTime").AsInt64();
    Json reply = Json::Object{{"updateTime", call.context.Now()}};
    const std::optional<GuildEvent> current = GuildEvent::Current(call.context);
    if (!current)
        return reply;
    SendGuildEventPrizes(call, call.context.Now() - BattleGrace);

    const std::optional<Guild> guild = Guild::OfPlayer(call.context, call.account.Id());
    // The game drops its progress and nodes with the old list, so a new list brings them all.
    const bool isStale = since < current->Start() || since <= Guild::LastMoveOf(call.context, call.account.Id()) ||
                         since <= DebugUnlockOf(call);
    if (isStale)
    {
        for (const int id : {current->Id() - 1, current->Id(), current->Id() + 1})
            if (const std::optional<GuildEvent> event = GuildEvent::Find(call.context, id))
                reply["events"].Append(event->ToJson(guild));
        reply["nodeProgress"] = NodeProgress(call, *current);
    }
    if (guild && (isStale || HasNodeOpenedOrClosed(call, *current, *guild, since)))
        reply["socialNodes"] = SocialNodes(call, *current, *guild);
    if (const auto encounter = current->CurrentEncounter())
        reply["currentBossMob"] = current->ToJson(*encounter, guild);
    return reply;
}

void PayForNode(Account& account, const GuildEvent& event, const Json& tile)
{
    const std::map<std::string, int> price{{event.KeyItem(), tile.ValueOr("socialKeysRequired", 0).AsInt()},
                                           {event.CurrencyItem(), tile.ValueOr("socialCurrencyRequired", 0).AsInt()}};
    for (const auto& [item, amount] : price)
        if (account.Amount(item) < amount)
            Refuse(EventError::SocialNodeNotEnoughCurrency, "You cannot pay for that.");
    for (const auto& [item, amount] : price)
        if (amount > 0)
            account.Spend(item, amount);
}

Json OpenNode(Call& call, const Json& request)
{
    const Guild guild = CallersGuild(call);
    const GuildEvent event = RunningEvent(call, request.At("eventID").AsInt(), 0);
    const std::string nodeId = request.At("nodeID").AsString();
    const Json* tile = event.Tile(nodeId);
    if (!tile)
        Refuse(EventError::SocialNodeNotFound, "There is no such node.");
    if (!IsSocial(*tile))
        Refuse(EventError::SocialNodeMismatch, "That is no social node.");
    if (call.context.Now() <= OpenUntil(call, event, guild, nodeId))
        Refuse(EventError::SocialNodeAlreadyActive, "That node is already open.");
    PayForNode(call.account, event, *tile);

    const Timestamp now = call.context.Now() / Second * Second;
    const Timestamp end = now + tile->At("unlockDurationMinutes").AsInt() * Minute;
    call.db.Execute("REPLACE INTO event_social_nodes VALUES (?, ?, ?, ?, ?, ?, ?)", event.Id(), guild.Id(), nodeId, now,
                    end, call.account.Id(), call.account.DisplayName());
    return Json::Object{{"startTime", FormatUtc(now - ClockLag)},
                        {"endTime", FormatUtc(end)},
                        {"modifiedItems", call.account.ModifiedItems()}};
}

/// Its refusals travel inside an ordinary reply.
Json ActivateSocialNode(Call& call)
{
    const Json request = call.Body();
    try
    {
        return OpenNode(call, request);
    }
    catch (const Refusal& refusal)
    {
        return Json::Object{
            {"error", Json::Object{{"errorCode", std::stoi(refusal.code)}, {"description", refusal.what()}}}};
    }
}

Json ProgressOn(Call& call, const GuildEvent& event, const Json& tile)
{
    const std::string nodeId = tile.At("id").AsString();
    const SqlValue stored =
        call.db.Scalar("SELECT progress FROM event_node_progress WHERE event_id = ? AND account_id = ? AND node_id = ?",
                       event.Id(), call.account.Id(), nodeId);
    if (!stored.IsNull())
        return Json::Parse(stored.Text());
    Json progress = Json::Object{{"nodeID", nodeId}};
    for (size_t star = 1; star <= tile.At("starObjectives").At("requirements").Size(); ++star)
        progress["starProgress"].Append(
            Json::Object{{"starNumber", star}, {"timesCompleted", 0}, {"points", 0}, {"objectiveProgress", 0}});
    return progress;
}

int StarCount(const Json& progress)
{
    return static_cast<int>(std::ranges::count_if(
        progress.At("starProgress").AsArray(), [](const Json& star) { return star.At("timesCompleted").AsInt() > 0; }));
}

/// Notes the stars that the objectives' scores earn, and answers their points.
int EarnStars(Json& progress, const Json& tile, const Json& scores)
{
    const char* pointsKey = StarCount(progress) > 0 ? "repeatStarPoints" : "firstStarPoints";
    Json::Array& stars = progress["starProgress"].AsArray();
    int earned = 0;
    for (size_t i = 0; i < std::min(stars.size(), scores.Size()); ++i)
    {
        const int score = scores.At(i).AsInt();
        stars[i]["objectiveProgress"] = std::max(stars[i].At("objectiveProgress").AsInt(), score);
        if (score < tile.At("starObjectives").At("requirements").At(i).At("requiredScore").AsInt())
            continue;
        const int points = tile.At("starPoints").At("pointValues").At(i).At(pointsKey).AsInt();
        stars[i]["timesCompleted"] = stars[i].At("timesCompleted").AsInt() + 1;
        stars[i]["points"] = stars[i].At("points").AsInt() + points;
        earned += points;
    }
    return earned;
}

std::optional<Timestamp> OptionalTime(const SqlValue& value)
{
    return value.IsNull() ? std::nullopt : std::optional(value.Int64());
}

/// A result counts only for a battle that the player could have fought: one paid for with event stamina, which the
/// server counts as the game does, and, when won, one that ends no sooner than the shortest battle after the last.
void PayForBattle(Call& call, const Json& tile, bool won)
{
    const StaminaRules& rules = call.context.State<StaminaRules>();
    const int64_t most = rules.most + (rules.interval > 0 ? LongBattle / rules.interval * rules.perInterval : 0);
    const Timestamp now = call.context.Now();
    int64_t stamina = most;
    std::optional<Timestamp> began;
    std::optional<Timestamp> lastWon;
    if (const auto row = call.db.First(
            "SELECT stamina, recharge_began, last_won_at FROM event_stamina WHERE account_id = ?", call.account.Id()))
    {
        stamina = (*row)[0].Int64();
        began = OptionalTime((*row)[1]);
        lastWon = OptionalTime((*row)[2]);
    }
    // Whole intervals since the recharge began, up to the most; a full meter begins again when it is next spent.
    if (began && rules.interval > 0)
    {
        const int64_t intervals = std::max<Timestamp>(now - *began, 0) / rules.interval;
        stamina = std::min(most, stamina + intervals * rules.perInterval);
        began = stamina >= most ? std::nullopt : std::optional(*began + intervals * rules.interval);
    }

    const int cost = tile.ValueOr("gumptionCost", 0).AsInt();
    if (stamina < cost)
        throw Refusal("NotEnoughStamina", "That battle was not paid for with event stamina");
    if (won && lastWon && now - *lastWon < ShortestBattle)
        throw Refusal("TooSoon", "No battle is won so soon after the last");
    stamina -= cost;
    if (stamina < most && !began)
        began = now;
    call.db.Execute("REPLACE INTO event_stamina VALUES (?, ?, ?, ?)", call.account.Id(), stamina, began,
                    won ? std::optional(now) : lastWon);
}

Json Score(Call& call, const Json& report)
{
    const Guild guild = CallersGuild(call);
    if (report.At("guildID").AsInt() != guild.Id())
        Refuse(EventError::GuildMismatch, "You are not in that guild.");
    GuildEvent event = RunningEvent(call, report.At("eventID").AsInt(), BattleGrace);
    const std::string nodeId = report.At("nodeID").AsString();
    const Json* tile = event.Tile(nodeId);
    if (!tile)
        Refuse(EventError::MissionNotFound, "The event has no such mission.");
    if (IsSocial(*tile) && call.context.Now() > OpenUntil(call, event, guild, nodeId) + BattleGrace)
        Refuse(EventError::SocialNodeMismatch, "That node is not open.");
    PayForBattle(call, *tile, report.At("won").AsBool());

    Json progress = ProgressOn(call, event, *tile);
    const int starsBefore = StarCount(progress);
    const int points = report.At("won").AsBool() ? EarnStars(progress, *tile, report.At("objectives")) : 0;
    call.db.Execute("REPLACE INTO event_node_progress VALUES (?, ?, ?, ?)", event.Id(), call.account.Id(), nodeId,
                    progress.Dump());
    event.AddPoints(guild, call.account.Id(), points);

    const std::vector<GuildEvent::Score> scores = event.Scores(guild);
    const auto own = std::ranges::find(scores, call.account.Id(), [](const auto& score) { return score.member.id; });
    return Json::Object{{"newPointsEarned", points},
                        {"pointsTotal", own->points},
                        {"newStarsEarned", StarCount(progress) - starsBefore},
                        {"starsTotal", StarCount(progress)},
                        {"nodeProgress", progress}};
}

/// A first star on every tile of the running event that the caller has not won, which opens the whole map to them.
/// Only a server for developers offers it.
Json DebugUnlockAllTiles(Call& call)
{
    if (!call.context.options.developer)
        throw Refusal("NotFound", "No such endpoint", Refusal::NotFound);
    const std::optional<GuildEvent> event = GuildEvent::Current(call.context);
    if (!event)
        return false;
    for (const std::string& id : event->TileIds())
    {
        const Json* tile = event->Tile(id);
        if (!tile)
            continue;
        Json progress = ProgressOn(call, *event, *tile);
        Json::Array& stars = progress["starProgress"].AsArray();
        if (stars.empty() || StarCount(progress) > 0)
            continue;
        stars.front()["timesCompleted"] = 1;
        call.db.Execute("REPLACE INTO event_node_progress VALUES (?, ?, ?, ?)", event->Id(), call.account.Id(), id,
                        progress.Dump());
    }
    // The game's next poll then takes the whole progress again.
    call.db.Execute("REPLACE INTO event_debug_unlocks VALUES (?, ?)", call.account.Id(), call.context.Now());
    return true;
}

const Endpoint getGuildEvents{"guildEvents/getGuildEvents", GetGuildEvents};
const Endpoint activateSocialNode{"guildEvents/activateSocialNode", ActivateSocialNode};
const Endpoint debugUnlockAllTiles{"guildEvents/debug/unlockAllTiles", DebugUnlockAllTiles};

} // namespace

Json SubmitGuildEventScore(Call& call, const Json& report)
{
    const SqlValue known = call.db.Scalar("SELECT reply FROM event_last_reports WHERE account_id = ? AND report = ?",
                                          call.account.Id(), report.Dump());
    if (!known.IsNull())
        return Json::Parse(known.Text());
    Json reply = Score(call, report);
    call.db.Execute("REPLACE INTO event_last_reports VALUES (?, ?, ?)", call.account.Id(), report.Dump(), reply.Dump());
    return reply;
}

} // namespace server
