#include "core/settings/BuildSettings.h"

#include "core/Game.h"
#include "core/language/GameDic.h"
#include "core/settings/GameColors.h"
#include "engine/storage/DataFiles.h"

namespace {

void ReadTestSwitches(const DataNode& node)
{
    Read(node.Require("forceBot"), Game::forceBot);
    Read(node.Require("forceWeeklyTournamentId"), Game::forceWeeklyTournamentId);
    Read(node.Require("ForceHost"), Game::ForceHost);
    Read(node.Require("CustomMMScoreRange"), Game::CustomMMScoreRange);
    Read(node.Require("CustomTimeOut"), Game::CustomTimeOut);
    Read(node.Require("PlayerAllDeckUnits"), Game::PlayerAllDeckUnits);
    Read(node.Require("OppAllDeckUnits"), Game::OppAllDeckUnits);
}

AppStore ReadStore(const DataNode& node)
{
    AppStore store;
    Read(node.Require("StoreName"), store.StoreName);
    Read(node.Require("EnumStore"), store.EnumStore);
    Read(node.Require("DefaultEnumLang"), store.DefaultEnumLang);
    Read(node.Require("Region"), store.Region);
    Read(node.Require("ProjectName"), store.ProjectName);
    Read(node.Require("PortNo"), store.PortNo);
    Read(node.Require("IpAddress"), store.IpAddress);
    Read(node.Require("Website"), store.Website);
    Read(node.Require("ProductName"), store.ProductName);
    Read(node.Require("CompanyName"), store.CompanyName);
    Read(node.Require("PackageName"), store.PackageName);
    Read(node.Require("MarketAppLink"), store.MarketAppLink);
    Read(node.Require("PrivacyPolicyURL"), store.PrivacyPolicyURL);
    store.UseHttps = node.Get("UseHttps", true);
    Read(node["ShowOnlyObjects"], store.ShowOnlyObjects);
    return store;
}

GameLang ReadLanguage(const DataNode& node)
{
    GameLang language;
    Read(node.Require("EnumLang"), language.EnumLang);
    Read(node.Require("LangAlign"), language.LangAlign);
    Read(node["MirrorObjects"], language.MirrorObjects);
    for (const DataNode& swap : node["Fonts"].Items())
        language.Fonts.push_back({swap.Require("SrcFont").As<Typeface>(), swap.Require("DesFont").As<Typeface>()});
    return language;
}

void ReadColours(const DataNode& node)
{
    Read(node.Require("PlayerFlag"), GameColors::PlayerFlag);
    Read(node.Require("OpponentFlag"), GameColors::OpponentFlag);
    Read(node.Require("BottomButtonDefault"), GameColors::BottomButtonDefault);
    Read(node.Require("BottomButtonToggled"), GameColors::BottomButtonToggled);
    Read(node.Require("TopTabDefault"), GameColors::TopTabDefault);
    Read(node.Require("TopTabToggled"), GameColors::TopTabToggled);
    Read(node.Require("ButtonDefault"), GameColors::ButtonDefault);
    Read(node.Require("ButtonToggled"), GameColors::ButtonToggled);
    Read(node.Require("Online"), GameColors::Online);
    Read(node.Require("OffLine"), GameColors::OffLine);
    Read(node.Require("EnoughGold"), GameColors::EnoughGold);
    Read(node.Require("NotEnoughGold"), GameColors::NotEnoughGold);
    Read(node.Require("rarityColor"), GameColors::rarityColor);
}

} // namespace

void ApplyBuildSettings(const DataNode& settings)
{
    Read(settings.Require("Version"), Game::Version);
    Read(settings.Require("DebugMode"), Game::DebugMode);
    ReadTestSwitches(settings.Require("Test"));
    ReadColours(settings.Require("Colours"));

    GameDic::Reset();
    Read(settings.Require("Store"), GameDic::EnumStoreSet);
    for (const DataNode& store : settings.Require("Stores").Items())
        GameDic::Stores.push_back(ReadStore(store));
    for (const DataNode& language : settings.Require("Languages").Items())
        GameDic::Langs.push_back(ReadLanguage(language));
}
