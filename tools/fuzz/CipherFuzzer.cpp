// Any bytes survive being enciphered, and any text is deciphered or refused.
#include "core/storage/Cipher.h"
#include "fuzz/Fuzz.h"

void Fuzz(std::string_view input)
{
    Accepts([input] { Cipher::Decrypt(input); });
    Demand(Cipher::Decrypt(Cipher::Encrypt(input)) == input, "a text is deciphered to what it was");
}
