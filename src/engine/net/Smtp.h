// Sends mail through an SMTP server that asks for no authentication.
#pragma once

#include <string>
#include <vector>

namespace engine
{

struct MailMessage
{
    std::string from;
    std::vector<std::string> to;
    std::string subject;
    std::string body;
    bool isHtml = false;
};

namespace Smtp
{

// Blocks until the server has taken the message, so call it on the thread pool. Throws NetworkError when it does
// not, and ArgumentError for an address that is not one.
void Send(const std::string& host, int port, const MailMessage& message);

} // namespace Smtp
} // namespace engine
