/*
 * Declares one reader per database section, all working on a RowReader that the caller has set to
 * the start of a row. Those that return a record leave storing it to the caller, while the void
 * ones have only state outside themselves to fill.
 */
#pragma once

#include "core/database/CommonDB.h"
#include "core/database/RowReader.h"

// The cell order of every section. Each reader takes the cells it knows and leaves any further ones in the row.

void ReadGameInfo(RowReader& row);
void ReadConsts(RowReader& row);
void ReadBattleParams(RowReader& row);
void ReadBattleDiff(RowReader& row);
void ReadPushService(RowReader& row);
void ReadSale(RowReader& row);
void ReadKills(RowReader& row);
void ReadUiBlocking(RowReader& row);
void ReadTournamentRules(RowReader& row);

ExperimentData ReadExperiment(RowReader& row);
DeepAnalytic ReadDeepAnalytic(RowReader& row);
// Besides returning the record, sets the two ad multipliers in CommonDB.
ADConfigData ReadAdConfig(RowReader& row);
ADSystemData ReadAdKeys(RowReader& row);
SpinWheelData ReadSpinWheel(RowReader& row);
// The row's position, not a cell, ties a curve to its Diff value.
DiffData ReadCurve(RowReader& row);
OurGameData ReadOurGame(RowReader& row);
ChatTemplate ReadChatTemplate(RowReader& row);
BuyMoneyData ReadExchange(RowReader& row);
ChestData ReadChest(RowReader& row);
VicChestData ReadVictoryChest(RowReader& row);
LeagueData ReadLeague(RowReader& row);
QuestData ReadQuest(RowReader& row);
WeeklyTournamentData ReadTournament(RowReader& row);
MissionData ReadMission(RowReader& row);
UnitData ReadCard(RowReader& row);
ArenaData ReadArena(RowReader& row);
AIDiffData ReadAIDifficulty(RowReader& row);
CardLevelData ReadCardLevel(RowReader& row);
