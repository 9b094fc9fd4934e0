#pragma once

#include "server/http/AddressKey.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace server
{

/// One HTTP request, read whole.
struct HttpRequest
{
    std::string method;
    /// Percent-decoded, without the query, with every run of slashes reduced to one.
    std::string path;
    std::map<std::string, std::string> query;
    /// Keyed by lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;
    /// "http://host:port" as the client reached us, for replies that carry addresses.
    std::string origin;
    /// The address that the connection came from, as its bounds count it; not known when it could not be read.
    AddressKey address;

    /// Fills `path` and `query` from the target of a request line.
    void SetTarget(std::string_view target);
    /// The value of a header or query parameter; empty when it is missing.
    std::string Header(const std::string& lowerCaseName) const;
    std::string Parameter(const std::string& name) const;
};

struct HttpResponse
{
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    /// Sent in place of `body` when set: bytes that many replies send at once, such as an asset file, held once.
    std::shared_ptr<const std::string> sharedBody;
    /// The account whose valid session the request carried, which makes its connection that player's.
    std::optional<int64_t> player;
};

} // namespace server
