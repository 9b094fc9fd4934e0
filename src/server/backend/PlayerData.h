#pragma once

#include "server/accounts/Account.h"

namespace server
{

/// Items as backend replies list them.
Json ItemDocuments(const std::vector<Item>& items);

} // namespace server
