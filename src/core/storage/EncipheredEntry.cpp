/*
 * Keeps one text encrypted under a preferences key. Load passes the decrypted text to the caller;
 * if that fails, it moves the entry aside, tries the last good copy and writes an accepted copy
 * back.
 */
#include "core/storage/EncipheredEntry.h"

#include <exception>
#include <optional>

#include "core/storage/Cipher.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

EncipheredEntry::Outcome EncipheredEntry::Load(const std::function<void(const std::string&)>& use) const
{
    if (!Exists())
        return Outcome::Absent;

    // A throw from decryption and one from `use` count alike, so `use` may run twice in one Load
    // and must cope with a first run that broke off.
    const auto accepted = [&](const std::string& enciphered) {
        try {
            use(Cipher::Decrypt(enciphered));
            return true;
        } catch (const std::exception& error) {
            Log::Error(Format("Unable To read {0}: {1}", _key, error.what()));
            return false;
        }
    };
    if (accepted(Preferences::GetString(_key)))
        return Outcome::Loaded;

    SetAside();
    const std::optional<std::string> copy = Preferences::GetFromLastGoodCopy(_key);
    if (!copy || !accepted(*copy))
        return Outcome::Lost;
    Preferences::SetString(_key, *copy);
    return Outcome::Loaded;
}

void EncipheredEntry::Save(std::string_view text) const
{
    Preferences::SetString(_key, Cipher::Encrypt(text));
}

bool EncipheredEntry::Exists() const
{
    return Preferences::HasKey(_key);
}

void EncipheredEntry::Delete() const
{
    Preferences::DeleteKey(_key);
}

void EncipheredEntry::SetAside() const
{
    if (!Exists())
        return;
    std::string place;
    // The empty `place` forces a first pass, so numbering starts at 1.
    for (int number = 1; place.empty() || Preferences::HasKey(place); ++number)
        place = Format("{0}-aside-{1}", _key, number);
    Preferences::SetString(place, Preferences::GetString(_key));
    Delete();
}
