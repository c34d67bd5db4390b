// The Card-back chooser: six previews, a double-click chooses.
#include "ui/forms.h"

#include "board/colours.h"

namespace lumora::ui {

namespace {

const FormFrame frame{FormId::Form6, "Выбор рубашки", 247, 181, 314, 172, colours::skyBlue, FormFrame::Dialog};

class ChooserForm final : public FormWidget {
public:
    explicit ChooserForm(QtPlatform& platform) : FormWidget(platform, frame) {}
};

} // namespace

std::unique_ptr<FormWidget> makeChooserForm(QtPlatform& platform)
{
    return std::make_unique<ChooserForm>(platform);
}

} // namespace lumora::ui
