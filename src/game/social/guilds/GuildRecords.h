// Guilds and their members, as the server describes them. Player ids are the backend's user ids.
#pragma once

#include "engine/core/DateTime.h"
#include "game/Prelude.h"

namespace glimmets
{

enum class JoinPolicy
{
    Open,
    Closed,
    ByApplication,
    ByInvitation
};
ENUM_NAMES(JoinPolicy, Open, Closed, ByApplication, ByInvitation)

enum class PendingType
{
    Application,
    Invitation
};
ENUM_NAMES(PendingType, Application, Invitation)

/// Writes an enumeration by its name, where any other is written as a number.
template <class E>
struct NameCodec
{
    static void Read(const Json& json, E& value, ReadContext&) { value = ParseEnum<E>(json.AsString()); }
    static Json Write(E value) { return EnumName(value); }
};

struct GlimmetsGuildDetails
{
    static void Describe(Type<GlimmetsGuildDetails>& type);

    int id = 0;
    std::string name;
    std::string description;
    JoinPolicy joinPolicy = JoinPolicy::Open;
    std::string language;
    int leaderId = 0;
    std::string leaderDisplayName;
    int memberCount = 0;
    int pendingMemberCount = 0;
    DateTime creationDate;
    std::string nation;
};

struct GlimmetsGuildSummary
{
    static void Describe(Type<GlimmetsGuildSummary>& type);

    int id = 0;
    std::string name;
    std::string description;
    int memberCount = 0;
    JoinPolicy joinPolicy = JoinPolicy::Open;
    std::string nation;
};

/// A larger number is a lower rank.
namespace GuildRank
{
constexpr std::uint8_t Leader = 1;
constexpr std::uint8_t Officer = 2;
constexpr std::uint8_t Member = 3;
} // namespace GuildRank

struct GlimmetsMemberDetails
{
    static void Describe(Type<GlimmetsMemberDetails>& type);

    int playerId = 0;
    std::string displayName;
    std::uint8_t rank = 0;
    /// Bits of `GuildPermission`.
    int permissions = 0;
    DateTime joinedAt;
};

/// Shared, so that a screen sees what a reply changes in the cached member.
using GuildMember = std::shared_ptr<GlimmetsMemberDetails>;

struct GlimmetsMemberSummary
{
    static void Describe(Type<GlimmetsMemberSummary>& type);

    int playerId = 0;
    std::string displayName;
    std::uint8_t rank = 0;
};

/// The player's application to a guild, or its invitation to them; `joinPolicy` tells which.
struct PendingGuild
{
    static void Describe(Type<PendingGuild>& type);

    int guildId = 0;
    std::string guildName;
    DateTime whenAdded;
    JoinPolicy joinPolicy = JoinPolicy::Open;
};

struct PendingMember
{
    static void Describe(Type<PendingMember>& type);

    int playerId = 0;
    std::string displayName;
    PendingType pendingType = PendingType::Application;
    DateTime addedAt;
};

struct GuildRankPermissions
{
    static void Describe(Type<GuildRankPermissions>& type);

    int rank = 0;
    /// Bits of `GuildPermission`.
    int permissions = 0;
};

} // namespace glimmets

template <>
struct engine::Codec<glimmets::JoinPolicy> : glimmets::NameCodec<glimmets::JoinPolicy>
{
};

template <>
struct engine::Codec<glimmets::PendingType> : glimmets::NameCodec<glimmets::PendingType>
{
};
