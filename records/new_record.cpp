// The New-record window: asks for the player's name and inserts the new row.
#include "records/new_record.h"

#include "app/lumora.h"

namespace lumora::form5 {

void Button1Click(Lumora&) {}
void FormClose(Lumora&) {}

} // namespace lumora::form5
