/*
 * Seats an account in a room for the arena it asks for, opening a new room when no existing one
 * takes it.
 */
#include "server/rooms/Matchmaker.h"

#include "server/core/Routes.h"

namespace server
{
namespace
{

constexpr std::size_t MaxArenaName = 64;

Json AnswerQuickmatch(Call& call)
{
    const std::string arena = call.Body().At("arenaType").AsString();
    if (arena.size() > MaxArenaName)
        throw Refusal("BadArena", "The arena's name is too long");
    call.context.State<Matchmaker>().Quickmatch(call.account.Id(), arena, call.context.Now());
    return Json::Object{{"success", true}, {"errorCode", 0}};
}

const Endpoint quickmatch{"matchmaker/quickmatch", AnswerQuickmatch};

} // namespace

void Matchmaker::Quickmatch(AccountId account, const std::string& arena, Timestamp now)
{
    // Lapsed reservations go first, so that a room they leave empty is removed next, and an
    // account whose own seat has lapsed is matched anew.
    for (const auto& room : rooms)
        room->DropLapsedReservations(now);
    std::erase_if(rooms, [](const auto& room) { return room->IsEmpty(); });
    // An account that still has a seat keeps it, even when it asks for another arena.
    if (RoomOf(account))
        return;

    for (const auto& room : rooms)
        if (room->Arena() == arena && room->Reserve(account, now))
            return;
    rooms.push_back(std::make_shared<Room>(nextRoomId++, arena, now));
    rooms.back()->Reserve(account, now);
}

std::shared_ptr<Room> Matchmaker::RoomOf(AccountId account) const
{
    const auto found = std::ranges::find_if(rooms, [&](const auto& room) { return room->SeatOf(account).has_value(); });
    return found == rooms.end() ? nullptr : *found;
}

} // namespace server
