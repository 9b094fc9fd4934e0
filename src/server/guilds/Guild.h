#pragma once

#include "server/core/Routes.h"

namespace server
{

/// The bits of a rank's permission set.
enum class Permission
{
    Leave = 1,
    Destroy = 2,
    ChangeLeader = 4,
    ChangeName = 16,
    ChangeDescription = 32,
    ChangeLanguage = 64,
    ChangeJoinPolicy = 128,
    Kick = 256,
    AcceptOrInvite = 512,
    ChangeRankPermissions = 1024,
    ChangeMemberRank = 2048,
    ChangeNation = 65536
};

namespace JoinPolicies
{
constexpr const char* Open = "Open";
constexpr const char* Closed = "Closed";
constexpr const char* ByApplication = "ByApplication";
constexpr const char* ByInvitation = "ByInvitation";
} // namespace JoinPolicies

struct GuildSettings
{
    std::string name;
    std::string description;
    std::string language;
    std::string nation;
    std::string joinPolicy;
};

struct GuildMember
{
    /// Negative for a member that the computer plays, who has no account.
    AccountId id = 0;
    std::string name;
    int rank = 0;
    Timestamp joinedAt = 0;
    /// The points that a computer member scores in an hour.
    int pace = 0;
};

/// One guild in the store. It always has exactly one leader, and a player is in at most one guild.
class Guild
{
public:
    // A larger number is a lower rank.
    static constexpr int LeaderRank = 1;
    static constexpr int OfficerRank = 2;
    static constexpr int MemberRank = 3;
    static constexpr int MaxMembers = 30;
    /// Ends the name of every guild and member that the computer plays.
    static constexpr const char* ComputerLabel = " (CPU)";

    /// The caller adds the leader.
    static Guild Create(Context& context, const GuildSettings& settings);
    /// Refuses the request when there is none.
    static Guild Get(Context& context, int id);
    static std::optional<Guild> OfPlayer(Context& context, AccountId player);
    /// The caller's guild. Refuses the request unless it has that id, and the caller's rank has that permission.
    static Guild OfCaller(Call& call, int id, std::optional<Permission> needed = {});
    /// Whether a guild other than `ownId` has a name that reads like this one, in either case.
    static bool IsNameTaken(Context& context, const std::string& name, int ownId);
    /// The oldest first.
    static std::vector<Guild> All(Context& context);
    /// When the player last joined or left a guild; 0 for never.
    static Timestamp LastMoveOf(Context& context, AccountId player);

    int Id() const { return id; }
    GuildSettings Settings() const;
    void SetSettings(const GuildSettings& settings);
    Timestamp CreatedAt() const;

    /// By rank, and then by length of service.
    std::vector<GuildMember> Members() const;
    /// Refuses the request for anyone else.
    GuildMember Member(AccountId player) const;
    /// Ends the player's applications and invitations. Refuses a player who has a guild, and any when it is full.
    void Add(AccountId player, int rank = MemberRank);
    void AddComputerMember(const std::string& name, int rank, int pace);
    /// The next in line follows a leader, and a guild left empty is destroyed.
    void Remove(AccountId player);
    void SetRank(AccountId player, int rank);
    void Destroy();

    int PermissionsOf(int rank) const;
    void SetPermissions(int rank, int permissions);

private:
    Guild(Context& context, int id) : context(&context), db(&context.db), id(id) {}

    void NoteMove(AccountId player);

    Context* context;
    Database* db;
    int id;
};

/// Refuses the request of, or about, a player who is in a guild.
void RequireNoGuild(Context& context, AccountId player);
[[noreturn]] void RefuseAsForbidden(const std::string& message);

} // namespace server
