/*
 * Stores each tutorial's completion as an integer preference and reads it again on every query, so
 * there is no cached state to keep in step. The table's order decides which open tutorial comes
 * first.
 */
#include "game/ui/tutorial/Tutorial.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/storage/Prefs.h"

namespace {

constexpr Tutorial kTutorials[] = {{.index = 0}};

// Index 0 gives "IsTutorialComplete0". Changing the format would make stored progress read as not
// complete.
std::string CompletionKey(int index) {
    return Format("{0}{1}", "IsTutorialComplete", index);
}

}  // namespace

std::span<const Tutorial> Tutorial::GetTutorialArray() {
    return kTutorials;
}

const Tutorial* Tutorial::GetTutorial(int index) {
    return index >= 0 && index < std::ssize(kTutorials) ? &kTutorials[index] : nullptr;
}

const Tutorial& Tutorial::GetCurrentTarget() {
    const auto open = std::ranges::find(kTutorials, false, &Tutorial::IsComplete);
    // The fallback needs a table with at least one entry.
    return open != std::end(kTutorials) ? *open : GetTutorialArray().back();
}

bool Tutorial::IsAllComplete() {
    return std::ranges::all_of(kTutorials, &Tutorial::IsComplete);
}

void Tutorial::SetAllComplete() {
    for (const Tutorial& tutorial : kTutorials) tutorial.SetIsComplete(true);
}

bool Tutorial::IsComplete() const {
    return Prefs::GetInt(CompletionKey(index)) == 1;
}

void Tutorial::SetIsComplete(bool complete) const {
    Prefs::SetInt(CompletionKey(index), complete ? 1 : 0);
}
