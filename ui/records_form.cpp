// The Records window: the top-ten table as labels.
#include "ui/forms.h"

#include "board/colours.h"

namespace lumora::ui {

namespace {

const FormFrame frame{FormId::Form3, "Рекорды", 313, 290, 295, 145, colours::skyBlue, FormFrame::Dialog};

class RecordsForm final : public FormWidget {
public:
    explicit RecordsForm(QtPlatform& platform) : FormWidget(platform, frame) {}
};

} // namespace

std::unique_ptr<FormWidget> makeRecordsForm(QtPlatform& platform)
{
    return std::make_unique<RecordsForm>(platform);
}

} // namespace lumora::ui
