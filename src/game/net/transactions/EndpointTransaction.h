// For a transaction that is nothing but its path and its types:
//     using GetMailTransaction = At<"mailbox/getMail", GameServerGetTransactionBase<MailList, MailList>>;
#pragma once

#include "game/net/transactions/GameServerTransaction.h"

namespace glimmets
{

template <size_t Size>
struct EndpointPath
{
    consteval EndpointPath(const char (&path)[Size]) { std::ranges::copy(path, text); }

    char text[Size]{};
};

template <EndpointPath Path, class Base>
class At : public Base
{
public:
    using Base::Base;

private:
    std::string RequestEndpoint() const override { return Path.text; }
};

} // namespace glimmets
