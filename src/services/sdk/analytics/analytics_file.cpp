/*
 * Appends each event as one line to a size-capped file, and gives up for good after a file error.
 */
#include "services/sdk/analytics/analytics_file.h"

#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"

namespace zolvane {

void AnalyticsFile::Append(const Json& event) {
    if (failed || !DataFolder::IsOpen()) return;
    const std::string path = DataFolder::Path(kName);
    const std::string line = event.Dump() + "\n";
    try {
        const std::int64_t size = Files::Size(path);
        // With 1,048,500 bytes held, a 100-byte line would pass the cap of 1,048,576, so the full
        // file moves aside first. An empty file is never moved.
        if (size > 0 && size + std::ssize(line) > kMaxBytes) Files::Rename(path, DataFolder::Path(kPreviousName));
        Files::Append(path, line);
    } catch (const FileError& error) {
        Log::Warning("Analytics events are no longer written: {}", error.what());
        failed = true;
    }
}

}  // namespace zolvane
