#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// The Rijndael block cipher with a 256-bit key and a 256-bit block. This is not AES, so OpenSSL does not have it.
class Rijndael256 {
public:
    static constexpr std::size_t kBlockSize = 32;
    using Block = std::array<std::uint8_t, kBlockSize>;

    explicit Rijndael256(const Block& key);

    Block Encipher(Block state) const;
    Block Decipher(Block state) const;

    static Block Xor(Block block, const Block& other);

private:
    static constexpr int kRounds = 14;

    std::array<Block, kRounds + 1> _roundKeys{};
};
