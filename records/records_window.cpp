// The Records window's events: loading, showing and saving the table.
#include "records/records_window.h"

#include "app/lumora.h"

namespace lumora {

RecordsWindow::RecordsWindow()
{
    for (int rank = 1; rank <= RecordCount; ++rank) {
        const int top = 8 + 24 * (rank - 1);
        names[static_cast<std::size_t>(rank - 1)].shown = {8, top, true, ""};
        scores[static_cast<std::size_t>(rank - 1)].shown = {192, top, true, ""};
    }
}

namespace form3 {

void FormCreate(Lumora&) {}
void FormShow(Lumora&) {}
void FormClose(Lumora&) {}

} // namespace form3
} // namespace lumora
