/*
 * Wraps OpenSSL so that digests, stretched passwords, Base64 and random values pass in and out as
 * plain strings. The one-shot digests share Hash, which sizes its buffer from the algorithm and
 * hands the raw bytes to ToHex. RandomToken and RandomNumber both draw on RandomBytes. The only
 * state kept between calls is the fetched SHA-256 handle.
 */
#include "engine/io/Digest.h"

#include "engine/core/Errors.h"
#include "engine/io/Bytes.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace engine::Digest
{
namespace
{

// OpenSSL writes through unsigned pointers. The string must already have its full size, since
// nothing here grows it.
unsigned char* Writable(std::string& buffer)
{
    return reinterpret_cast<unsigned char*>(buffer.data());
}

std::string Hash(const EVP_MD* algorithm, std::string_view data)
{
    // The size is that of the raw digest: 32 bytes for SHA-256, which ToHex turns into 64
    // characters.
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(data.data(), data.size(), Writable(digest), nullptr, algorithm, nullptr))
        throw NotSupportedError(fmt::format("The digest {} is not available", EVP_MD_get0_name(algorithm)));
    return ToHex(digest);
}

/// SHA-256 as the library's provider implements it, looked up once: given by its built-in handle, a digest is looked
/// up again at every use, which costs more than hashing a short text, as the server does for every request's key.
const EVP_MD* Sha256Algorithm()
{
    // A function-local static is set up once even when several threads come first together. The
    // handle is kept for the life of the process and so is never freed.
    static const EVP_MD* const fetched = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return fetched ? fetched : EVP_sha256();
}

bool IsBase64Digit(unsigned char c)
{
    return std::isalnum(c) || c == '+' || c == '/';
}

} // namespace

std::string Md5(std::string_view data)
{
    return Hash(EVP_md5(), data);
}

std::string Md5OfPieces(const std::function<std::string()>& next)
{
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // The null check comes first, so that EVP_DigestInit_ex never sees a missing context.
    if (!context || !EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr))
        throw NotSupportedError("The digest MD5 is not available");
    // Where the pieces are cut does not matter: "ab" then "c" gives the same digest as Md5("abc").
    // An empty piece ends the loop, so a source must not give one midway.
    for (std::string piece = next(); !piece.empty(); piece = next())
        EVP_DigestUpdate(context.get(), piece.data(), piece.size());
    std::string digest(static_cast<size_t>(EVP_MD_get_size(EVP_md5())), '\0');
    EVP_DigestFinal_ex(context.get(), Writable(digest), nullptr);
    return ToHex(digest);
}

std::string Sha1(std::string_view data)
{
    return Hash(EVP_sha1(), data);
}

std::string Sha256(std::string_view data)
{
    return Hash(Sha256Algorithm(), data);
}

std::string HmacSha256(std::string_view key, std::string_view data)
{
    std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), AsBytes(data).data(), data.size(),
              Writable(digest), nullptr))
        throw NotSupportedError("HMAC-SHA256 is not available");
    return ToHex(digest);
}

std::string StretchPassword(std::string_view password, std::string_view salt)
{
    // The result depends on the round count, so changing it makes every result computed earlier
    // fail to match.
    constexpr int rounds = 200'000;
    std::string key(EVP_MD_get_size(EVP_sha256()), '\0');
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), AsBytes(salt).data(),
                           static_cast<int>(salt.size()), rounds, EVP_sha256(), static_cast<int>(key.size()),
                           Writable(key)))
        throw NotSupportedError("PBKDF2 is not available");
    return ToHex(key);
}

std::string ToHex(std::string_view data)
{
    // Two digits for each byte, with a leading zero: a byte of 10 gives "0a".
    return fmt::format("{:02x}", fmt::join(AsBytes(data), ""));
}

std::string ToBase64(std::string_view data)
{
    // Each started group of three bytes takes four characters, and EVP_EncodeBlock adds a closing
    // NUL, hence the extra one. Five bytes need 2 * 4 + 1 = 9; the call returns 8, and the resize
    // drops the NUL.
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writable(text), AsBytes(data).data(), static_cast<int>(data.size())));
    return text;
}

std::string FromBase64(std::string_view text)
{
    // For empty text or nothing but '=', find_last_not_of gives npos, and adding 1 wraps it to 0,
    // so `digits` is empty.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const std::size_t padding = text.size() - digits.size();
    if (text.size() % 4 != 0 || padding > 2 || !std::ranges::all_of(digits, IsBase64Digit))
        throw FormatError("The text is not valid Base64");

    // EVP_DecodeBlock writes three bytes for every four characters and counts padding as zero
    // bytes, which the last resize cuts off. "TWE=" fills 3 bytes, has a padding of 1 and ends as
    // the 2 bytes "Ma".
    std::string data(text.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Writable(data), AsBytes(text).data(), static_cast<int>(text.size()));
    data.resize(data.size() - padding);
    return data;
}

std::string RandomBytes(std::size_t count)
{
    std::string data(count, '\0');
    // RAND_bytes reports failure as 0 or as -1, so only 1 counts as success.
    if (RAND_bytes(Writable(data), static_cast<int>(count)) != 1)
        throw InvalidOperationError("The system gives no secure random numbers");
    return data;
}

std::string RandomToken(std::size_t byteCount)
{
    return ToHex(RandomBytes(byteCount));
}

std::uint64_t RandomNumber()
{
    std::uint64_t number = 0;
    // The temporary string lives until the end of this statement, long enough for the copy.
    std::memcpy(&number, RandomBytes(sizeof number).data(), sizeof number);
    return number;
}

bool SecretsEqual(std::string_view a, std::string_view b)
{
    // CRYPTO_memcmp reads a.size() bytes of both, so the sizes must be found equal first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace engine::Digest
