// The level commands "Легкая", "Средняя", "Сложная": New game with the moves allowed per deal
// and the game-type line set, and both buttons left as they are.
#include "game/commands.h"

#include "app/lumora.h"
#include "game/deal.h"
#include "records/record_check.h"

#include <cstdint>
#include <string>

namespace lumora::form1 {

namespace {

void startLevel(Lumora& app, std::uint16_t movesAllowed, const std::string& gameTypeLine)
{
    MainWindow& form1 = app.form1;
    form1.game.BackPicturePath = app.form6.Label1.text;
    checkRecordOfGameNotLost(app);
    form1.game.MovesAllowed = movesAllowed;
    form1.Label6.text = gameTypeLine;
    deal(form1);
    form1.Label6.visible = true;
    form1.game.Score = 0;
    form1.game.PairPoints = 0;
    form1.game.Streak = 0;
    form1.game.MovesUsed = 0;
}

} // namespace

void N5Click(Lumora& app) { startLevel(app, 18, "Тип игры: легкая"); }
void N6Click(Lumora& app) { startLevel(app, 10, "Тип игры: средняя"); }
void N7Click(Lumora& app) { startLevel(app, 7, "Тип игры: сложная"); }

} // namespace lumora::form1
