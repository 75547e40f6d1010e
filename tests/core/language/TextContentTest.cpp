/*
 * Compares the texts of the three languages with one another and with the keys that the code, the
 * database and the data files use. English is the reference for names and placeholders. A failure
 * therefore usually calls for a change to the text data, and its message names the key concerned.
 */
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/storage/DataFiles.h"
#include "support/CoreFixture.h"

namespace {

class TextContentTest : public CoreFixture {
protected:
    TextContentTest()
    {
        // Loads the texts of each language, not just the chosen one, so they can be compared
        // without switching.
        for (GameLang& language : GameDic::Langs)
            language.LoadTexts();
    }

    // A reference, bound before the constructor's body runs, so it also sees the texts loaded
    // there. It relies on the fixture starting in English.
    const GameLang& english = *GameDic::Lang;
};

/// A "+" before a number is part of it, and must stand there after shaping too.
std::multiset<std::string> Placeholders(const std::string& text)
{
    // Matches forms such as {0}, +{1} and {0:N0}, as well as the mark [-]. The multiset ignores
    // order but keeps count, so a translation may move {0} behind {1} but may not drop or repeat
    // it.
    static const std::regex pattern(R"(\+?\{\d+(:\w+)?\}|\[-\])");
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), {}};
}

/// Finds every "%Name%" in a tree.
void CollectStaticNames(const DataNode& node, std::vector<DataNode>& found)
{
    // The whole text must be a name, with an optional alignment ending: "%Greeting%$Right" counts,
    // a name inside a sentence does not. In maps the values are searched, not the keys.
    static const std::regex pattern(R"(%[^%$]+%(\$(Left|Right))?)");
    if (node.IsText() && std::regex_match(node.Text(), pattern))
        found.push_back(node);
    if (node.IsList()) {
        for (const DataNode& item : node.Items())
            CollectStaticNames(item, found);
    }
    if (node.IsMap()) {
        for (const DataNode::Entry& entry : node.Entries())
            CollectStaticNames(entry.value, found);
    }
}

TEST_F(TextContentTest, EveryLanguageHasEveryTextOnceWithTheSamePlaceholders)
{
    ASSERT_EQ(GameDic::Langs.size(), 3u);
    for (const auto list : {&GameLang::StTexts, &GameLang::DyTexts, &GameLang::DBTexts, &GameLang::MissionScripts}) {
        for (const GameLang& language : GameDic::Langs) {
            SCOPED_TRACE(EnumName(language.EnumLang));
            // This pass finds names missing from a language; the next one finds repeated, empty
            // and surplus ones. English also goes through both, which uncovers its own repeats.
            for (const LangText& text : english.*list)
                EXPECT_NE((language.*list).Find(text.Name), nullptr) << text.Name << " is missing";

            for (const LangText& text : language.*list) {
                // Find gives the first entry of a name, so a second entry has another address. The
                // loop must go by reference for this comparison to work.
                EXPECT_EQ((language.*list).Find(text.Name), &text) << text.Name << " is there twice";
                EXPECT_FALSE(text.Value.empty()) << text.Name;
                const LangText* original = (english.*list).Find(text.Name);
                // Ends the test here because the next line dereferences the result.
                ASSERT_NE(original, nullptr) << text.Name << " is not there in English";
                EXPECT_EQ(Placeholders(text.Value), Placeholders(original->Value)) << text.Name;
            }
        }
    }
}

TEST_F(TextContentTest, EveryDynamicKeyHasItsText)
{
    // Guards the loop below, which would pass without checking anything if the list of members
    // came back empty.
    ASSERT_EQ(EnumMembers<Dic>().size(), 123u);
    for (const auto& key : EnumMembers<Dic>())
        EXPECT_FALSE(GameDic::tr(key.value).starts_with('%')) << key.name;
}

TEST_F(TextContentTest, EveryKeyInTheDatabaseHasItsText)
{
    std::vector<std::string> keys;
    // Records each key the loader asks to have translated and hands it back unchanged. The
    // database is then loaded again so that its keys pass through here.
    CommonDB::Host.Translate = [&](std::string_view key) { return keys.emplace_back(key); };
    CommonDB::LoadInfo(DataFiles::ReadText("database.txt"));
    keys.insert(keys.end(), CommonDB::Kills.begin(), CommonDB::Kills.end());

    for (const std::string& key : keys) {
        // A quest named REF_ takes its wording from another quest, and "-" stands for no key, so
        // neither needs a text.
        const bool borrowedByAQuest = key.starts_with("REF_") || key == "-";
        EXPECT_TRUE(borrowedByAQuest || english.DBTexts.Find(key)) << key;
    }
}

TEST_F(TextContentTest, EveryStaticNameInTheDataHasItsText)
{
    std::vector<DataNode> names;
    // The nodes are collected as copies, since each loaded tree is gone after its call.
    for (const std::string& file : DataFiles::List(""))
        CollectStaticNames(DataFiles::Load(file), names);
    for (const DataNode& name : names) {
        // What the assistant says is named in the same way.
        const std::string key = Split(name.Text(), '$')[0];
        EXPECT_TRUE(english.StTexts.Find(key) || english.MissionScripts.Find(key))
            << key << " in " << name.Where().file;
    }
}

} // namespace
