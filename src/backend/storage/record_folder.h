#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The folder of one device identity's record files, "NakamaLocal_<device id>". Each file holds a record's JSON in
/// Base64. Whatever happens to the process or the disk, a file, the files written together, and the folder as a whole
/// are either old or new.
class RecordFolder {
public:
    explicit RecordFolder(const std::string& deviceId);

    /// What follows the prefix in the name of each such folder in the data folder.
    static std::vector<std::string> StoredDeviceIds();

    /// Goes to the disk in the background, in the order asked, and is tried again while the disk refuses. The records
    /// of one call reach the disk together: a crash leaves all of them old or all of them new.
    void WriteToLocal(const OrderedMap<std::string, std::string>& jsonByKey) const;
    /// Completes or clears away what a crash left half written. It comes before the first read.
    void FinishInterruptedWrites() const;
    /// None without a file; empty when the file cannot be read or decoded.
    std::optional<std::string> ReadFromLocal(const std::string& dataKey) const;
    /// Keeps a damaged file under another name, where nothing overwrites it.
    void SetAside(const std::string& dataKey) const;

    /// Makes these the only records, all at once. Throws FileError, leaving the old ones.
    void ReplaceAll(const OrderedMap<std::string, std::string>& jsonByKey) const;
    void CleanLocalData() const;
    /// Keeps the folder under a name that no device identity has.
    void Abandon() const;

private:
    std::string GetFilePath(const std::string& dataKey) const;

    std::string path;
};

/// An info line of the backend log, tagged as the storage's.
void LogStorage(const std::string& message);

}  // namespace zolvane
