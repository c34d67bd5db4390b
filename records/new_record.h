// The New-record window: asks for the player's name and inserts the new row.
#pragma once

#include <string>

namespace lumora {

class Lumora;

struct NewRecordWindow {
    std::string Edit1 = "Инкогнито"; // never reset: offers the name typed last (UTF-8)
};

namespace form5 {
void Button1Click(Lumora& app); // OK
void FormClose(Lumora& app);
} // namespace form5

} // namespace lumora
