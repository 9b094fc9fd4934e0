#pragma once

#include "game/Texts.h"
#include "game/social/guilds/GuildRecords.h"

namespace glimmets
{

class GlimmetServer;
struct ErrorDTO;

namespace Quarb
{
class QuarbRequestException;
} // namespace Quarb

/// The way to the server's guilds, and all that the game knows of the player's own: `NetworkManager::GuildsServer()`.
/// A reply updates what is kept here before the caller hears of it; a refusal changes nothing.
class GlimmetsGuildServer : public Tracked
{
public:
    template <class Payload>
    using Finished = Delegate<void(const Payload&)>;
    using Failed = Delegate<void(const Quarb::QuarbRequestException&)>;

    explicit GlimmetsGuildServer(Handle<GlimmetServer> server) : server(std::move(server)) {}

    static void ShowErrorPopup(const ErrorDTO& error);
    static void ShowErrorPopup(const Quarb::QuarbRequestException& error);

    void Initialize(int myGuildId, int maxGuildMembers, std::string chatRoomNamespace);
    /// Forgets the player's guild, application and invitations.
    void ClearCachedData();

    bool IsInGuild() const { return MyGuildId > 0; }
    /// Absent for a player in no guild.
    OptionalText GetChatRoomName() const;
    /// The player among the cached members, or null.
    GuildMember GetMyDetails() const;

    void SetMyPendings(const std::vector<PendingGuild>& pendings);
    void MyGuildNameChanged(const std::string& name);
    void MyGuildDescriptionChanged(const std::string& description);
    void MyGuildLanguageChanged(const std::string& language);
    void MyGuildNationChanged(const std::string& nation);
    void MyGuildJoinPolicyChanged(JoinPolicy joinPolicy);

    // Requests. Each blocks the input while it runs. One that answers false was dropped, and never calls back.
    bool GetMyGuildId(Finished<int> onFinished, Failed onError);
    bool GetMyPendingGuilds(Finished<std::vector<PendingGuild>> onFinished, Failed onError);
    bool CreateGuild(const std::string& name, const std::string& description, const std::string& nation,
                     const std::string& language, JoinPolicy joinPolicy, Finished<int> onFinished, Failed onError);
    bool DestroyMyGuild(Finished<bool> onFinished, Failed onError);
    bool GetMyGuildDetails(Finished<GlimmetsGuildDetails> onFinished, Failed onError);
    bool GetGuildDetails(int guildId, Finished<GlimmetsGuildDetails> onFinished, Failed onError);
    bool ChangeMyGuildName(const std::string& newName, Finished<std::string> onFinished, Failed onError);
    bool ChangeMyGuildDescription(const std::string& newDescription, Finished<std::string> onFinished, Failed onError);
    bool ChangeMyGuildLanguage(const std::string& newLanguage, Finished<std::string> onFinished, Failed onError);
    bool ChangeMyGuildNation(const std::string& newNation, Finished<std::string> onFinished, Failed onError);
    bool ChangeMyGuildJoinPolicy(JoinPolicy newJoinPolicy, Finished<JoinPolicy> onFinished, Failed onError);
    bool GetMemberDetails(int guildId, int playerId, Finished<GlimmetsMemberDetails> onFinished, Failed onError);
    bool GetMyGuildMembers(Finished<std::vector<GuildMember>> onFinished, Failed onError);
    bool GetMyJoinableGuilds(const std::string& language, int offset, int count,
                             Finished<std::vector<GlimmetsGuildSummary>> onFinished, Failed onError);
    bool JoinGuild(int guildId, Finished<int> onFinished, Failed onError);
    bool ApplyToGuild(int guildId, const std::string& guildName, Finished<int> onFinished, Failed onError);
    bool CancelApplication(int guildId, Finished<int> onFinished, Failed onError);
    bool GetApplicationsToMyGuild(Finished<std::vector<PendingMember>> onFinished, Failed onError);
    bool AcceptApplicationToMyGuild(int applicantId, Finished<int> onFinished, Failed onError);
    bool RejectApplicationToMyGuild(int applicantId, Finished<int> onFinished, Failed onError);
    bool GetInvitationsToMyGuild(Finished<std::vector<PendingMember>> onFinished, Failed onError);
    bool InviteToMyGuild(int invitedPlayerId, Finished<std::string> onFinished, Failed onError);
    bool RevokeMyGuildInvitation(int invitedPlayerId, Finished<int> onFinished, Failed onError);
    bool AcceptInvitation(int guildId, Finished<int> onFinished, Failed onError);
    bool DeclineInvitation(int guildId, Finished<int> onFinished, Failed onError);
    bool LeaveGuild(int guildId, Finished<int> onFinished, Failed onError);
    bool KickMember(int guildId, int memberId, Finished<int> onFinished, Failed onError);
    bool ChangeMemberRank(int guildId, int memberId, std::uint8_t newRank, Finished<int> onFinished, Failed onError);
    bool ChangeLeader(int guildId, int newLeaderId, Finished<int> onFinished, Failed onError);
    bool GetAllRankPermissions(int guildId, Finished<std::vector<GuildRankPermissions>> onFinished, Failed onError);
    bool ChangeRankPermissions(int guildId, int rank, int newPermissions, Finished<int> onFinished, Failed onError);

    int MyGuildId = NoGuild;
    // Each is absent until it has been asked for.
    std::optional<GlimmetsGuildDetails> MyGuildDetails;
    std::optional<std::vector<GuildMember>> MyGuildMemberDetails;
    std::optional<PendingGuild> MyPendingApplication;
    /// By guild id.
    std::optional<OrderedMap<int, PendingGuild>> MyPendingInvitations;
    int MaxGuildMembersCount = 0;

private:
    static constexpr int NoGuild = -1;

    /// A callback that has `apply` act on the reply, even when the caller is gone, and passes on what that returns.
    template <class Payload, class Apply>
    auto Then(Finished<Payload> onFinished, Apply apply);
    /// Sends a new name, description, language or nation, and keeps the one that the server answers is in force.
    template <class Transaction, class Request>
    bool ChangeSetting(Request request, void (GlimmetsGuildServer::*changed)(const std::string&),
                       Finished<std::string> onFinished, Failed onError);

    GuildMember FindMember(int playerId) const;
    void ForgetInvitation(int guildId);
    void ExchangeLeader(int newLeaderId);
    void OnGuildGone(const char* analyticsEvent);

    std::string chatRoomNamespace;
    Handle<GlimmetServer> server;
};

} // namespace glimmets
