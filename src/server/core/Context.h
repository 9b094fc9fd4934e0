#pragma once

#include "server/accounts/StoredAccounts.h"
#include "server/core/BoundLog.h"
#include "server/core/Clock.h"
#include "server/core/Content.h"
#include "server/core/ServerOptions.h"
#include "server/store/Database.h"

#include <random>

namespace server
{

/// What every handler works with. One handler runs at a time, inside one database transaction.
class Context
{
public:
    /// In the data folder.
    static constexpr const char* BoundLogFile = "bounds.log";

    explicit Context(const ServerOptions& options)
        : options(options),
          db(StoredAccounts::File(options), options.durable,
             [&options](Database& store) { StoredAccounts::Check(store, StoredAccounts::File(options), options); }),
          content(options.content), clock(options.timeSource),
          dice(options.seed ? *options.seed : std::random_device()()),
          bounds(options.dataFolder / BoundLogFile, options.boundLog, [this] { return clock.Now(); })
    {
        db.SetLargestSize(options.storage.bytesInAll);
    }

    Timestamp Now() const { return clock.Now(); }

    /// This server's one `T`, made on first use: for what lives in memory only, such as open rooms and parsed
    /// tables. `T` takes a `Context&` or nothing.
    template <class T>
    T& State()
    {
        std::shared_ptr<void>& state = states[typeid(T)];
        if (!state)
        {
            if constexpr (std::is_constructible_v<T, Context&>)
                state = std::make_shared<T>(*this);
            else
                state = std::make_shared<T>();
        }
        return *static_cast<T*>(state.get());
    }

    void DropStates() { states.clear(); }

    const ServerOptions options;
    Database db;
    Content content;
    Clock clock;
    /// The one source of the handlers' chances.
    std::mt19937_64 dice;
    /// Where the server says that its bounds have acted.
    BoundLog bounds;

private:
    std::map<std::type_index, std::shared_ptr<void>> states;
};

} // namespace server
