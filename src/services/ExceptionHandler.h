#pragma once
// Keeps the game's error lines in files, so a player's report can come with what went wrong:
// every error of the engine log is appended to LogPath/"yyyy_MM_dd HH_mm.log" (one file per
// minute in which errors happened) as four lines, "[time]:", "[type]:", "[exception
// message]:" and "[stack trace]:", each ended by "\r\n". Nothing is written when IsHandler is
// off or the folder does not exist. The folder is bounded: a file stops growing at
// kMaxFileBytes and the oldest files go once the folder passes kMaxFolderBytes.
//
// The object that carries it survives scene loads: the first scene with the platform bridges
// makes it, in the folder the application named (logDirectory).
#include <cstddef>
#include <string>
#include <string_view>

#include "core/Component.h"
#include "core/Log.h"

namespace lp {

class ExceptionHandler : public Component {
public:
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    static constexpr std::size_t kMaxFolderBytes = 1024 * 1024;
    /// The error-log folder of this process (in the data directory); empty: none.
    static inline std::string logDirectory;

    bool IsHandler = true;
    std::string LogPath;

    static ExceptionHandler* Instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;

    /// What the log tells the handler: only errors are written.
    void HandleLog(LogLevel level, std::string_view message);
    /// The file an error at this moment goes to.
    std::string CurrentFile() const;

private:
    void Append(const std::string& file, const std::string& entry) const;
    void Prune(const std::string& keep) const;

    static inline ExceptionHandler* instance = nullptr;
    int listenerId_ = 0;
};

}  // namespace lp
