/*
 * Copies log messages into a scrolling list on screen. A listener puts them in a locked inbox from
 * whichever thread logs, and Update empties that inbox once a frame, so widgets are touched only
 * there. Both the inbox and the list are held to the same number of lines, the oldest going first.
 */
#include "debug/console/debug_console.h"

#include <mutex>

#include "ui_kit/theme.h"

namespace zolvane {
namespace {

constexpr int kMostLines = 100;
constexpr int kLongestLine = 400;

struct Line {
    LogLevel level;
    std::string message;
};

Color ColorOf(LogLevel level) {
    return level == LogLevel::Error ? kit::kCherry : level == LogLevel::Warning ? kit::kGold : kWhite;
}

}  // namespace

struct DebugConsole::Inbox {
    void Put(LogLevel level, std::string_view message) {
        const std::scoped_lock lock(mutex);
        if (Count(lines) == kMostLines) lines.pop_front();
        lines.push_back({level, Utf8Substring(message, 0, kLongestLine)});
    }

    std::deque<Line> TakeAll() {
        const std::scoped_lock lock(mutex);
        // Swaps the whole queue out under the lock, so that logging threads never wait while text
        // widgets are made.
        return std::exchange(lines, {});
    }

    std::mutex mutex;
    std::deque<Line> lines;
};

void DebugConsole::OnWake() {
    inbox = std::make_shared<Inbox>();
    // The listener holds its own share of the inbox, so a late message still has somewhere to go.
    listenerId = Log::AddListener(std::bind_front(&Inbox::Put, inbox));
}

void DebugConsole::Update() {
    const std::deque<Line> lines = inbox->TakeAll();
    if (lines.empty()) return;

    const Ref<Object> list = scroll->content;
    // Measured before lines are added, as they would move the list's end. One text height of slack
    // is allowed: with a font size of 30 and the view's bottom at 100, a list ending at 75 is
    // followed and one ending at 60 is not.
    const bool following = list->WorldRect().min.y >= scroll->object->WorldRect().min.y - lineTemplate->fontSize;
    for (const Line& line : lines) {
        const Ref<Text> text = Clone(lineTemplate, list);
        // Not literally: some lines carry colour tags.
        text->SetText(line.message);
        text->color = ColorOf(line.level);
        text->object->SetActive(true);
    }
    while (list->ChildCount() > kMostLines) list->Child(0)->Destroy();

    if (!following) return;
    // The new lines count towards the list's height only after a rebuild, so this comes before the
    // jump to position 0, the bottom.
    Layouts::Rebuild(list);
    scroll->SetNormalizedPosition(0);
}

}  // namespace zolvane
