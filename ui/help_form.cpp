// The Help window: the rules as read-only text.
#include "ui/forms.h"

#include "board/colours.h"

namespace lumora::ui {

namespace {

const FormFrame frame{FormId::Form4, "Справка ", 383, 300, 279, 119, colours::skyBlue, FormFrame::Dialog};

class HelpForm final : public FormWidget {
public:
    explicit HelpForm(QtPlatform& platform) : FormWidget(platform, frame) {}
};

} // namespace

std::unique_ptr<FormWidget> makeHelpForm(QtPlatform& platform)
{
    return std::make_unique<HelpForm>(platform);
}

} // namespace lumora::ui
