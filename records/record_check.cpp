// The record check: whether a finished game's score earns a place in the table.
#include "records/record_check.h"

#include "app/lumora.h"

namespace lumora {

void checkRecordOfGameNotLost(Lumora&) {}

namespace form1 {
void FormMouseMove(Lumora&) {}
} // namespace form1

} // namespace lumora
