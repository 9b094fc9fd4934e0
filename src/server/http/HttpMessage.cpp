/*
 * Splits a request's target into a decoded path and query, and looks up headers and parameters,
 * where a missing value and an empty one read the same.
 */
#include "server/http/HttpMessage.h"

#include <charconv>

namespace server
{
namespace
{

std::string PercentDecode(std::string_view text)
{
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i)
    {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Only two hex digits make an escape; otherwise the percent sign stays as text: "%41"
        // gives "A", but "%4" and "%4g" stay whole.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2)
        {
            decoded += static_cast<char>(byte);
            i += 2;
        }
        else
            decoded += text[i];
    }
    return decoded;
}

/// Removes and returns what stands before the first separator.
std::string_view TakeUntil(std::string_view& text, char separator)
{
    // Without a separator the whole text is taken and nothing is left, which ends the loop in
    // `SetTarget`.
    const size_t end = std::min(text.find(separator), text.size());
    const std::string_view taken = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return taken;
}

std::string ValueOrEmpty(const std::map<std::string, std::string>& values, const std::string& name)
{
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

} // namespace

void HttpRequest::SetTarget(std::string_view target)
{
    // Split before decoding, so that an escaped "%3F" stays in the path.
    path = PercentDecode(TakeUntil(target, '?'));
    // After decoding, so that "/a%2F/b" becomes "/a/b" too.
    path.erase(std::unique(path.begin(), path.end(), [](char a, char b) { return a == '/' && b == '/'; }), path.end());
    while (!target.empty())
    {
        std::string_view pair = TakeUntil(target, '&');
        const std::string name = PercentDecode(TakeUntil(pair, '='));
        // The last of repeated names wins: "a=1&a=2" keeps "2".
        query[name] = PercentDecode(pair);
    }
}

std::string HttpRequest::Header(const std::string& lowerCaseName) const
{
    return ValueOrEmpty(headers, lowerCaseName);
}

std::string HttpRequest::Parameter(const std::string& name) const
{
    return ValueOrEmpty(query, name);
}

} // namespace server
