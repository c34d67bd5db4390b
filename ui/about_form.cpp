// The About window: title, credit line, contact line with the mail link.
#include "ui/forms.h"

#include "board/colours.h"

namespace lumora::ui {

namespace {

const FormFrame frame{FormId::Form2, "О программе", 305, 132, 296, 122, colours::skyBlue, FormFrame::Dialog};

class AboutForm final : public FormWidget {
public:
    explicit AboutForm(QtPlatform& platform) : FormWidget(platform, frame) {}
};

} // namespace

std::unique_ptr<FormWidget> makeAboutForm(QtPlatform& platform)
{
    return std::make_unique<AboutForm>(platform);
}

} // namespace lumora::ui
