// The New-record window: the player's name for a new record.
#include "ui/forms.h"

#include "board/colours.h"

namespace lumora::ui {

namespace {

const FormFrame frame{FormId::Form5, "", 301, 114, 281, 213, colours::buttonFace, FormFrame::DialogWithoutCloseBox};

class NewRecordForm final : public FormWidget {
public:
    explicit NewRecordForm(QtPlatform& platform) : FormWidget(platform, frame) {}
};

} // namespace

std::unique_ptr<FormWidget> makeNewRecordForm(QtPlatform& platform)
{
    return std::make_unique<NewRecordForm>(platform);
}

} // namespace lumora::ui
