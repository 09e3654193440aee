#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Level.h"

namespace levelgen {

/// Every generated file, by path relative to the resource folder, with its exact text.
using OutputFiles = std::map<std::string, std::string>;

OutputFiles RenderOutputs(const std::vector<BuiltLevel>& levels);

/// Number text with at most `decimals` decimals, no trailing zeros and no negative zero.
std::string FormatNumber(double v, int decimals);

/// Writes the files and removes track assets that no level uses any more.
void WriteOutputs(const OutputFiles& files, const std::filesystem::path& resources);

/// Lists files whose text on disk differs from the generated one, and stale track assets.
std::vector<std::string> CompareOutputs(const OutputFiles& files,
                                        const std::filesystem::path& resources);

}  // namespace levelgen
