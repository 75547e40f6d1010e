#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// Turns the texts kept on the device into printable enciphered text, and back.
class Cipher {
public:
    static constexpr int Keysize = 256;
    static constexpr int DerivationIterations = 1000;

    /// Base64 of a fresh salt, a fresh vector and the ciphertext.
    static std::string Encrypt(std::string_view text);
    /// Throws when the text is damaged or was made with another passphrase.
    static std::string Decrypt(std::string_view enciphered);

    /// The build's passphrase, unless the environment variable LANEFRONT_PASSPHRASE replaces it.
    static std::string Passphrase();

private:
    static std::array<std::uint8_t, 32> Generate256BitsOfRandomEntropy();
};
