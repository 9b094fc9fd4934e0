/*
 * Works out from one content table which guild event is running at a given moment, and keeps and
 * totals the points scored in it. No event is stored as a row: its id, start and end follow from
 * the date of the first start and one fixed length, so the clock alone moves the game from one
 * event to the next. Points that players score go to the database and, through `GuildBoards`, to
 * the rankings held in memory. Points of the computer's members are never written but worked out
 * from their pace and the hours passed each time a total is asked for.
 */
#include "server/guilds/GuildEvent.h"

#include "engine/core/Errors.h"
#include "server/guilds/GuildBoards.h"

namespace server
{
namespace
{

constexpr const char* TablePath = "guilds/Events.json";

// Scores are keyed by guild as well as player, so points stay with the guild they were scored in.
// The triggers give the event a new random version on each insert, update or delete, by which
// `GuildBoards` sees that a board is out of date. Boss damage has no trigger, as the boards don't
// read it.
const Schema schema{R"(
    CREATE TABLE IF NOT EXISTS event_scores (
        event_id INTEGER NOT NULL,
        guild_id INTEGER NOT NULL REFERENCES guilds(id) ON DELETE CASCADE,
        account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        points INTEGER NOT NULL,
        PRIMARY KEY (event_id, guild_id, account_id));
    CREATE TABLE IF NOT EXISTS event_boss_damage (
        event_id INTEGER NOT NULL,
        guild_id INTEGER NOT NULL REFERENCES guilds(id) ON DELETE CASCADE,
        encounter INTEGER NOT NULL,
        points INTEGER NOT NULL,
        PRIMARY KEY (event_id, guild_id, encounter));
    CREATE TABLE IF NOT EXISTS guild_board_versions (event_id INTEGER PRIMARY KEY, version INTEGER NOT NULL);
    CREATE TRIGGER IF NOT EXISTS guild_boards_after_new_score AFTER INSERT ON event_scores BEGIN
        INSERT INTO guild_board_versions VALUES (NEW.event_id, random())
            ON CONFLICT DO UPDATE SET version = excluded.version;
    END;
    CREATE TRIGGER IF NOT EXISTS guild_boards_after_score AFTER UPDATE ON event_scores BEGIN
        INSERT INTO guild_board_versions VALUES (NEW.event_id, random())
            ON CONFLICT DO UPDATE SET version = excluded.version;
    END;
    CREATE TRIGGER IF NOT EXISTS guild_boards_after_lost_score AFTER DELETE ON event_scores BEGIN
        INSERT INTO guild_board_versions VALUES (OLD.event_id, random())
            ON CONFLICT DO UPDATE SET version = excluded.version;
    END)"};

Timestamp Minutes(const Json& table, const char* key)
{
    return table.At(key).AsInt() * Minute;
}

/// The events' table and when their run begins, read once: every board and every score asks which event is running,
/// and reading the date of the first start from its text costs more than a board's own work.
struct EventCalendar
{
    // Points into the content's table, and while null marks the calendar as not yet read.
    const Json* table = nullptr;
    Timestamp firstStart = 0;
    Timestamp length = 0;

    /// Null while the content has no events; once they have been read, they are kept.
    static const EventCalendar* Of(Context& context)
    {
        EventCalendar& calendar = context.State<EventCalendar>();
        if (!calendar.table && context.content.Exists(TablePath))
        {
            const Json& table = context.content.Table(TablePath);
            calendar.firstStart = ParseUtc(table.At("firstStartUtc").AsString());
            calendar.length = Minutes(table, "minutes");
            // Set last, so that a date or length that fails to parse leaves the calendar unread,
            // to be tried again on the next call, rather than half filled.
            calendar.table = &table;
        }
        return calendar.table ? &calendar : nullptr;
    }
};

} // namespace

GuildEvent::GuildEvent(Context& context, int id) : context(&context), id(id)
{
    const EventCalendar* calendar = EventCalendar::Of(context);
    if (!calendar)
        throw engine::IoError(fmt::format("The packed content has no server/{}", TablePath));
    table = calendar->table;
    // Ids count from 1 and events follow each other without a gap: with a length of 100 minutes,
    // event 3 runs from minute 200 to minute 300, where event 4 begins.
    start = calendar->firstStart + (id - 1) * calendar->length;
    end = start + calendar->length;
}

std::optional<GuildEvent> GuildEvent::Current(Context& context)
{
    const EventCalendar* calendar = EventCalendar::Of(context);
    if (!calendar)
        return std::nullopt;
    const Timestamp elapsed = context.Now() - calendar->firstStart;
    // Division rounds towards zero, so without this a moment just before the first start would
    // already count as event 1.
    if (elapsed < 0)
        return std::nullopt;
    return GuildEvent(context, 1 + static_cast<int>(elapsed / calendar->length));
}

std::optional<GuildEvent> GuildEvent::Find(Context& context, int id)
{
    const std::optional<GuildEvent> current = Current(context);
    // The next event can be found before it begins, but none later; before the first start nothing
    // is found, not even event 1.
    if (!current || id < 1 || id > current->id + 1)
        return std::nullopt;
    return GuildEvent(context, id);
}

bool GuildEvent::IsShown() const
{
    const std::optional<GuildEvent> current = Current(*context);
    return current && std::abs(id - current->id) <= 1;
}

const Json& GuildEvent::Theme() const
{
    const Json& themes = table->At("themes");
    // The themes take turns by id: of three, events 1, 2, 3 and 4 take those at 1, 2, 0 and 1.
    return themes.At(id % themes.Size());
}

const Json* GuildEvent::Tile(const std::string& nodeId) const
{
    const std::string path = fmt::format("battle/Guilds/tiles/{}.json", nodeId);
    // The id comes to stand in a path, so it must begin with this event's map name and a dot, and
    // a slash, which could lead to another folder, rules it out.
    const bool isOnMap =
        nodeId.starts_with(Theme().At("mapName").AsString() + ".") && nodeId.find('/') == std::string::npos;
    return isOnMap && context->content.Exists(path) ? &context->content.Table(path) : nullptr;
}

std::vector<std::string> GuildEvent::TileIds() const
{
    const Json& map =
        context->content.Table(fmt::format("battle/Guilds/maps/{}.json", Theme().At("mapName").AsString()));
    std::vector<std::string> ids;
    for (const auto& [position, ref] : map.At("tileRefs").AsObject())
        ids.push_back(ref.At("tileId").AsString());
    return ids;
}

std::vector<GuildEvent::Encounter> GuildEvent::Encounters() const
{
    const Json& boss = table->At("boss");
    std::vector<Encounter> encounters;
    // The last encounter is cut short at the event's end. In an event of 100 minutes, with one
    // every 40 that lasts 30, they run 0 to 30, 40 to 70 and 80 to 100. The step must be above
    // zero for the loop to end.
    for (Timestamp at = start; at < end; at += Minutes(boss, "everyMinutes"))
        encounters.push_back({static_cast<int>(encounters.size()), at, std::min(at + Minutes(boss, "minutes"), end)});
    return encounters;
}

std::optional<GuildEvent::Encounter> GuildEvent::CurrentEncounter() const
{
    const Timestamp now = context->Now();
    // An encounter's end is no longer part of it, and between two encounters there is none.
    for (const Encounter& encounter : Encounters())
        if (encounter.start <= now && now < encounter.end)
            return encounter;
    return std::nullopt;
}

void GuildEvent::AddPoints(const Guild& guild, AccountId player, int points)
{
    context->State<GuildBoards>().Follow(
        *context,
        [&] {
            context->db.Execute("INSERT INTO event_scores VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET points = "
                                "points + excluded.points",
                                id, guild.Id(), player, points);
        },
        [&](GuildBoard& board) {
            // `Follow` hands over every board that was up to date, those of other events too,
            // which these points must not move.
            if (board.eventId != id)
                return;
            board.guilds.Raise(guild.Id(), guild.Id(), points);
            // Does nothing if the player no longer stands in that guild, while the guild's own
            // entry still rises.
            board.members.Raise(player, guild.Id(), points);
        });
    // Points scored between encounters count for the event but not against the boss.
    if (const std::optional<Encounter> encounter = CurrentEncounter())
        context->db.Execute("INSERT INTO event_boss_damage VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET points = "
                            "points + excluded.points",
                            id, guild.Id(), encounter->index, points);
}

/// They score once an hour.
int64_t GuildEvent::ComputerPoints(int pace, Timestamp from, Timestamp to) const
{
    // Only whole hours count, so the division comes before the pace: at pace 10, two and a half
    // hours give 20. `GuildBoards::ComputerHours` counts the same way and must keep doing so, or
    // boards and totals would differ.
    return pace * ((std::clamp(context->Now(), from, to) - from) / Hour);
}

int64_t GuildEvent::ComputerPoints(const Guild& guild, Timestamp from, Timestamp to) const
{
    int pace = 0;
    for (const GuildMember& member : guild.Members())
        pace += member.pace;
    return ComputerPoints(pace, from, to);
}

// Lists present members only, with what they scored in this guild.
std::vector<GuildEvent::Score> GuildEvent::Scores(const Guild& guild) const
{
    std::vector<Score> scores;
    for (const GuildMember& member : guild.Members())
    {
        const SqlValue stored =
            context->db.Scalar("SELECT points FROM event_scores WHERE event_id = ? AND guild_id = ? AND account_id = ?",
                               id, guild.Id(), member.id);
        scores.push_back({member, stored.Int64() + ComputerPoints(member.pace, start, end)});
    }
    return scores;
}

// Also counts the rows of players who have left, so it can exceed the sum of `Scores`.
int64_t GuildEvent::TotalOf(const Guild& guild) const
{
    const SqlValue stored =
        context->db.Scalar("SELECT sum(points) FROM event_scores WHERE event_id = ? AND guild_id = ?", id, guild.Id());
    return stored.Int64() + ComputerPoints(guild, start, end);
}

Json GuildEvent::ToJson(const Encounter& encounter, const std::optional<Guild>& guild) const
{
    int64_t points = 0;
    if (guild)
        points =
            ComputerPoints(*guild, encounter.start, encounter.end) +
            context->db
                .Scalar("SELECT points FROM event_boss_damage WHERE event_id = ? AND guild_id = ? AND encounter = ?",
                        id, guild->Id(), encounter.index)
                .Int64();
    // The boss grows tougher as the event goes on.
    const int64_t tier =
        std::ssize(table->At("boss").At("tiers").AsArray()) * (encounter.start - start) / (end - start);
    // The tier rises evenly with the encounter's start: with 5 tiers, one that starts 40 minutes
    // into 100 has 5 * 40 / 100 = 2. As each starts before the event ends, the last tier is never
    // passed. Points are summed in 64 bits and capped to fit an int.
    return Json::Object{{"encounterID", encounter.index},
                        {"points", std::min<int64_t>(points, std::numeric_limits<int>::max())},
                        {"tier", tier},
                        {"startTime", FormatUtc(encounter.start)},
                        {"endTime", FormatUtc(encounter.end)}};
}

Json GuildEvent::ToJson(const std::optional<Guild>& guild) const
{
    Json encounters = Json::Array{};
    for (const Encounter& encounter : Encounters())
        encounters.Append(ToJson(encounter, guild));

    // The theme's own fields go into the answer, and those set below replace any of the same name.
    Json event = Theme();
    event["eventId"] = id;
    event["startTime"] = FormatUtc(start);
    event["endTime"] = FormatUtc(end);
    event["bossMob"] = Json::Object{{"encounters", encounters}, {"tiers", table->At("boss").At("tiers")}};
    event["eventKeyVirtualItemId"] = KeyItem();
    event["eventCurrencyVirtualItemId"] = CurrencyItem();
    event["eventStaminaVirtualItemId"] = table->At("items").At("stamina");
    event["playerRewardTiers"] = table->At("playerRewardTiers");
    event["guildRewardTiers"] = table->At("guildRewardTiers");
    return event;
}

} // namespace server
