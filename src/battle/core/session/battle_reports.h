// What the back end and the analytics are told as a battle starts, is left and ends. No battle ever waits for a reply.
#pragma once

namespace game {

class BrekGamePlayManager;

namespace BattleReports {

void Started(BrekGamePlayManager& battle);  // the online game's; sent once more if it fails
void ExtraPollen(BrekGamePlayManager& battle, int amount);
void Left(BrekGamePlayManager& battle);
void Ended(BrekGamePlayManager& battle, bool isWin, float secondsPlayed);

}  // namespace BattleReports
}  // namespace game
