#include "server/guilds/GuildBoards.h"

namespace server
{

bool Standing::ComesBefore(const Standing& other) const
{
    if (points != other.points)
        return points > other.points;
    return std::tie(guild, rank, joinedAt, id) < std::tie(other.guild, other.rank, other.joinedAt, other.id);
}

namespace
{

const auto comesBefore = [](const Standing& one, const Standing& other) { return one.ComesBefore(other); };

/// The version of the names that boards show, beside the events' (which count from 1) and that of the guilds and
/// their members (0): a guild's renaming and a player's new display name move it, in the same transaction, so that
/// one which is undone leaves a version that no page's kept names have. The accounts' table may be made after the
/// guilds', so these come once every table is there.
constexpr int NamesVersion = -1;
const SchemaUpgrade namesShown{[](Database& db) {
    db.Execute("CREATE TRIGGER IF NOT EXISTS guild_boards_after_renaming AFTER UPDATE OF name ON guilds BEGIN "
               "INSERT INTO guild_board_versions VALUES (-1, random()) "
               "ON CONFLICT DO UPDATE SET version = excluded.version; END");
    db.Execute("CREATE TRIGGER IF NOT EXISTS guild_boards_after_display_name AFTER UPDATE OF display_name ON accounts "
               "BEGIN INSERT INTO guild_board_versions VALUES (-1, random()) "
               "ON CONFLICT DO UPDATE SET version = excluded.version; END");
}};

} // namespace

void Ranking::Assign(std::vector<Standing> standings)
{
    std::ranges::sort(standings, comesBefore);
    byId.clear();
    for (const Standing& standing : standings)
        byId.emplace(standing.id, standing);
    ordered = std::move(standings);
}

void Ranking::Put(Standing standing)
{
    Note(standing.id);
    Remove(standing.id);
    Insert(standing);
}

void Ranking::Erase(int id)
{
    Note(id);
    Remove(id);
}

void Ranking::Restore(const Journal& journal)
{
    for (auto change = journal.rbegin(); change != journal.rend(); ++change)
    {
        Remove(change->first);
        if (change->second)
            Insert(*change->second);
    }
}

void Ranking::Note(int id)
{
    if (!changes)
        return;
    const Standing* standing = Find(id);
    changes->emplace_back(id, standing ? std::optional(*standing) : std::nullopt);
}

void Ranking::Insert(const Standing& standing)
{
    ordered.insert(std::ranges::lower_bound(ordered, standing, comesBefore), standing);
    byId.emplace(standing.id, standing);
}

void Ranking::Remove(int id)
{
    const auto found = byId.find(id);
    if (found == byId.end())
        return;
    ordered.erase(std::ranges::lower_bound(ordered, found->second, comesBefore));
    byId.erase(found);
}

void Ranking::Raise(int id, int guild, int64_t points)
{
    if (!Holds(id, guild))
        return;
    Standing raised = *Find(id);
    raised.points += points;
    Put(raised);
}

bool Ranking::Holds(int id, int guild) const
{
    const Standing* standing = Find(id);
    return standing && standing->guild == guild;
}

const Standing* Ranking::Find(int id) const
{
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : &found->second;
}

std::optional<size_t> Ranking::PlaceOf(int id) const
{
    const Standing* standing = Find(id);
    if (!standing)
        return std::nullopt;
    return std::ranges::lower_bound(ordered, *standing, comesBefore) - ordered.begin();
}

size_t Ranking::CountAbove(int64_t points) const
{
    return std::ranges::partition_point(ordered, [&](const Standing& each) { return each.points > points; }) -
           ordered.begin();
}

const GuildBoard& GuildBoards::Of(Context& context, const GuildEvent& event)
{
    GuildBoard& board = boards[event.Id()];
    board.lastUse = ++uses;
    const auto versions = VersionsOf(context, event.Id());
    if (board.eventId != event.Id() || board.versions != versions ||
        board.computerHours != ComputerHours(context, board))
    {
        board.eventId = event.Id();
        board.start = event.Start();
        board.end = event.End();
        board.versions = versions;
        Read(context, board);
    }
    // Of the events that players are not shown, only the one asked for last is kept, as asking for each in turn
    // would otherwise keep a board for every event there has been.
    const std::optional<GuildEvent> current = GuildEvent::Current(context);
    const auto isShown = [&](int id) { return current && std::abs(id - current->Id()) <= 1; };
    uint64_t lastOther = 0;
    for (const auto& [id, each] : boards)
        if (!isShown(id))
            lastOther = std::max(lastOther, each.lastUse);
    std::erase_if(boards, [&](const auto& each) { return !isShown(each.first) && each.second.lastUse != lastOther; });
    return board;
}

void GuildBoards::Follow(Context& context, const std::function<void()>& change,
                         const std::function<void(GuildBoard&)>& follow)
{
    std::vector<std::pair<GuildBoard*, std::pair<int64_t, int64_t>>> current;
    for (auto& [id, board] : boards)
        if (board.versions == VersionsOf(context, id) && board.computerHours == ComputerHours(context, board))
            current.emplace_back(&board, board.versions);
    change();
    for (const auto& [board, before] : current)
    {
        auto guilds = std::make_shared<Ranking::Journal>();
        auto members = std::make_shared<Ranking::Journal>();
        // The store puts its own versions back, and with them those that the board had. Asked for before the board
        // moves, so that a move which fails halfway is undone too.
        context.db.OnRollback(
            [&context, eventId = board->eventId, reading = board->reading, versions = before, guilds, members] {
                context.State<GuildBoards>().Undo(eventId, reading, versions, *guilds, *members);
            });
        struct Noting
        {
            GuildBoard& board;
            ~Noting()
            {
                board.guilds.NoteChangesIn(nullptr);
                board.members.NoteChangesIn(nullptr);
            }
        } noting{*board};
        board->guilds.NoteChangesIn(guilds.get());
        board->members.NoteChangesIn(members.get());
        follow(*board);
        board->versions = VersionsOf(context, board->eventId);
    }
}

void GuildBoards::Undo(int eventId, uint64_t reading, std::pair<int64_t, int64_t> versions,
                       const Ranking::Journal& guilds, const Ranking::Journal& members)
{
    const auto found = boards.find(eventId);
    if (found == boards.end() || found->second.reading != reading)
        return;
    found->second.guilds.Restore(guilds);
    found->second.members.Restore(members);
    found->second.versions = versions;
}

const std::unordered_map<int, Row>& GuildBoards::Shown(Context& context, Sql sql, const std::vector<int>& ids)
{
    const Row row = context.db
                        .First("SELECT (SELECT version FROM guild_board_versions WHERE event_id = 0), "
                               "(SELECT version FROM guild_board_versions WHERE event_id = ?)",
                               NamesVersion)
                        .value();
    if (const std::pair versions{row[0].Int64(), row[1].Int64()}; versions != shownVersions)
    {
        shown.clear();
        shownVersions = versions;
    }
    std::unordered_map<int, Row>& kept = shown[sql.text];
    Json missing = Json::Array{};
    for (const int id : ids)
        if (!kept.contains(id))
            missing.Append(id);
    if (missing.Size() > 0)
        for (Row& each : context.db.Query(sql, missing.Dump()))
            kept.insert_or_assign(each[0].Int(), std::move(each));
    return kept;
}

/// Every change to what the boards show writes a new random version, of the guilds and members (event 0) or of one
/// event's scores, so that one which is undone leaves a version that no board has.
std::pair<int64_t, int64_t> GuildBoards::VersionsOf(Context& context, int eventId)
{
    const Row row = context.db
                        .First("SELECT (SELECT version FROM guild_board_versions WHERE event_id = 0), "
                               "(SELECT version FROM guild_board_versions WHERE event_id = ?)",
                               eventId)
                        .value();
    return {row[0].Int64(), row[1].Int64()};
}

/// As the computer's members score: once an hour, from the start to the end of the event.
int64_t GuildBoards::ComputerHours(Context& context, const GuildBoard& board)
{
    return (std::clamp(context.Now(), board.start, board.end) - board.start) / Hour;
}

/// A guild's points count those of members who have left; a member's, only what they scored in their guild now.
void GuildBoards::Read(Context& context, GuildBoard& board)
{
    board.reading = ++readings;
    board.computerHours = ComputerHours(context, board);
    std::vector<Standing> guilds;
    for (const Row& row : context.db.Query(
             "SELECT id, (SELECT coalesce(sum(points), 0) FROM event_scores WHERE event_id = ? AND guild_id = id), "
             "(SELECT coalesce(sum(pace), 0) FROM guild_members WHERE guild_id = id) FROM guilds",
             board.eventId))
        guilds.push_back({.id = row[0].Int(),
                          .points = row[1].Int64() + row[2].Int64() * board.computerHours,
                          .guild = row[0].Int()});
    board.guilds.Assign(std::move(guilds));

    std::vector<Standing> members;
    for (const Row& row :
         context.db.Query("SELECT player_id, guild_id, rank, joined_at, coalesce(pace, 0), "
                          "coalesce((SELECT points FROM event_scores WHERE event_id = ? AND "
                          "event_scores.guild_id = guild_members.guild_id AND account_id = player_id), 0) "
                          "FROM guild_members",
                          board.eventId))
        members.push_back({.id = row[0].Int(),
                           .points = row[5].Int64() + row[4].Int64() * board.computerHours,
                           .guild = row[1].Int(),
                           .rank = row[2].Int(),
                           .joinedAt = row[3].Int64()});
    board.members.Assign(std::move(members));
}

} // namespace server
