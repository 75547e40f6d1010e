#include "core/profile/BaseMath.h"
#include "core/profile/GameClient.h"
#include "engine/base/Text.h"

// A code is the two halves of a client id in a shorter alphabet, joined by '-' and closed by a check character.
namespace {

constexpr std::size_t kHalfLength = 12;

char CheckCharacter(std::string_view text)
{
    std::uint64_t sum = 0;
    std::uint64_t weight = 0;
    for (const char32_t letter : ToUtf32(text))
        sum += letter * ++weight;
    return BaseMath::base52[sum % BaseMath::base52.size()];
}

std::string IdToCode(std::string_view id, std::string_view alphabet)
{
    if (id.size() != 2 * kHalfLength)
        return "-";
    const std::string code = BaseMath::Base2Base(id.substr(0, kHalfLength), BaseMath::base16, alphabet) + '-' +
                             BaseMath::Base2Base(id.substr(kHalfLength), BaseMath::base16, alphabet);
    return code + CheckCharacter(code);
}

std::string HalfOfId(std::string_view digits, std::string_view alphabet)
{
    const std::string half = BaseMath::Base2Base(digits, alphabet, BaseMath::base16);
    return half.size() < kHalfLength ? std::string(kHalfLength - half.size(), '0') + half : half;
}

std::string CodeToId(std::string_view code, std::string_view alphabet, bool& ok)
{
    const std::string_view body = code.substr(0, code.size() - 1);
    const std::vector<std::string> halves = Split(body, '-');
    ok = halves.size() >= 2 && code.back() == CheckCharacter(body);
    return ok ? HalfOfId(halves[0], alphabet) + HalfOfId(halves[1], alphabet) : "-";
}

} // namespace

std::string GameClient::IdToInv(std::string_view id)
{
    return IdToCode(id, BaseMath::base52);
}

std::string GameClient::InvToId(std::string_view code, bool& ok)
{
    return CodeToId(code, BaseMath::base52, ok);
}

std::string GameClient::IdToRes(std::string_view id)
{
    return IdToCode(id, BaseMath::base36);
}

std::string GameClient::ResToId(std::string_view code, bool& ok)
{
    return CodeToId(code, BaseMath::base36, ok);
}
