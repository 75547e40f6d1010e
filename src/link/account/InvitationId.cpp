#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

#include "core/profile/BaseMath.h"
#include "engine/base/Text.h"
#include "link/PacketManager.h"

// Each code digit is its source digit, plus a multiple of the sum of the less significant ones, plus an offset.
// Neighbouring numbers so get unlike ids, and the mixing can be undone from the last digit up.
// The server must use the same figures: see devserver/state/restoreCode.js.

namespace {

constexpr int kBase = 36;
constexpr int kDigitCount = 6;

using Digits = std::array<int, kDigitCount>;

constexpr Digits kMultiples = {7, 23, 11, 29, 17, 0};
constexpr Digits kOffsets = {19, 4, 31, 12, 27, 8};
/// None shares a factor with 36, so any one wrong character is caught.
constexpr Digits kCheckWeights = {5, 7, 11, 13, 17, 19};

char CodeToChar(int code)
{
    return BaseMath::base36[code];
}

int CharToCode(char character)
{
    return static_cast<int>(BaseMath::base36.find(character));
}

int CheckDigit(const Digits& code)
{
    return std::inner_product(code.begin(), code.end(), kCheckWeights.begin(), 0) % kBase;
}

int Mixing(int place, int lowerSum)
{
    return (kMultiples[place] * lowerSum + kOffsets[place]) % kBase;
}

} // namespace

std::string PacketManager::ClientNoToInvID(int clientNo)
{
    if (clientNo < 0)
        return "-";

    Digits code{};
    for (int place = kDigitCount - 1, lowerSum = 0; place >= 0; --place, clientNo /= kBase) {
        const int digit = clientNo % kBase;
        code[place] = (digit + Mixing(place, lowerSum)) % kBase;
        lowerSum += digit;
    }

    std::string id;
    for (const int digit : code)
        id += CodeToChar(digit);
    return id + CodeToChar(CheckDigit(code));
}

int PacketManager::InvID2ClientNo(std::string_view invitationId)
{
    const std::string id = ToLower(invitationId);
    if (id.size() != kDigitCount + 1 || id.find_first_not_of(BaseMath::base36) != std::string::npos)
        return -1;

    Digits code{};
    for (int place = 0; place < kDigitCount; ++place)
        code[place] = CharToCode(id[place]);
    if (CheckDigit(code) != CharToCode(id.back()))
        return -1;

    std::int64_t number = 0, weight = 1;
    for (int place = kDigitCount - 1, lowerSum = 0; place >= 0; --place, weight *= kBase) {
        const int digit = (code[place] - Mixing(place, lowerSum) + kBase) % kBase;
        number += digit * weight;
        lowerSum += digit;
    }
    return std::in_range<int>(number) ? static_cast<int>(number) : -1;
}
