/*
 * Checks the block cipher and the text encryption built over it against known answers read from a
 * JSON file. The fixture loads the answers afresh for each test, and the passphrase reaches Cipher
 * through an environment variable, so a test must set it before it encrypts or decrypts. Damaged
 * text and a wrong passphrase must both end in an exception.
 */
#include "core/storage/Cipher.h"

#include <cstdlib>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/storage/Rijndael256.h"
#include "engine/base/Paths.h"
#include "engine/storage/Files.h"

namespace {

class CipherTest : public testing::Test {
protected:
    // The variable belongs to the whole process, so it is removed after each test.
    ~CipherTest() override { unsetenv("LANEFRONT_PASSPHRASE"); }

    static void UsePassphrase(const std::string& passphrase) { setenv("LANEFRONT_PASSPHRASE", passphrase.c_str(), 1); }

    const nlohmann::json answers =
        nlohmann::json::parse(ReadFile(Paths::Installation() / "test-data/cipher-answers.json").value());
};

Rijndael256::Block FromHex(const std::string& digits)
{
    Rijndael256::Block block;
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>(std::stoi(digits.substr(2 * i, 2), nullptr, 16));
    return block;
}

TEST_F(CipherTest, BlocksGiveTheKnownAnswers)
{
    // With an empty list the loop would pass without checking anything.
    ASSERT_FALSE(answers["blocks"].empty());
    for (const auto& known : answers["blocks"]) {
        const Rijndael256 cipher(FromHex(known["key"]));
        EXPECT_EQ(cipher.Encipher(FromHex(known["plain"])), FromHex(known["cipher"]));
        EXPECT_EQ(cipher.Decipher(FromHex(known["cipher"])), FromHex(known["plain"]));
    }
}

TEST_F(CipherTest, TextsGiveTheKnownAnswersAndNeverEncipherAlike)
{
    ASSERT_FALSE(answers["texts"].empty());
    for (const auto& known : answers["texts"]) {
        const std::string text = known["text"], enciphered = known["enciphered"];
        UsePassphrase(known["passphrase"]);
        EXPECT_EQ(Cipher::Decrypt(enciphered), text);

        const std::string fresh = Cipher::Encrypt(text);
        EXPECT_EQ(fresh.size(), enciphered.size());
        EXPECT_EQ(Cipher::Decrypt(fresh), text);
        // Two encryptions of one text must already differ within their first 40 characters.
        EXPECT_NE(fresh.substr(0, 40), Cipher::Encrypt(text).substr(0, 40));
    }
}

TEST_F(CipherTest, RefusesDamagedTextAndAnotherPassphrase)
{
    const std::string good = answers["texts"][0]["enciphered"];
    UsePassphrase(answers["texts"][0]["passphrase"]);
    // In turn: nothing, padding alone, a foreign first character, two cuts at the end and a lost
    // first character.
    for (const std::string& damaged : {std::string(), std::string("===="), "?" + good.substr(1), good.substr(0, 64),
                                       good.substr(0, 124), good.substr(1)})
        EXPECT_ANY_THROW(Cipher::Decrypt(damaged)) << damaged;

    UsePassphrase("another");
    EXPECT_ANY_THROW(Cipher::Decrypt(good));
}

} // namespace
