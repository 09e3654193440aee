#pragma once
// An SQLite file system over the default one that fails on request, the way a device does:
// a read-only file or folder, a full disk, failing reads. Stores opened with the name kName
// see the faults switched on in Faults(); everything else passes straight through.
namespace lp {

class FaultyVfs {
public:
    static constexpr const char* kName = "longpo-faulty";

    struct Faults {
        bool readOnlyFiles = false;   ///< files open for reading only, as with mode 0444
        bool readOnlyFolder = false;  ///< no file can be made or removed (existing ones open)
        bool diskFull = false;        ///< every write answers SQLITE_FULL
        bool readErrors = false;      ///< every read answers SQLITE_IOERR_READ
    };

    /// Registers the file system (once) and returns its faults, all off.
    static Faults& Reset();
    static Faults& faults();
};

}  // namespace lp
