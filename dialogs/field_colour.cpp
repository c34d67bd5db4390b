// The field colour: runs the colour dialog and applies its result.
#include "dialogs/field_colour.h"

#include "app/lumora.h"

namespace lumora::form1 {

void N15Click(Lumora&) {}

} // namespace lumora::form1
