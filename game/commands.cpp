// The main window's game commands.
#include "game/commands.h"

#include "app/lumora.h"

namespace lumora::form1 {

void Button1Click(Lumora&) {}
void Button2Click(Lumora&) {}
void N5Click(Lumora&) {}
void N6Click(Lumora&) {}
void N7Click(Lumora&) {}
void backImageClick(Lumora&, int) {}
void Timer1Timer(Lumora&) {}

} // namespace lumora::form1
