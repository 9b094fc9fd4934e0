#pragma once

#include "server/accounts/Account.h"

#include <span>
#include <string_view>

namespace server
{

/// Items as backend replies list them.
Json ItemDocuments(const std::vector<Item>& items);

/// The top-level lists that the backend call of that name reads in place from its body, which are thus left out of
/// its request's tree: a save's items and records, which can number thousands.
std::span<const std::string_view> ListsReadInPlace(std::string_view api);

} // namespace server
