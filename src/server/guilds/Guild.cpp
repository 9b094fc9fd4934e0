/*
 * Stores guilds, their members, rank permissions and name keys in SQL tables, and ties them to the
 * greeting reply, chat room access and account deletion. A Guild holds just an id and pointers to
 * the context and its database, so its methods read the tables afresh, and it must not outlive
 * that context. Founding, joining, leaving, rank changes and destruction pass two lambdas to
 * GuildBoards::Follow: one writes the tables, the other makes the same change to a board. A new
 * change of members needs both halves, or the boards and the tables drift apart. Create leaves a
 * guild without members, and Remove hands on the lead or ends the guild.
 */
#include "server/guilds/Guild.h"

#include "engine/core/Strings.h"
#include "server/chat/ChatRooms.h"
#include "server/guilds/GuildBoards.h"

namespace server
{
namespace
{

constexpr const char* ChatNamespace = "main";
constexpr const char* ChatRoomPrefix = "glimmets.guild.";

// The primary key on player_id is what holds a player to one guild. That column does not reference
// accounts, as computer members have negative ids, so deleting an account does not cascade to it.
// The triggers give event 0 a new random version whenever a guild is added or deleted, or a member
// row is added, changed or deleted; an update of guilds has no trigger, so new settings leave the
// version alone. As tables are created only if absent, a column added here does not reach a store
// that already has the table.
const Schema schema{R"(
    CREATE TABLE IF NOT EXISTS guilds (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL,
        description TEXT NOT NULL,
        language TEXT NOT NULL,
        nation TEXT NOT NULL,
        join_policy TEXT NOT NULL,
        created_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS guild_members (
        player_id INTEGER PRIMARY KEY,
        guild_id INTEGER NOT NULL REFERENCES guilds(id) ON DELETE CASCADE,
        rank INTEGER NOT NULL,
        joined_at INTEGER NOT NULL,
        computer_name TEXT,
        pace INTEGER);
    CREATE INDEX IF NOT EXISTS guild_members_by_guild ON guild_members (guild_id);
    CREATE TABLE IF NOT EXISTS guild_ranks (
        guild_id INTEGER NOT NULL REFERENCES guilds(id) ON DELETE CASCADE,
        rank INTEGER NOT NULL,
        permissions INTEGER NOT NULL,
        PRIMARY KEY (guild_id, rank));
    CREATE TABLE IF NOT EXISTS guild_pendings (
        guild_id INTEGER NOT NULL REFERENCES guilds(id) ON DELETE CASCADE,
        account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        kind TEXT NOT NULL,
        added_at INTEGER NOT NULL,
        PRIMARY KEY (guild_id, account_id, kind));
    CREATE INDEX IF NOT EXISTS guild_pendings_by_account ON guild_pendings (account_id);
    CREATE TABLE IF NOT EXISTS guild_moves (
        account_id INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
        moved_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS guild_name_keys (
        guild_id INTEGER PRIMARY KEY REFERENCES guilds(id) ON DELETE CASCADE,
        lower_key TEXT NOT NULL,
        upper_key TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS guild_names_by_lower_key ON guild_name_keys (lower_key);
    CREATE INDEX IF NOT EXISTS guild_names_by_upper_key ON guild_name_keys (upper_key);
    CREATE TABLE IF NOT EXISTS guild_board_versions (event_id INTEGER PRIMARY KEY, version INTEGER NOT NULL);
    CREATE TRIGGER IF NOT EXISTS guild_boards_after_founding AFTER INSERT ON guilds BEGIN
        INSERT INTO guild_board_versions VALUES (0, random()) ON CONFLICT DO UPDATE SET version = excluded.version;
    END;
    CREATE TRIGGER IF NOT EXISTS guild_boards_after_disbanding AFTER DELETE ON guilds BEGIN
        INSERT INTO guild_board_versions VALUES (0, random()) ON CONFLICT DO UPDATE SET version = excluded.version;
    END;
    CREATE TRIGGER IF NOT EXISTS guild_boards_after_joining AFTER INSERT ON guild_members BEGIN
        INSERT INTO guild_board_versions VALUES (0, random()) ON CONFLICT DO UPDATE SET version = excluded.version;
    END;
    CREATE TRIGGER IF NOT EXISTS guild_boards_after_promotion AFTER UPDATE ON guild_members BEGIN
        INSERT INTO guild_board_versions VALUES (0, random()) ON CONFLICT DO UPDATE SET version = excluded.version;
    END;
    CREATE TRIGGER IF NOT EXISTS guild_boards_after_leaving AFTER DELETE ON guild_members BEGIN
        INSERT INTO guild_board_versions VALUES (0, random()) ON CONFLICT DO UPDATE SET version = excluded.version;
    END)"};

/// Names are compared by what they look like, in either case, so each guild's name is kept in both of those forms,
/// which an index finds however many guilds there are.
void KeepNameKeys(Database& db, int guild, const std::string& name)
{
    const engine::Strings::NameSkeletons keys = engine::Strings::NameSkeleton(name);
    // The guild id is the primary key, so REPLACE drops the keys of a former name and the guild is
    // found under its present one alone.
    db.Execute("REPLACE INTO guild_name_keys VALUES (?, ?, ?)", guild, keys.lower, keys.upper);
}

/// Guilds founded before their names were kept in that form get it as the store opens.
void KeepOlderNameKeys(Database& db)
{
    // Only guilds without a key row are read, so running this again finds nothing to do.
    for (const Row& row :
         db.Query("SELECT id, name FROM guilds WHERE id NOT IN (SELECT guild_id FROM guild_name_keys)"))
        KeepNameKeys(db, row[0].Int(), row[1].Text());
}

const SchemaUpgrade olderNameKeys{KeepOlderNameKeys};

// Each Permission is a different power of two, so OR joins them without loss: Kick and
// AcceptOrInvite give 256 | 512 = 768.
constexpr int SetOf(std::initializer_list<Permission> permissions)
{
    int set = 0;
    for (const Permission permission : permissions)
        set |= static_cast<int>(permission);
    return set;
}

using enum Permission;
// Create copies these sets into guild_ranks, so a change here reaches guilds founded afterwards,
// while the others keep the sets stored for them.
constexpr int MemberPermissions = SetOf({Leave});
// Comes to 1 + 32 + 256 + 512 + 2048 = 2849.
constexpr int OfficerPermissions =
    MemberPermissions | SetOf({ChangeDescription, Kick, AcceptOrInvite, ChangeMemberRank});
constexpr int LeaderPermissions = OfficerPermissions | SetOf({Destroy, ChangeLeader, ChangeName, ChangeLanguage,
                                                              ChangeJoinPolicy, ChangeRankPermissions, ChangeNation});

void AddHelloFields(Call& call, Json& reply)
{
    if (const std::optional<Guild> guild = Guild::OfPlayer(call.context, call.account.Id()))
        reply["guildID"] = guild->Id();
    reply["maxGuildMembers"] = Guild::MaxMembers;
    reply["guildChatNamespace"] = ChatNamespace;
}

bool IsMembersRoom(Context& context, AccountId player, const std::string& room)
{
    const std::optional<Guild> guild = Guild::OfPlayer(context, player);
    // The whole room name must match, not just its start, so a member of guild 7 gets the room
    // ending in "main.7" but not the one ending in "main.70".
    return guild && room == fmt::format("{}{}.{}", ChatRoomPrefix, ChatNamespace, guild->Id());
}

// No foreign key removes the member row of a deleted account, so it is done here, through Remove,
// which also finds a new leader or destroys a guild left empty.
void LeaveWithAccount(Context& context, Account& account)
{
    if (std::optional<Guild> guild = Guild::OfPlayer(context, account.Id()))
        guild->Remove(account.Id());
}

const HelloFields helloFields{"guild", AddHelloFields};
const ChatRoomAccess chatRoomAccess{ChatRoomPrefix, IsMembersRoom};
const OnAccountDeleted leaveWithAccount{"guild", LeaveWithAccount};

} // namespace

void RequireNoGuild(Context& context, AccountId player)
{
    if (Guild::OfPlayer(context, player))
        throw Refusal("AlreadyInGuild", "The player is already in a guild.");
}

void RefuseAsForbidden(const std::string& message)
{
    throw Refusal("NotAllowed", message, Refusal::Forbidden);
}

Guild Guild::Create(Context& context, const GuildSettings& settings)
{
    int id = 0;
    // The first lambda sets id and the second reads it, so the insert has to come first; until
    // then id is 0. In the guilds' standings an entry's own id and its guild are the same number.
    context.State<GuildBoards>().Follow(
        context,
        [&] {
            id = static_cast<int>(context.db.Insert("INSERT INTO guilds VALUES (NULL, ?, ?, ?, ?, ?, ?)", settings.name,
                                                    settings.description, settings.language, settings.nation,
                                                    settings.joinPolicy, context.Now()));
        },
        [&](GuildBoard& board) { board.guilds.Put({.id = id, .guild = id}); });
    Guild guild(context, id);
    // The name keys are a separate row from the guild's, and without them IsNameTaken would not
    // see this name. Whether the name is free is not checked here.
    KeepNameKeys(context.db, guild.id, settings.name);
    guild.SetPermissions(LeaderRank, LeaderPermissions);
    guild.SetPermissions(OfficerRank, OfficerPermissions);
    guild.SetPermissions(MemberRank, MemberPermissions);
    return guild;
}

Guild Guild::Get(Context& context, int id)
{
    if (!context.db.First("SELECT 1 FROM guilds WHERE id = ?", id))
        throw Refusal("NoSuchGuild", "That guild does not exist.", Refusal::NotFound);
    return {context, id};
}

std::optional<Guild> Guild::OfPlayer(Context& context, AccountId player)
{
    // A player without a row in guild_members gives a null, which becomes an empty optional and
    // not a refusal.
    const SqlValue id = context.db.Scalar("SELECT guild_id FROM guild_members WHERE player_id = ?", player);
    return id.IsNull() ? std::nullopt : std::optional(Guild(context, id.Int()));
}

Guild Guild::OfCaller(Call& call, int id, std::optional<Permission> needed)
{
    const std::optional<Guild> guild = OfPlayer(call.context, call.account.Id());
    if (!guild || guild->id != id)
        throw Refusal("NotInGuild", "You are not a member of that guild.", Refusal::Forbidden);
    // Membership has been settled by now, so the rank is one in this very guild. With no
    // permission asked for, membership is enough. An officer with the founding set 2849 who needs
    // ChangeName (16) gets 2849 & 16 = 0 and is refused.
    if (needed && !(guild->PermissionsOf(guild->Member(call.account.Id()).rank) & SetOf({*needed})))
        RefuseAsForbidden("Your rank does not allow that.");
    return *guild;
}

bool Guild::IsNameTaken(Context& context, const std::string& name, int ownId)
{
    // A match on either key is enough to count as taken. Guild ids start at 1, so an ownId of 0
    // leaves no guild out.
    const engine::Strings::NameSkeletons keys = engine::Strings::NameSkeleton(name);
    return context.db
        .First("SELECT 1 FROM guild_name_keys WHERE guild_id <> ? AND (lower_key = ? OR upper_key = ?) LIMIT 1", ownId,
               keys.lower, keys.upper)
        .has_value();
}

std::vector<Guild> Guild::All(Context& context)
{
    std::vector<Guild> guilds;
    for (const Row& row : context.db.Query("SELECT id FROM guilds ORDER BY id"))
        guilds.push_back({context, row[0].Int()});
    return guilds;
}

Timestamp Guild::LastMoveOf(Context& context, AccountId player)
{
    return context.db.Scalar("SELECT moved_at FROM guild_moves WHERE account_id = ?", player).Int64();
}

GuildSettings Guild::Settings() const
{
    // The guild must still exist: value() throws std::bad_optional_access when its row is gone.
    const Row row =
        db->First("SELECT name, description, language, nation, join_policy FROM guilds WHERE id = ?", id).value();
    return {row[0].Text(), row[1].Text(), row[2].Text(), row[3].Text(), row[4].Text()};
}

void Guild::SetSettings(const GuildSettings& settings)
{
    // Has to come before the update, since Settings() reads the stored name; afterwards the two
    // names would be equal and the old keys would stay.
    if (settings.name != Settings().name)
        KeepNameKeys(*db, id, settings.name);
    db->Execute("UPDATE guilds SET name = ?, description = ?, language = ?, nation = ?, join_policy = ? WHERE id = ?",
                settings.name, settings.description, settings.language, settings.nation, settings.joinPolicy, id);
}

Timestamp Guild::CreatedAt() const
{
    return db->Scalar("SELECT created_at FROM guilds WHERE id = ?", id).Int64();
}

std::vector<GuildMember> Guild::Members() const
{
    std::vector<GuildMember> members;
    // The left join keeps computer members, who have no account, and coalesce then falls back to
    // their computer_name. Remove relies on this order to find the next leader in front; player_id
    // settles ties, so that the order is fixed even among those who joined at the same moment.
    for (const Row& row : db->Query("SELECT player_id, coalesce(display_name, computer_name), rank, joined_at, pace "
                                    "FROM guild_members LEFT JOIN accounts ON accounts.id = player_id "
                                    "WHERE guild_id = ? ORDER BY rank, joined_at, player_id",
                                    id))
        members.push_back({row[0].Int(), row[1].Text(), row[2].Int(), row[3].Int64(), row[4].Int()});
    return members;
}

GuildMember Guild::Member(AccountId player) const
{
    for (const GuildMember& member : Members())
        if (member.id == player)
            return member;
    throw Refusal("NoSuchMember", "That player is not in the guild.", Refusal::NotFound);
}

void Guild::Add(AccountId player, int rank)
{
    // Both checks come before the first write, so a refused player leaves the tables and boards
    // untouched. The rank is taken as given: whoever passes LeaderRank must see to it that the
    // guild has no other leader.
    RequireNoGuild(*context, player);
    if (std::ssize(Members()) >= MaxMembers)
        throw Refusal("GuildFull", "The guild is full.");
    // Read once, so that the row and the board hold the same joining time, which decides the order
    // within a rank.
    const Timestamp now = context->Now();
    context->State<GuildBoards>().Follow(
        *context,
        [&] { db->Execute("INSERT INTO guild_members VALUES (?, ?, ?, ?, NULL, NULL)", player, id, rank, now); },
        [&](GuildBoard& board) {
            // What they scored in this guild before they last left it counts again.
            const int64_t points =
                db->Scalar("SELECT points FROM event_scores WHERE event_id = ? AND guild_id = ? AND account_id = ?",
                           board.eventId, id, player)
                    .Int64();
            // Only the member's standing is added. The guild's total is not raised, as it kept
            // those points when the player left.
            board.members.Put({.id = player, .points = points, .guild = id, .rank = rank, .joinedAt = now});
        });
    // Clears what is pending with every guild, not only this one, since the player can join no
    // other now.
    db->Execute("DELETE FROM guild_pendings WHERE account_id = ?", player);
    NoteMove(player);
}

void Guild::AddComputerMember(const std::string& name, int rank, int pace)
{
    // Computer ids count down from -1. With only accounts in the table the minimum is positive, so
    // it is capped at 0 and the new id is -1; with -4 as the lowest, it is -5.
    const AccountId lowest = std::min(db->Scalar("SELECT min(player_id) FROM guild_members").Int(), 0);
    const Timestamp now = context->Now();
    context->State<GuildBoards>().Follow(
        *context,
        [&] {
            db->Execute("INSERT INTO guild_members VALUES (?, ?, ?, ?, ?, ?)", lowest - 1, id, rank, now,
                        name + ComputerLabel, pace);
        },
        [&](GuildBoard& board) {
            // Computer points are worked out from the pace, not looked up: a pace of 20 over 3
            // computerHours gives 60, added to the member and to the guild alike.
            const int64_t points = int64_t{pace} * board.computerHours;
            board.members.Put({.id = lowest - 1, .points = points, .guild = id, .rank = rank, .joinedAt = now});
            board.guilds.Raise(id, id, points);
        });
}

void Guild::Remove(AccountId player)
{
    // A guild's points count what its members who left scored, but not what the computer's members would have.
    const int64_t pace =
        db->Scalar("SELECT pace FROM guild_members WHERE guild_id = ? AND player_id = ?", id, player).Int64();
    // The pace was read beforehand because this deletes its row. For a player with an account it
    // is null and counts as 0, so the guild's total stays; a computer member with pace 20 over 3
    // hours takes 60 off it.
    context->State<GuildBoards>().Follow(
        *context, [&] { db->Execute("DELETE FROM guild_members WHERE guild_id = ? AND player_id = ?", id, player); },
        [&](GuildBoard& board) {
            if (board.members.Holds(player, id))
                board.members.Erase(player);
            board.guilds.Raise(id, id, -pace * board.computerHours);
        });
    // Noted here because Destroy notes only the members still in the guild, and this player no
    // longer is.
    NoteMove(player);
    // Members() puts the lowest rank number first, then the longest service. If the leader leaves
    // officers who joined at 100 and 200 and a member who joined at 50, the officer of 100 takes
    // over. If someone else left, the leader is still in front and is given the same rank again.
    if (const std::vector<GuildMember> members = Members(); members.empty())
        Destroy();
    else
        SetRank(members.front().id, LeaderRank);
}

// Changes this one player and demotes nobody, so handing over the lead takes a second call for the
// former leader.
void Guild::SetRank(AccountId player, int rank)
{
    context->State<GuildBoards>().Follow(
        *context,
        [&] {
            db->Execute("UPDATE guild_members SET rank = ? WHERE guild_id = ? AND player_id = ?", rank, id, player);
        },
        [&](GuildBoard& board) {
            if (board.members.Holds(player, id))
            {
                // Works on a copy of the whole standing, so that the points and joining time are
                // kept when it is put back.
                Standing moved = *board.members.Find(player);
                moved.rank = rank;
                board.members.Put(moved);
            }
        });
}

void Guild::Destroy()
{
    // Read before the delete, whose cascade empties guild_members; the list is needed afterwards
    // to take the members off the boards. When Remove calls this, it is empty.
    const std::vector<GuildMember> members = Members();
    for (const GuildMember& member : members)
        NoteMove(member.id);
    context->State<GuildBoards>().Follow(
        *context, [&] { db->Execute("DELETE FROM guilds WHERE id = ?", id); },
        [&](GuildBoard& board) {
            board.guilds.Erase(id);
            for (const GuildMember& member : members)
                board.members.Erase(member.id);
        });
}

int Guild::PermissionsOf(int rank) const
{
    return db->Scalar("SELECT permissions FROM guild_ranks WHERE guild_id = ? AND rank = ?", id, rank).Int();
}

void Guild::SetPermissions(int rank, int permissions)
{
    // Replaces the rank's whole set, so a caller who changes one permission must pass the others
    // too.
    db->Execute("REPLACE INTO guild_ranks VALUES (?, ?, ?)", id, rank, permissions);
}

void Guild::NoteMove(AccountId player)
{
    // Selecting from accounts yields no row for a computer member's negative id, so nothing is
    // written and the foreign key holds. An account has one row, which its latest move overwrites.
    db->Execute("REPLACE INTO guild_moves SELECT id, ? FROM accounts WHERE id = ?", context->Now(), player);
}

} // namespace server
