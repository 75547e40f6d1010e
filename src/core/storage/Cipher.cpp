#include "core/storage/Cipher.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "core/storage/Rijndael256.h"

namespace {

using Block = Rijndael256::Block;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kBlockSize = Rijndael256::kBlockSize;
constexpr std::size_t kHeadSize = 2 * kBlockSize;

Block DeriveKey(const Block& salt)
{
    const std::string passphrase = Cipher::Passphrase();
    Block key;
    if (PKCS5_PBKDF2_HMAC_SHA1(passphrase.data(), static_cast<int>(passphrase.size()), salt.data(), kBlockSize,
                               Cipher::DerivationIterations, Cipher::Keysize / 8, key.data()) != 1)
        throw std::runtime_error("The storage key could not be derived");
    return key;
}

Block BlockAt(const Bytes& bytes, std::size_t offset)
{
    Block block;
    std::copy_n(&bytes[offset], kBlockSize, block.begin());
    return block;
}

std::string ToBase64(const Bytes& bytes)
{
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

Bytes FromBase64(std::string_view text)
{
    const Bytes letters(text.begin(), text.end());
    Bytes bytes(letters.size() / 4 * 3 + 3);
    const int length =
        letters.empty() ? -1 : EVP_DecodeBlock(bytes.data(), letters.data(), static_cast<int>(letters.size()));
    // OpenSSL decodes the padding signs as zero bytes.
    const auto padding = std::ranges::count(text, '=');
    if (length < padding || padding > 2)
        throw std::runtime_error("The enciphered text is not Base64");
    bytes.resize(length - padding);
    return bytes;
}

} // namespace

std::string Cipher::Encrypt(std::string_view text)
{
    const Block salt = Generate256BitsOfRandomEntropy();
    const Block vector = Generate256BitsOfRandomEntropy();
    const std::size_t padding = kBlockSize - text.size() % kBlockSize;

    Bytes bytes(kHeadSize + text.size() + padding, static_cast<std::uint8_t>(padding));
    std::ranges::copy(salt, bytes.begin());
    std::ranges::copy(vector, bytes.begin() + kBlockSize);
    std::ranges::copy(text, bytes.begin() + kHeadSize);

    // The vector stands just before the first block, so every block is chained to the 32 bytes before it.
    const Rijndael256 cipher(DeriveKey(salt));
    for (std::size_t at = kHeadSize; at < bytes.size(); at += kBlockSize)
        std::ranges::copy(cipher.Encipher(Rijndael256::Xor(BlockAt(bytes, at), BlockAt(bytes, at - kBlockSize))),
                          &bytes[at]);
    return ToBase64(bytes);
}

std::string Cipher::Decrypt(std::string_view enciphered)
{
    const Bytes bytes = FromBase64(enciphered);
    if (bytes.size() <= kHeadSize || bytes.size() % kBlockSize != 0)
        throw std::runtime_error("The enciphered text is cut short");

    const Rijndael256 cipher(DeriveKey(BlockAt(bytes, 0)));
    std::string text;
    for (std::size_t at = kHeadSize; at < bytes.size(); at += kBlockSize) {
        const Block plain = Rijndael256::Xor(cipher.Decipher(BlockAt(bytes, at)), BlockAt(bytes, at - kBlockSize));
        text.append(plain.begin(), plain.end());
    }

    const std::size_t padding = static_cast<std::uint8_t>(text.back());
    if (padding == 0 || padding > kBlockSize || !text.ends_with(std::string(padding, text.back())))
        throw std::runtime_error("The enciphered text is damaged, or the passphrase is another");
    text.resize(text.size() - padding);
    return text;
}

std::string Cipher::Passphrase()
{
    const char* replacement = std::getenv("LANEFRONT_PASSPHRASE");
    return replacement != nullptr ? replacement : LANEFRONT_BUILD_PASSPHRASE;
}

std::array<std::uint8_t, 32> Cipher::Generate256BitsOfRandomEntropy()
{
    Block bytes;
    if (RAND_bytes(bytes.data(), kBlockSize) != 1)
        throw std::runtime_error("The system has no secure random bytes");
    return bytes;
}
