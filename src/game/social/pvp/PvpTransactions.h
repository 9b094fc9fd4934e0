// The ladder's requests and what they carry.
#pragma once

#include "game/net/transactions/VirtualItemChangeResponse.h"
#include "game/social/pvp/PvpRecords.h"

namespace glimmets
{

// An opponent together with the defending squad, which stays unparsed text so that one unreadable
// squad need not spoil the rest of the response.
struct OpponentWithSquad
{
    static void Describe(Type<OpponentWithSquad>& type);

    Opponent opponent;
    /// A PvpSquad, read only when it is shown.
    std::string squadJSON;
};

/// Easy, medium and hard, as far as there are any.
using OpponentSet = std::vector<OpponentWithSquad>;

struct FindOpponentsRequest
{
    static void Describe(Type<FindOpponentsRequest>& type);

    // Counted in sets, not in single opponents; TryRefill works it out from the free room in its
    // cache.
    int batchSize = 0;
};

struct FindOpponentsResponse
{
    static void Describe(Type<FindOpponentsResponse>& type);

    // One element is a whole set for the menu to offer, and the sets are queued in this order.
    std::vector<OpponentSet> opponents;
};

struct GetMyDivisionRankResponse
{
    static void Describe(Type<GetMyDivisionRankResponse>& type);

    // A name from ETier, such as "gold"; the same text is cut from the front of the division.
    std::string tier;
    /// With the tier in front: "gold_three".
    std::string division;
};

struct GetPlayerLeaderboardResponse
{
    static void Describe(Type<GetPlayerLeaderboardResponse>& type);

    // May lack the player, who is looked up in it by id.
    std::vector<Opponent> items;
};

struct SubmitBattleResultRequest
{
    static void Describe(Type<SubmitBattleResultRequest>& type);

    std::string opponentId;
    // The name of an EBattleResult value.
    std::string result;
};

struct SubmitBattleResultResponse
{
    static void Describe(Type<SubmitBattleResultResponse>& type);

    // These three are shown to the player after a victory.
    int awardedPoints = 0;
    int newScore = 0;
    int newRank = 0;
};

// Run by FindOpponentsSubservice itself, which calls Begin once and then Update until that returns
// true. It is also given a base wait and a limit on tries.
class FindOpponentsTransaction
    : public GameServerPostTransactionBase<FindOpponentsRequest, FindOpponentsResponse, FindOpponentsResponse>
{
    using GameServerPostTransactionBase::GameServerPostTransactionBase;
    std::string RequestEndpoint() const override { return "pvp/findOpponents"; }
};

// Handed to NetworkManager with a delegate for the answer, so its subservice has no Update.
class GetMyDivisionRankTransaction
    : public GameServerGetTransactionBase<GetMyDivisionRankResponse, GetMyDivisionRankResponse>
{
    using GameServerGetTransactionBase::GameServerGetTransactionBase;
    std::string RequestEndpoint() const override { return "pvp/getDivisionRank"; }
};

// Run by PvpLeaderboardSubservice, which begins it on the Update after it was made and checks its
// status before reading the payload.
class GetPvpLeaderboardTransaction
    : public GameServerGetTransactionBase<GetPlayerLeaderboardResponse, GetPlayerLeaderboardResponse>
{
    using GameServerGetTransactionBase::GameServerGetTransactionBase;
    std::string RequestEndpoint() const override { return "pvp/getLeaderboard"; }
};

/// Hands over nothing when it has failed.
class SubmitBattleResultTransaction
    : public NumberedPostTransactionBase<SubmitBattleResultRequest, SubmitBattleResultResponse,
                                         std::optional<SubmitBattleResultResponse>>
{
    using NumberedPostTransactionBase::NumberedPostTransactionBase;
    std::string RequestEndpoint() const override { return "pvp/reportResult"; }
};

} // namespace glimmets
