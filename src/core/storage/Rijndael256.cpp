/*
 * Enciphers and deciphers single 32-byte blocks. The substitution and shift tables are computed
 * from field arithmetic, and the constructor expands the key into fifteen round keys. Encipher
 * walks those keys upwards; Decipher walks them down and undoes the steps in reverse order.
 */
#include "core/storage/Rijndael256.h"

#include <bit>

// A block is eight columns of four bytes, column after column.
namespace {

using Byte = std::uint8_t;
using Block = Rijndael256::Block;
using Box = std::array<Byte, 256>;

constexpr std::size_t kRows = 4;
constexpr std::size_t kSize = Rijndael256::kBlockSize;
// Rows 2 and 3 move by 3 and 4 columns because the block has eight; a 128-bit block shifts them by
// 2 and 3.
constexpr std::array<std::size_t, kRows> kRowShifts{0, 1, 3, 4};

/// Multiplies by x in GF(2^8).
constexpr Byte Double(int value)
{
    // The cast drops the ninth bit and 0x1b folds it back in: 0x80 becomes 0x1b.
    return static_cast<Byte>(value << 1 ^ (value & 0x80 ? 0x1b : 0));
}

/// The inverse in the field, followed by the affine map.
constexpr Box kSubstitution = [] {
    // Powers of three run through all 255 nonzero elements; x times 3 is x ^ Double(x).
    Box powersOfThree{1};
    for (std::size_t i = 1; i < powersOfThree.size(); ++i)
        powersOfThree[i] = powersOfThree[i - 1] ^ Double(powersOfThree[i - 1]);

    // Zero has no inverse, so its entry is set here and the loop never reaches it.
    Box box{0x63};
    for (std::size_t i = 0; i < 255; ++i) {
        // Three to the 255th is 1, so 3^i and 3^(255 - i) are inverses. For i = 0 the inverse is
        // 1, and box[1] becomes 0x1f ^ 0x63 = 0x7c.
        const Byte inverse = powersOfThree[255 - i];
        box[powersOfThree[i]] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                                std::rotl(inverse, 4) ^ 0x63;
    }
    return box;
}();

constexpr Box kInverseSubstitution = [] {
    Box box{};
    for (std::size_t i = 0; i < box.size(); ++i)
        box[kSubstitution[i]] = static_cast<Byte>(i);
    return box;
}();

/// Where the row shift takes each byte from.
constexpr auto kShiftedFrom = [] {
    std::array<std::size_t, kSize> from{};
    // Byte 2 (row 2, column 0) comes from 2 + 4 * 3 = 14; byte 31 wraps round to 15.
    for (std::size_t i = 0; i < kSize; ++i)
        from[i] = (i + kRows * kRowShifts[i % kRows]) % kSize;
    return from;
}();

Block SubstituteAndShift(const Block& state)
{
    Block result;
    for (std::size_t i = 0; i < kSize; ++i)
        result[i] = kSubstitution[state[kShiftedFrom[i]]];
    return result;
}

Block UnsubstituteAndUnshift(const Block& state)
{
    Block result;
    for (std::size_t i = 0; i < kSize; ++i)
        result[kShiftedFrom[i]] = kInverseSubstitution[state[i]];
    return result;
}

Block MixColumns(const Block& state)
{
    Block result;
    for (std::size_t top = 0; top < kSize; top += kRows) {
        const Byte* column = &state[top];
        const int sum = column[0] ^ column[1] ^ column[2] ^ column[3];
        // Works out as 2 * own byte ^ 3 * next byte ^ the other two.
        for (std::size_t row = 0; row < kRows; ++row)
            result[top + row] = static_cast<Byte>(column[row] ^ sum ^ Double(column[row] ^ column[(row + 1) % kRows]));
    }
    return result;
}

/// The inverse mix factors into a cheap step and the forward mix.
Block UnmixColumns(const Block& state)
{
    Block prepared;
    // Within a column, i ^ 2 pairs row 0 with row 2 and row 1 with row 3.
    for (std::size_t i = 0; i < kSize; ++i)
        prepared[i] = state[i] ^ Double(Double(state[i] ^ state[i ^ 2]));
    return MixColumns(prepared);
}

Block NextRoundKey(const Block& key, Byte roundConstant)
{
    Block next = key;
    // The last column enters rotated by one: row 0 takes byte 29, row 3 byte 28.
    for (std::size_t row = 0; row < kRows; ++row)
        next[row] ^= kSubstitution[key[kSize - kRows + (row + 1) % kRows]];
    next[0] ^= roundConstant;
    // Must run upwards, since a column builds on the new column before it. Column 4 gets an extra
    // substitution, without rotation or constant.
    for (std::size_t i = kRows; i < kSize; ++i) {
        const bool middleColumn = i / kRows == 4;
        next[i] ^= middleColumn ? kSubstitution[next[i - kRows]] : next[i - kRows];
    }
    return next;
}

} // namespace

Rijndael256::Rijndael256(const Block& key)
{
    _roundKeys[0] = key;
    Byte roundConstant = 1;
    for (int round = 1; round <= kRounds; ++round) {
        _roundKeys[round] = NextRoundKey(_roundKeys[round - 1], roundConstant);
        roundConstant = Double(roundConstant);
    }
}

Block Rijndael256::Encipher(Block state) const
{
    state = Xor(state, _roundKeys[0]);
    for (int round = 1; round < kRounds; ++round)
        state = Xor(MixColumns(SubstituteAndShift(state)), _roundKeys[round]);
    // The last round does not mix columns, so Decipher starts without unmixing.
    return Xor(SubstituteAndShift(state), _roundKeys[kRounds]);
}

Block Rijndael256::Decipher(Block state) const
{
    state = UnsubstituteAndUnshift(Xor(state, _roundKeys[kRounds]));
    for (int round = kRounds - 1; round > 0; --round)
        state = UnsubstituteAndUnshift(UnmixColumns(Xor(state, _roundKeys[round])));
    return Xor(state, _roundKeys[0]);
}

Block Rijndael256::Xor(Block block, const Block& other)
{
    for (std::size_t i = 0; i < kSize; ++i)
        block[i] ^= other[i];
    return block;
}
