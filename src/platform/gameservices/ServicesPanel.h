#pragma once

#include <string>
#include <vector>

#include "../engine/Input.h"

namespace fc {

// The screens of the stand-in game services, over the game: the leaderboard, the achievements, or a message
// (why no screen opened). Kept as data, so a headless run has it too; the window draws it after the scene.
// While open it takes every press and key: its close button and Esc close it, the arrows turn its pages,
// and everything else is swallowed.
class ServicesPanel : public ScreenOverlay {
public:
    enum class Kind { Leaderboard, Achievements, Message };
    struct Row {
        std::string name;
        std::string progress;
        bool done = false;  // an achievement unlocked
    };
    // Reference-screen pixels (1280 x 720, y down).
    struct Rect {
        float x, y, w, h;
        bool contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
    };
    static constexpr Rect kFrame{100, 40, 1080, 640};
    static constexpr Rect kClose{1050, 56, 110, 52};
    // A message is a small card with its close button under the text.
    static constexpr Rect kMessageFrame{290, 220, 700, 270};
    static constexpr Rect kMessageClose{585, 414, 110, 52};
    static constexpr Rect kPrevious{470, 612, 90, 52};
    static constexpr Rect kNext{720, 612, 90, 52};
    static constexpr int kColumns = 2;
    static constexpr int kRowsPerColumn = 8;
    static constexpr int kRowsPerPage = kColumns * kRowsPerColumn;

    void open(Kind kind, std::string title, std::vector<Row> rows, std::string note = {});
    void close();

    bool isOpen() const override { return open_; }
    void press(float sx, float sy) override;
    void key(const std::string& key) override;

    Kind kind() const { return kind_; }
    const std::string& title() const { return title_; }
    const std::vector<Row>& rows() const { return rows_; }
    // A line under the title: the message itself, or what an empty list means.
    const std::string& note() const { return note_; }  // lines end with "\n"
    Rect frame() const { return kind_ == Kind::Message ? kMessageFrame : kFrame; }
    Rect closeButton() const { return kind_ == Kind::Message ? kMessageClose : kClose; }
    int page() const { return page_; }
    int pages() const;
    std::vector<Row> pageRows() const;
    // How many presses and keys it took while open (all of them).
    int inputsTaken() const { return taken_; }

private:
    bool open_ = false;
    Kind kind_ = Kind::Message;
    std::string title_, note_;
    std::vector<Row> rows_;
    int page_ = 0;
    int taken_ = 0;
};

}  // namespace fc
