/*
 * Walks the numbered backup keys of a value until one already holds the same text or is free to
 * take it.
 */
#include "data/player/UnreadableValue.h"

#include "data/player/LocalData.h"
#include "engine/core/Log.h"
#include "foundation/utils/NumberText.h"

namespace zumzum {

std::string UnreadableValue::BackupKey(std::string_view key, int n) {
    std::string backup = std::string(key).append("Unreadable");
    // For the key "gold", n = 1 gives "goldUnreadable" and n = 2 gives "goldUnreadable2".
    if (n > 1) backup.append(NumberText::IntegerText(n));
    return backup;
}

void UnreadableValue::Keep(std::string_view key, const std::string& text) {
    for (int n = 1;; ++n) {
        const std::string backup = BackupKey(key, n);
        if (LocalData::Store().HasKey(backup)) {
            // Ends the search, so meeting the same text again adds no second copy.
            if (LocalData::GetString(backup, {}) == text) return;
            continue;
        }
        LocalData::SetString(backup, text);
        engine::Log::Error("stored value " + std::string(key) +
                           " cannot be read; it is kept as it was under " + backup +
                           " and the game goes on without it");
        return;
    }
}

}  // namespace zumzum
