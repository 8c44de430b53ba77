/*
 * Holds one screen at a time as a title, a note and rows split into pages. open() replaces all of
 * it and starts at the first page; press() and key() then act until close(), which only clears the
 * open flag and leaves the content readable.
 */
#include "ServicesPanel.h"

#include <algorithm>

#include "../engine/Log.h"

namespace fc {

void ServicesPanel::open(Kind kind, std::string title, std::vector<Row> rows, std::string note) {
    kind_ = kind;
    title_ = std::move(title);
    rows_ = std::move(rows);
    note_ = std::move(note);
    page_ = 0;
    open_ = true;
    Log::info("game services: " + title_ + " shown");
}

void ServicesPanel::close() {
    if (!open_) return;
    open_ = false;
    Log::info("game services: " + title_ + " closed");
}

// Rounds up: 17 rows at 16 a page give (17 + 15) / 16 = 2, and no rows still give one page.
int ServicesPanel::pages() const { return std::max(1, int((rows_.size() + kRowsPerPage - 1) / kRowsPerPage)); }

std::vector<ServicesPanel::Row> ServicesPanel::pageRows() const {
    // Both ends are clamped to the row count: page 1 of 20 rows is rows 16 to 19.
    const size_t from = std::min(rows_.size(), size_t(page_) * kRowsPerPage);
    const size_t to = std::min(rows_.size(), from + kRowsPerPage);
    return {rows_.begin() + long(from), rows_.begin() + long(to)};
}

void ServicesPanel::press(float sx, float sy) {
    if (!open_) return;
    ++taken_;
    if (closeButton().contains(sx, sy))
        close();
    else if (kind_ == Kind::Message)
        return;
    else if (kPrevious.contains(sx, sy) && page_ > 0)
        --page_;
    else if (kNext.contains(sx, sy) && page_ + 1 < pages())
        ++page_;
}

void ServicesPanel::key(const std::string& key) {
    if (!open_) return;
    ++taken_;
    if (key == "escape") close();
}

}  // namespace fc
