// The requests that download world, map and tile definitions.
#pragma once

#include "game/maps/records/BattleDataJson.h"
#include "game/net/services/EWorldType.h"
#include "game/net/transactions/GameServerTransaction.h"

namespace glimmets
{

// One shape serves worlds, maps and tiles alike; the endpoint of the transaction decides which
// kind is asked for.
struct GetBattleDataRequest : TransactionRequestBase
{
    static void Describe(Type<GetBattleDataRequest>& type);

    /// Of the cache that the caller holds.
    int dataVersion = 0;
    EWorldType worldType = EWorldType::Campaign;
    // The map's or tile's id. For a world it is the name of `worldType`, such as `Campaign`.
    std::string id;
};

struct GetBattleDataResponse : TransactionResponseBase
{
    static void Describe(Type<GetBattleDataResponse>& type);

    // False makes the payload absent, whatever `result` holds.
    bool isSuccess = false;
    EWorldType worldType = EWorldType::Campaign;
    std::string id;
    /// The definition, as JSON text.
    std::string result;
};

// Response and payload are both a bare `int`, so there is no `AdaptResponse` here.
class GetDataVersionTransaction : public GameServerGetTransactionBase<int, int>
{
public:
    using GameServerGetTransactionBase::GameServerGetTransactionBase;

private:
    std::string RequestEndpoint() const override { return "/battle/getVersion"; }
};

/// A download whose payload is the definition read as a `T`; absent when the server has none or it cannot be read.
template <class T>
class BattleDataTransactionBase
    : public GameServerPostTransactionBase<GetBattleDataRequest, GetBattleDataResponse, std::optional<T>>
{
    using Base = GameServerPostTransactionBase<GetBattleDataRequest, GetBattleDataResponse, std::optional<T>>;

public:
    using Base::Base;

private:
    // Refused and unreadable definitions both become an empty payload, so `onFinished` has to cope
    // with an absent value even when the request itself went through. Only `Error` is caught;
    // other exceptions pass on to the caller.
    std::optional<T> AdaptResponse(const GetBattleDataResponse& response) override
    {
        if (!response.isSuccess)
            return std::nullopt;
        try
        {
            // Text is passed on unparsed, so malformed JSON in a tile is not noticed here. With
            // `if constexpr` the other branch is not instantiated for strings, and no
            // `ReadBattleData<std::string>` is needed.
            if constexpr (std::is_same_v<T, std::string>)
                return response.result;
            else
                return ReadBattleData<T>(Json::Parse(response.result, response.id));
        }
        catch (const Error& error)
        {
            Log::Warning(fmt::format("Unreadable battle data '{}': {}", response.id, error.what()));
            return std::nullopt;
        }
    }
};

// `World` is the record type that the JSON is read into, chosen by the caller.
template <class World>
class GetWorldDtoTransaction : public BattleDataTransactionBase<World>
{
public:
    using BattleDataTransactionBase<World>::BattleDataTransactionBase;

private:
    std::string RequestEndpoint() const override { return "/battle/getWorld"; }
};

template <class Map>
class GetMapDtoTransaction : public BattleDataTransactionBase<Map>
{
public:
    using BattleDataTransactionBase<Map>::BattleDataTransactionBase;

private:
    std::string RequestEndpoint() const override { return "/battle/getMap"; }
};

// Fixed to `std::string`: the payload is the raw JSON, left for the receiver to parse.
class GetTileDtoTransaction : public BattleDataTransactionBase<std::string>
{
public:
    using BattleDataTransactionBase::BattleDataTransactionBase;

private:
    std::string RequestEndpoint() const override { return "/battle/getTile"; }
};

} // namespace glimmets
