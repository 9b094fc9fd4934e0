// Digests, text encodings of bytes, and randomness fit for secrets. Data comes and goes as strings of bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine::Digest
{

// Digests in lower-case hexadecimal.
std::string Md5(std::string_view data);
// Of the pieces that `next` gives, until it gives an empty one.
std::string Md5OfPieces(const std::function<std::string()>& next);
std::string Sha1(std::string_view data);
std::string Sha256(std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);
// Deliberately slow (PBKDF2), so that guessing the password from the result is too.
std::string StretchPassword(std::string_view password, std::string_view salt);

std::string ToHex(std::string_view data);
std::string ToBase64(std::string_view data);
// Throws FormatError on anything but padded Base64.
std::string FromBase64(std::string_view text);

std::string RandomBytes(std::size_t count);
// `byteCount` random bytes in hexadecimal.
std::string RandomToken(std::size_t byteCount = 16);
std::uint64_t RandomNumber();

// Compares in a time that does not tell where the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

} // namespace engine::Digest
