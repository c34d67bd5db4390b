// Load picture from file. (Placeholder until the picture readers land.)
#include "board/load_picture.h"

namespace lumora {

void loadPictureFromFile(Image&, std::string_view) {}

} // namespace lumora
