/*
 * Sends one mail through libcurl on the calling thread and returns when the server has taken it,
 * or throws. Addresses are checked first; they then serve both as the envelope of the SMTP
 * dialogue and as header text, while the body goes out as a single base64 MIME part.
 */
#include "engine/net/Smtp.h"

#include "engine/io/Digest.h"
#include "engine/net/Curl.h"
#include "engine/net/NetworkError.h"

namespace engine::Smtp
{
namespace
{

constexpr long TimeoutSeconds = 60;

std::string Bracketed(const std::string& address)
{
    // Refuses what could end the address early: 'a@x,b@y' would otherwise read as two in the To
    // header.
    if (address.find('@') == std::string::npos || address.find_first_of("\r\n<>, ") != std::string::npos)
        throw ArgumentError(fmt::format("'{}' is not a mail address", address));
    return "<" + address + ">";
}

// Encoded words carry any text, line breaks included, without its becoming part of the header's syntax.
std::string EncodeHeaderText(std::string_view text)
{
    // 42 bytes make 56 base64 characters, and 68 with the framing. Completing a split character
    // adds up to 3 bytes, making 72, still within the 75 that an encoded word may have.
    constexpr std::size_t bytesPerWord = 42;
    const auto continuesCharacter = [](char c) { return (c & 0xC0) == 0x80; };

    std::vector<std::string> words;
    while (!text.empty())
    {
        std::size_t length = std::min(bytesPerWord, text.size());
        while (length < text.size() && continuesCharacter(text[length]))
            ++length;
        words.push_back("=?UTF-8?B?" + Digest::ToBase64(text.substr(0, length)) + "?=");
        text.remove_prefix(length);
    }
    // A line break and a space continue a header line; readers drop both between encoded words.
    return fmt::to_string(fmt::join(words, "\r\n "));
}

} // namespace

void Send(const std::string& host, int port, const MailMessage& message)
{
    const std::string sender = Bracketed(message.from);
    curl::List recipients;
    for (const std::string& address : message.to)
        recipients.Add(Bracketed(address));

    curl::List headers;
    headers.Add("From: " + sender);
    // Joined without brackets, so it relies on the loop above having checked each address.
    headers.Add(fmt::format("To: {}", fmt::join(message.to, ", ")));
    headers.Add("Subject: " + EncodeHeaderText(message.subject));

    curl::Easy easy;
    const std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(curl_mime_init(easy.Get()), curl_mime_free);
    curl_mimepart* part = curl_mime_addpart(mime.get());
    curl_mime_data(part, message.body.data(), message.body.size());
    curl_mime_type(part, message.isHtml ? "text/html; charset=utf-8" : "text/plain; charset=utf-8");
    curl_mime_encoder(part, "base64");

    easy.Set(CURLOPT_URL, fmt::format("smtp://{}:{}", host, port).c_str());
    easy.Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    easy.Set(CURLOPT_TIMEOUT, TimeoutSeconds);
    easy.Set(CURLOPT_MAIL_FROM, sender.c_str());
    // libcurl keeps pointers to the lists and the MIME structure, so they must outlive
    // curl_easy_perform.
    easy.Set(CURLOPT_MAIL_RCPT, recipients.Get());
    easy.Set(CURLOPT_HTTPHEADER, headers.Get());
    easy.Set(CURLOPT_MIMEPOST, mime.get());
    if (const CURLcode code = curl_easy_perform(easy.Get()); code != CURLE_OK)
        throw NetworkError(fmt::format("Cannot send mail through {}:{}: {}", host, port, easy.Explain(code)));
}

} // namespace engine::Smtp
